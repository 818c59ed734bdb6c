// Trees before and after a thinning. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form9 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form9(AppContext& ctx);

    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVoltar = nullptr;
};

} // namespace talvek
