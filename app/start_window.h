// The start window: the start-up of a simulation, its menu bar and picture buttons.
#pragma once

#include "shell/form_base.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

namespace talvek {

/// "Sair" of the start and the end window: every report file of the program folder goes,
/// then the program ends.
void leaveProgram(AppContext& ctx);

class Entrada : public FormBase<QMainWindow> {
    Q_OBJECT
public:
    // The constructor takes the shared AppContext and is explicit, so a context never turns into a
    // window by implicit conversion.
    explicit Entrada(AppContext& ctx);

    void formLoad() override;

    void cmd_Click();
    void OModelo_Click();
    void Sim_Click();
    void Ajuda_Click();
    void Sair_Click();
    /// From "Simulação" until a new simulation the options may not change.
    bool optionsFixed() const { return !OModelo->isEnabled(); }

    // The widget and action pointers start null, so nothing may use them before they have been
    // built.
    QPushButton* cmd = nullptr;
    QToolButton* cmdParametros = nullptr;
    QToolButton* cmdSimulacao = nullptr;
    QToolButton* cmdsair = nullptr;
    QToolButton* cmdAjuda = nullptr;
    QLabel* Image1 = nullptr;
    QAction* OModelo = nullptr;
    QAction* Sim = nullptr;
    QAction* Ajuda = nullptr;
    QAction* Sair = nullptr;

protected:
    void formUnload() override;
    // In Qt a resize made while a resize event is being handled brings another such event, so code
    // reached from here has to end that recursion itself.
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Qt sends a show event on later shows too, so work meant for one time needs a flag that
    // outlives the call.
    void showEvent(QShowEvent* e) override;

private:
    void buildMenu();
    void buildButtons(QWidget* inner);
    QToolButton* pictureButton(QWidget* inner, const char* name, const QString& tip, const QIcon& icon);
    void applySizeRule();
    void placePicture();

    bool sizing_ = false;
    bool centred_ = false;
};

}  // namespace talvek
