#include "app/thinned_entry.h"

namespace talvek {

Form4::Form4(AppContext& ctx) : FormBase(ctx) {
    optPPovoamento = new QRadioButton(this);
    optPPovoamento->setObjectName("optPPovoamento");
    optCDap = new QRadioButton(this);
    optCDap->setObjectName("optCDap");
    txtAvivas = new QLineEdit(this);
    txtAvivas->setObjectName("txtAvivas");
    txtAbasal = new QLineEdit(this);
    txtAbasal->setObjectName("txtAbasal");
    txtDmin = new QLineEdit(this);
    txtDmin->setObjectName("txtDmin");
    txtDp93 = new QLineEdit(this);
    txtDp93->setObjectName("txtDp93");
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName("cmdOk");
}

} // namespace talvek
