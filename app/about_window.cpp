#include "app/about_window.h"

namespace talvek {

frmAbout::frmAbout(AppContext& ctx) : FormBase(ctx) {
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
}

} // namespace talvek
