// The end window. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QPushButton>
#include <QWidget>

namespace talvek {

class Terminar : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Terminar(AppContext& ctx);

    QPushButton* cmdGrafSim = nullptr;
    QPushButton* cmdImprimirSim = nullptr;
    QPushButton* cmdSalvarSim = nullptr;
    QPushButton* cmdNovaSimulacao = nullptr;
    QPushButton* cmdsair = nullptr;
};

} // namespace talvek
