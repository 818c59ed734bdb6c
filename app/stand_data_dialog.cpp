#include "app/stand_data_dialog.h"

namespace talvek {

Form2::Form2(AppContext& ctx) : FormBase(ctx) {
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName("Frame3");
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName("Frame4");
    cmdDPndesb = new QPushButton(this);
    cmdDPndesb->setObjectName("cmdDPndesb");
    cmdDPdesb = new QPushButton(this);
    cmdDPdesb->setObjectName("cmdDPdesb");
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName("cmdOk");
    cmdCancelar = new QPushButton(this);
    cmdCancelar->setObjectName("cmdCancelar");
}

} // namespace talvek
