#include "app/options_dialog.h"

namespace talvek {

Form1::Form1(AppContext& ctx) : FormBase(ctx) {
    optVcc = new QRadioButton(this);
    optVcc->setObjectName("optVcc");
    optVsc = new QRadioButton(this);
    optVsc->setObjectName("optVsc");
    txtAno = new QLineEdit(this);
    txtAno->setObjectName("txtAno");
    txtDmin = new QLineEdit(this);
    txtDmin->setObjectName("txtDmin");
    txtCmin = new QLineEdit(this);
    txtCmin->setObjectName("txtCmin");
    txtAltcorte = new QLineEdit(this);
    txtAltcorte->setObjectName("txtAltcorte");
    txtDdesp = new QLineEdit(this);
    txtDdesp->setObjectName("txtDdesp");
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName("cmdOk");
}

} // namespace talvek
