#include "app/end_window.h"

namespace talvek {

Terminar::Terminar(AppContext& ctx) : FormBase(ctx) {
    cmdGrafSim = new QPushButton(this);
    cmdGrafSim->setObjectName("cmdGrafSim");
    cmdImprimirSim = new QPushButton(this);
    cmdImprimirSim->setObjectName("cmdImprimirSim");
    cmdSalvarSim = new QPushButton(this);
    cmdSalvarSim->setObjectName("cmdSalvarSim");
    cmdNovaSimulacao = new QPushButton(this);
    cmdNovaSimulacao->setObjectName("cmdNovaSimulacao");
    cmdsair = new QPushButton(this);
    cmdsair->setObjectName("cmdsair");
}

} // namespace talvek
