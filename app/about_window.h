// The about window. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QPushButton>
#include <QWidget>

namespace talvek {

class frmAbout : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& ctx);

    QPushButton* cmdOK = nullptr;
};

} // namespace talvek
