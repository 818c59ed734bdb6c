#include "app/never_thinned_entry.h"

namespace talvek {

Form3::Form3(AppContext& ctx) : FormBase(ctx) {
    txtNArvVP = new QLineEdit(this);
    txtNArvVP->setObjectName("txtNArvVP");
    optArvVivas = new QRadioButton(this);
    optArvVivas->setObjectName("optArvVivas");
    optArvPlant = new QRadioButton(this);
    optArvPlant->setObjectName("optArvPlant");
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName("cmdOk");
}

} // namespace talvek
