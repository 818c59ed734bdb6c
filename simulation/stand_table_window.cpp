#include "simulation/stand_table_window.h"

namespace talvek {

Form5::Form5(AppContext& ctx) : FormBase(ctx) {
    txtIdade = new QLabel(this);
    txtIdade->setObjectName("txtIdade");
    txtADom = new QLabel(this);
    txtADom->setObjectName("txtADom");
    txtAno = new QLabel(this);
    txtAno->setObjectName("txtAno");
    txtCQualidd = new QLabel(this);
    txtCQualidd->setObjectName("txtCQualidd");
    txtDmedio = new QLabel(this);
    txtDmedio->setObjectName("txtDmedio");
    txtA = new QLabel(this);
    txtA->setObjectName("txtA");
    txtB = new QLabel(this);
    txtB->setObjectName("txtB");
    txtC = new QLabel(this);
    txtC->setObjectName("txtC");
    lblTGrelha = new QLabel(this);
    lblTGrelha->setObjectName("lblTGrelha");
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    cmdProjectar = new QPushButton(this);
    cmdProjectar->setObjectName("cmdProjectar");
    cmdDesbastar = new QPushButton(this);
    cmdDesbastar->setObjectName("cmdDesbastar");
    cmdTerminar = new QPushButton(this);
    cmdTerminar->setObjectName("cmdTerminar");
    cmdImprimir = new QPushButton(this);
    cmdImprimir->setObjectName("cmdImprimir");
    cmdVGraficos = new QPushButton(this);
    cmdVGraficos->setObjectName("cmdVGraficos");
}

} // namespace talvek
