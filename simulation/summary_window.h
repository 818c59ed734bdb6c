// The summary of the simulation. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form10 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form10(AppContext& ctx);

    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVoltar = nullptr;
};

} // namespace talvek
