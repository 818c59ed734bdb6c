/*
 * Runs the program's main window: it claims a report name on loading, opens the options,
 * stand-data and about dialogs, and ends the program or starts it afresh. Each menu command has a
 * picture button that calls the same handler, so the enabled states of the two must change
 * together. Starting a simulation closes the options, and closing the window either ends the
 * program or, when gNovaSim is "Sim", replaces the window with a new one. Resize and state events
 * all lead to applySizeRule, which holds the window to its fixed size and fits the picture.
 */
#include "app/start_window.h"

#include "app/about_window.h"
#include "app/chkdec.h"
#include "app/options_dialog.h"
#include "app/pictures.h"
#include "app/stand_data_dialog.h"
#include "shell/program_end.h"
#include "shell/report_folder.h"
#include "shell/tab_order.h"
#include "shell/twips.h"

#include <QFrame>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace talvek {

namespace {
constexpr int kPictureLeftTwips = 120;
constexpr int kPictureTopTwips = 600;
// Outer size, frame included. At 15 twips to the pixel (96 dpi) this is 800 by 600 pixels.
constexpr int kOuterWidthTwips = 12000;
constexpr int kOuterHeightTwips = 9000;
// In pixels, unlike the twips above.
constexpr int kButtonSide = 32;
}  // namespace

Entrada::Entrada(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Talvek - vs 2.0"));
    auto* inner = new QWidget(this);
    inner->setObjectName("innerArea");
    setCentralWidget(inner);

    cmd = new QPushButton(QStringLiteral("Starter"), inner);
    cmd->setObjectName("cmd");
    // Disabled and hidden, so the user cannot press it; formLoad calls cmd_Click directly.
    cmd->setEnabled(false);
    cmd->hide();
    buildButtons(inner);

    Image1 = new QLabel(inner);
    Image1->setObjectName("Image1");
    Image1->setPixmap(splashPicture());
    Image1->setScaledContents(true);
    Image1->move(twipsToPixels(kPictureLeftTwips), twipsToPixels(kPictureTopTwips));
    // Stays hidden until placePicture has given it a size.
    Image1->hide();

    buildMenu();
    resize(twipsToPixels(kOuterWidthTwips), twipsToPixels(kOuterHeightTwips));
}

void Entrada::buildButtons(QWidget* inner) {
    auto* line = new QFrame(inner);  // the thin grey line under the menu bar
    line->setObjectName("topLine");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 0, 4000, 2);

    cmdParametros = pictureButton(inner, "cmdParametros", QStringLiteral("Opções do Modelo"), optionsIcon());
    cmdSimulacao = pictureButton(inner, "cmdSimulacao", QStringLiteral("Simulação"), simulationIcon());
    cmdsair = pictureButton(inner, "cmdsair", QStringLiteral("Sair da Aplicação"), exitIcon());
    cmdAjuda = pictureButton(inner, "cmdAjuda", QStringLiteral("Ajuda"), helpIcon());
    cmdSimulacao->setEnabled(false);
    // The order on screen, with help before exit, is set by this list and not by the order of
    // creation. The left edges come to 4, 38, 72 and 106.
    int x = 4;
    for (QToolButton* b : {cmdParametros, cmdSimulacao, cmdAjuda, cmdsair}) {
        b->move(x, 4);
        x += kButtonSide + 2;
    }
    chainTabOrder({cmdParametros, cmdSimulacao, cmdAjuda, cmdsair});

    onClick(cmdParametros, [this] { OModelo_Click(); });
    onClick(cmdSimulacao, [this] { Sim_Click(); });
    onClick(cmdAjuda, [this] { Ajuda_Click(); });
    onClick(cmdsair, [this] { Sair_Click(); });
    onClick(cmd, [this] { cmd_Click(); });
}

QToolButton* Entrada::pictureButton(QWidget* inner, const char* name, const QString& tip, const QIcon& icon) {
    auto* b = new QToolButton(inner);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    // A QToolButton by default takes the focus by Tab only; with this a click gives it the focus
    // too.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(kButtonSide, kButtonSide);
    return b;
}

void Entrada::buildMenu() {
    // Menu-bar commands without drop-down: choosing one acts at once.
    auto command = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        menuBar()->addAction(a);
        return a;
    };
    // Access keys that no dialog shown over this window uses (its "&Ok" is Alt+O).
    OModelo = command("OModelo", QStringLiteral("Opções do Mode&lo"));
    Sim = command("Sim", QStringLiteral("Sim&ulação"));
    Ajuda = command("Ajuda", QStringLiteral("A&juda"));
    Sair = command("Sair", QStringLiteral("Sai&r"));
    Sim->setEnabled(false);
    onTrigger(OModelo, [this] { OModelo_Click(); });
    onTrigger(Sim, [this] { Sim_Click(); });
    onTrigger(Ajuda, [this] { Ajuda_Click(); });
    onTrigger(Sair, [this] { Sair_Click(); });
}

void Entrada::formLoad() {
    // Must come first: the dialogs opened later by showWithOwner belong to this window. When
    // CHKDEC fails, no report name is claimed.
    ctx_.forms.setOwner(this);
    if (!CHKDEC(ctx_)) return;
    cmd_Click();
    ctx_.state.gNTotais = -1;
}

void Entrada::cmd_Click() { ctx_.state.gFichSim = ctx_.claim.claimFreeName(ctx_.reportFolder).toStdString(); }

void Entrada::OModelo_Click() { ctx_.forms.showWithOwner<Form1>(); }

void Entrada::Sim_Click() {
    // optionsFixed() reads the state of this action, so disabling it is also what tells the rest
    // of the program that the options are fixed.
    OModelo->setEnabled(false);
    cmdParametros->setEnabled(false);
    // The options are fixed from here on: a dialog left open goes out of reach, keeping its
    // texts for the captions, and one closed earlier is loaded now, not in mid-simulation.
    ctx_.forms.get<Form1>()->hide();
    ctx_.forms.showWithOwner<Form2>();
}

void Entrada::Ajuda_Click() { ctx_.forms.showWithOwner<frmAbout>(); }

void leaveProgram(AppContext& ctx) {
    // The files go first, since ending the program does not return in production.
    deleteTempFiles(ctx.reportFolder, ctx.claim);
    ctx.endProgram();
}

void Entrada::Sair_Click() { leaveProgram(ctx_); }

void Entrada::formUnload() {
    if (ctx_.state.gNovaSim != "Sim") {
        ctx_.endProgram();
        // Reached only with a test double that returns; the restart below must not run then.
        return;
    }
    // Shown again after a new simulation: whatever ran since starts from nothing, as it does
    // from "Nova simulação".
    clearSimulation(ctx_);
    // This window is left out because it is still in the middle of its own unloading.
    ctx_.forms.closeAllExcept(this);
    ctx_.forms.forget(this);  // so that the start window comes back loaded afresh
    ctx_.forms.showWithoutOwner<Entrada>();
}

void Entrada::resizeEvent(QResizeEvent* e) {
    FormBase::resizeEvent(e);
    applySizeRule();
}

void Entrada::changeEvent(QEvent* e) {
    FormBase::changeEvent(e);
    // A minimise or maximise is put straight back, once the state change has settled.
    if (e->type() == QEvent::WindowStateChange) QTimer::singleShot(0, this, [this] { applySizeRule(); });
}

void Entrada::showEvent(QShowEvent* e) {
    FormBase::showEvent(e);
    // Centres on the first show only, so a window the user has moved stays there. Without a screen
    // the flag stays false and the next show tries again.
    if (centred_ || !screen()) return;
    centred_ = true;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void Entrada::applySizeRule() {
    // The resize and state changes below raise events that lead back here; sizing_ stops that
    // recursion.
    if (sizing_ || !screen()) return;
    sizing_ = true;
    const float screenPixels = static_cast<float>(screen()->geometry().height());
    // The fixed outer height would fill a screen 600 pixels high, so there the window is maximised
    // instead. On a screen of 1080 it is kept in the normal state at the fixed size.
    if (screenPixels == 600.0f) {
        if (!(windowState() & Qt::WindowMaximized)) setWindowState(Qt::WindowMaximized);
    } else {
        if (windowState() != Qt::WindowNoState) setWindowState(Qt::WindowNoState);
        // QWidget::resize sets the size without the frame, so the frame is taken off: with one of
        // 16 by 39 pixels, 800 by 600 outside becomes 784 by 561.
        const QSize decoration = frameGeometry().size() - size();
        resize(twipsToPixels(kOuterWidthTwips) - decoration.width(),
               twipsToPixels(kOuterHeightTwips) - decoration.height());
    }
    placePicture();
    sizing_ = false;
}

void Entrada::placePicture() {
    const QSize inner = centralWidget()->size();
    // Leaves the left margin on both sides and 100 twips below: an inner area of 12000 by 8400
    // twips gives a picture of 11760 by 7700.
    const int w = pixelsToTwips(inner.width()) - 2 * kPictureLeftTwips;
    const int h = pixelsToTwips(inner.height()) - kPictureTopTwips - 100;
    if (w < 0 || h < 0) return;  // a failing step is skipped
    Image1->resize(twipsToPixels(w), twipsToPixels(h));
    Image1->show();
}

}  // namespace talvek
