#include "simulation/thinning_dialog.h"

namespace talvek {

Form6::Form6(AppContext& ctx) : FormBase(ctx) {
    optDmecanico = new QRadioButton(this);
    optDmecanico->setObjectName("optDmecanico");
    optDselectivo = new QRadioButton(this);
    optDselectivo->setObjectName("optDselectivo");
    optInvisivel = new QRadioButton(this);
    optInvisivel->setObjectName("optInvisivel");
    txtDmecanico = new QLineEdit(this);
    txtDmecanico->setObjectName("txtDmecanico");
    txtDselectivo = new QLineEdit(this);
    txtDselectivo->setObjectName("txtDselectivo");
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName("cmdOk");
}

} // namespace talvek
