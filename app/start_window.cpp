#include "app/start_window.h"

namespace talvek {

Entrada::Entrada(AppContext& ctx) : FormBase(ctx) {
    cmd = new QPushButton(this);
    cmd->setObjectName("cmd");
    cmdParametros = new QToolButton(this);
    cmdParametros->setObjectName("cmdParametros");
    cmdSimulacao = new QToolButton(this);
    cmdSimulacao->setObjectName("cmdSimulacao");
    cmdsair = new QToolButton(this);
    cmdsair->setObjectName("cmdsair");
    cmdAjuda = new QToolButton(this);
    cmdAjuda->setObjectName("cmdAjuda");
    OModelo = new QAction(this);
    OModelo->setObjectName("OModelo");
    Sim = new QAction(this);
    Sim->setObjectName("Sim");
    Ajuda = new QAction(this);
    Ajuda->setObjectName("Ajuda");
    Sair = new QAction(this);
    Sair->setObjectName("Sair");
}

} // namespace talvek
