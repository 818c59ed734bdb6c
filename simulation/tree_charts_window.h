// Charts of the current stand table. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form8 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form8(AppContext& ctx);

    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVoltar = nullptr;
};

} // namespace talvek
