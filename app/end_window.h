// The end window: summary, printing and saving of the report, a new simulation, exit.
#pragma once

#include "shell/form_base.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

namespace talvek {

class Terminar : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Terminar(AppContext& ctx);

    void formLoad() override;
    void cmdGrafSim_Click();
    void cmdImprimirSim_Click();
    void cmdSalvarSim_Click();
    void cmdNovaSimulacao_Click();
    void cmdsair_Click();

    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdGrafSim = nullptr;
    QPushButton* cmdImprimirSim = nullptr;
    QPushButton* cmdSalvarSim = nullptr;
    QPushButton* cmdNovaSimulacao = nullptr;
    QPushButton* cmdsair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace talvek
