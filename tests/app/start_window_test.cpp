/*
 * Drives the start window through loading, its commands, its exit button and its close box, and
 * checks the report file it claims, the controls it enables and the size it holds. The fixture's
 * tests mostly open the window with start() and read the outcome from s, which holds the shared
 * state, the loaded forms, the recorded message boxes and the count of program ends. Tests that
 * run several cases on separate folders build a TestSession for each case instead. Where a closed
 * window must be gone or replaced, settle() runs before the forms are looked up again.
 */
#include "app/about_window.h"
#include "app/end_window.h"
#include "results/report_file.h"
#include "shell/twips.h"
#include "simulation/stand_table_window.h"
#include "tests/app/app_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

using namespace talvek;
using namespace talvek::testing;

namespace {

// Leaves an empty file, and empties one that already has this name, since WriteOnly truncates. A
// failed ASSERT_TRUE returns only from this helper, so the calling test goes on.
void touch(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Sorted by name, so lists can be compared directly. Without QDir::Hidden, names that begin with a
// dot are left out on Unix, and so is the lock file beside a claimed report.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

class StartWindow : public AppTest {};

}  // namespace

TEST_F(StartWindow, NamesTheFirstFreeReportFile) {
    struct Case {
        QStringList present;
        const char* name;
    };
    // The lowest free number wins: with 1 and 2 present the name gets 3, with only 2 present the
    // gap at 1 is used. In the last row neither the .txt nor the .bak name occupies number 1.
    const Case cases[] = {
        {{}, "Simulacao1.temp"},
        {{"Simulacao1.temp", "Simulacao2.temp"}, "Simulacao3.temp"},
        {{"Simulacao2.temp"}, "Simulacao1.temp"},
        {{"Simulacao1.txt", "simulacao1.temp.bak"}, "Simulacao1.temp"},
    };
    for (const Case& c : cases) {
        TestSession run;
        // The files must exist before the window is loaded, because loading picks the name.
        for (const QString& n : c.present) touch(run.dir.path(), n);
        run.forms.get<Entrada>();
        EXPECT_EQ(run.state.gFichSim, c.name) << c.present.join(',').toStdString();
        EXPECT_EQ(run.state.gNTotais, -1);
        EXPECT_TRUE(run.boxes.shown.empty());
        QStringList claimed = c.present;
        claimed << QString::fromUtf8(c.name);
        // The claimed name was appended at the end but can belong earlier: "Simulacao1.temp" sorts
        // before "Simulacao2.temp". filesIn returns its list sorted, so the expected one has to be
        // sorted too.
        claimed.sort();
        EXPECT_EQ(filesIn(run.dir.path()), claimed) << "naming claims the file";
        EXPECT_EQ(QFileInfo(run.ctx.reportPath()).size(), 0);
    }
}

TEST_F(StartWindow, LoadsWithEveryValueEmptyAndOnlyOptionsHelpAndExitEnabled) {
    Entrada* w = start();
    const SharedState& st = s.state;
    for (const SharedValue* v :
         {&st.gAno, &st.gNdesb, &st.gIcasca, &st.gDmin, &st.gDdesp, &st.gCmin, &st.gAltcorte, &st.gA,
          &st.gB,   &st.gC,     &st.gDapMin, &st.gSI,   &st.gSa,    &st.gHtdc, &st.gBA,       &st.gTS,
          &st.gTP,  &st.gBAr,   &st.gAr,     &st.gBr,   &st.gCr,    &st.gTSr})
        EXPECT_TRUE(v->isEmpty());
    EXPECT_EQ(w->windowTitle().toStdString(), "Talvek - vs 2.0");
    // Each command has a menu entry and a button that must agree: && asks for both to be on, and
    // || inside EXPECT_FALSE asks for both to be off.
    EXPECT_TRUE(w->OModelo->isEnabled() && w->cmdParametros->isEnabled());
    EXPECT_FALSE(w->Sim->isEnabled() || w->cmdSimulacao->isEnabled());
    EXPECT_TRUE(w->Ajuda->isEnabled() && w->cmdAjuda->isEnabled() && w->Sair->isEnabled() && w->cmdsair->isEnabled());
    EXPECT_TRUE(w->cmd->isHidden());
    EXPECT_FALSE(w->cmd->isEnabled());
    EXPECT_EQ(w->cmd->text().toStdString(), "Starter");
}

TEST_F(StartWindow, MenuCommandsActAtOnceAndButtonsStandInOneRow) {
    Entrada* w = start();
    const QList<QAction*> bar = w->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    const char* texts[] = {"Opções do Modelo", "Simulação", "Ajuda", "Sair"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plain(bar[i]->text()), texts[i]);
        EXPECT_EQ(bar[i]->menu(), nullptr) << "no drop-down";
    }
    const QToolButton* row[] = {w->cmdParametros, w->cmdSimulacao, w->cmdAjuda, w->cmdsair};
    const char* tips[] = {"Opções do Modelo", "Simulação", "Ajuda", "Sair da Aplicação"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row[i]->toolTip().toStdString(), tips[i]);
        EXPECT_FALSE(row[i]->icon().isNull());
        // A button may carry a text as long as its style shows nothing but the icon.
        EXPECT_TRUE(row[i]->text().isEmpty() || row[i]->toolButtonStyle() == Qt::ToolButtonIconOnly);
        // Growing x and equal y put the four buttons in one row, in the order of the array.
        if (i > 0) {
            EXPECT_GT(row[i]->x(), row[i - 1]->x());
        }
        EXPECT_EQ(row[i]->y(), row[0]->y());
    }
    w->OModelo->trigger();
    Form1* options = s.forms.find<Form1>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->parentWidget(), w) << "shown with the start window as owner";
    w->Ajuda->trigger();
    EXPECT_TRUE(s.forms.isLoaded<frmAbout>());
}

TEST_F(StartWindow, EnabledStatesFollowTheSimulation) {
    Entrada* w = start();
    // First the options command, then the simulation command. True means that both the menu entry
    // and the button are on; false says only that at least one of them is off.
    auto state = [w] {
        return std::make_pair(w->OModelo->isEnabled() && w->cmdParametros->isEnabled(),
                              w->Sim->isEnabled() && w->cmdSimulacao->isEnabled());
    };
    confirmOptions();
    EXPECT_EQ(state(), std::make_pair(true, true));
    w->cmdSimulacao->click();
    // Opening the stand data locks the options, while the simulation command stays available.
    EXPECT_EQ(state(), std::make_pair(false, true));
    Form2* first = s.forms.find<Form2>();
    w->Sim->trigger();
    EXPECT_EQ(s.forms.find<Form2>(), first) << "a second choice only brings the dialog forward";
    first->cmdCancelar_Click();
    settle();
    EXPECT_EQ(state(), std::make_pair(false, true)) << "cancel re-enables nothing";
    // Asking for the simulation after the cancel must give a dialog whose two entry buttons are
    // both off.
    w->Sim_Click();
    Form2* again = s.forms.find<Form2>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->cmdDPndesb->isEnabled() || again->cmdDPdesb->isEnabled());
}

TEST(ExitButton, OfTheStartAndTheEndWindowDeletesEveryTempFileOfTheProgramFolderAndEnds) {
    struct Case {
        const char* window;
        QAbstractButton* (*exit)(Forms&);
    };
    // The return type is spelled out because a lambda converts to a function pointer only when the
    // types match exactly, and cmdsair is a pointer to a derived button class.
    const Case cases[] = {
        {"start", [](Forms& f) -> QAbstractButton* { return f.get<Entrada>()->cmdsair; }},
        {"end", [](Forms& f) -> QAbstractButton* { return f.get<Terminar>()->cmdsair; }},
    };
    for (const Case& c : cases) {
        TestSession run;
        QAbstractButton* exit = c.exit(run.forms);
        // Made after the window is loaded, so they are there when the button is clicked. The
        // second name shows that the .temp ending decides, not the report's numbering, and the
        // .txt file shows that other endings stay.
        touch(run.dir.path(), "Simulacao1.temp");
        touch(run.dir.path(), "outra execucao.temp");
        touch(run.dir.path(), "notas.txt");
        exit->click();
        EXPECT_EQ(filesIn(run.dir.path()), QStringList{"notas.txt"}) << c.window;
        EXPECT_EQ(run.end.count, 1) << c.window;
        EXPECT_TRUE(run.boxes.shown.empty()) << c.window;
    }
}

TEST_F(StartWindow, ExitWithoutReportFilesEndsSilently) {
    start()->Sair->trigger();
    EXPECT_EQ(s.end.count, 1);
    EXPECT_TRUE(s.boxes.shown.empty());
}

TEST_F(StartWindow, ClosingBeforeANewSimulationEndsAndKeepsTheReportFiles) {
    start();
    // The report needs some content first, since the close box removes a report that is still
    // empty.
    appendReportLines(s.ctx.reportPath(), {QString()});
    start()->close();
    EXPECT_EQ(s.end.count, 1);
    EXPECT_EQ(filesIn(s.dir.path()), QStringList{"Simulacao1.temp"});
}

TEST_F(StartWindow, ClosingAfterANewSimulationClosesTheOthersAndComesBackAfresh) {
    Entrada* old = start();
    confirmOptions();
    old->Sim_Click();
    touch(s.dir.path(), "Simulacao1.temp");  // the finished simulation's report
    // This value turns the close from an end of the program into a restart: the same close box,
    // without it, raises end.count to 1.
    s.state.gNovaSim = "Sim";
    old->close();
    settle();
    EXPECT_EQ(s.end.count, 0);
    EXPECT_FALSE(s.forms.isLoaded<Form1>());
    EXPECT_FALSE(s.forms.isLoaded<Form2>());
    // The window is looked up again because the one behind old has been closed; old is not used
    // from here on.
    Entrada* fresh = s.forms.find<Entrada>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->parentWidget(), nullptr);
    // The new window has no parent, and it must also become the owner that later dialogs are shown
    // with.
    EXPECT_EQ(s.forms.owner(), fresh);
    // The finished simulation's file keeps number 1, so the new window claims the next free one.
    EXPECT_EQ(s.state.gFichSim, "Simulacao2.temp");
    EXPECT_TRUE(fresh->OModelo->isEnabled());
    EXPECT_FALSE(fresh->Sim->isEnabled());
}

// The close box after a "Nova simulação" once kept the second simulation's stand and records.
TEST_F(StartWindow, ClosingAfterANewSimulationStartsTheNextFromNothing) {
    neverThinned("1000");
    s.forms.find<Form2>()->cmdOK_Click();
    s.forms.find<Form5>()->cmdTerminar_Click();
    s.forms.find<Terminar>()->cmdNovaSimulacao_Click();
    settle();
    neverThinned("1500");
    s.forms.find<Form2>()->cmdOK_Click();
    Form5* table = s.forms.find<Form5>();
    table->cmdProjectar_Click();
    table->cmdProjectar_Click();
    // Makes sure the second simulation really holds records, as otherwise the -1 expected after
    // the close would prove nothing.
    ASSERT_EQ(s.state.gNTotais, 2);
    start()->close();
    settle();

    EXPECT_EQ(s.end.count, 0);
    EXPECT_EQ(s.state.gNTotais, -1);
    EXPECT_TRUE(s.state.gTotais[0][0].isEmpty());
    EXPECT_TRUE(s.state.gTS.isNull());
    EXPECT_EQ(s.state.gProjectado, "nao");
    // Empties the record so that last() can return only a box shown by the new simulation.
    s.boxes.clear();
    standData("12", "10")->cmdOK_Click();  // no stocking entered
    const ShownBox* refusal = s.boxes.last();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->title, QStringLiteral("Insuficiência de Dados"));
    EXPECT_TRUE(refusal->text.contains(QStringLiteral("dados do povoamento")));
    EXPECT_FALSE(s.forms.isLoaded<Form5>());
}

TEST_F(StartWindow, OnAScreenNotSixHundredPixelsHighStaysNormalAtTwelveThousandByNineThousandTwips) {
    ASSERT_NE(QGuiApplication::primaryScreen()->geometry().height(), 600);
    Entrada* w = s.forms.showWithoutOwner<Entrada>();
    QCoreApplication::processEvents();
    // At 15 twips to the pixel this is 800 by 600. It is compared with the frame geometry, so
    // title bar and borders count as part of the size.
    const QSize outer(twipsToPixels(12000), twipsToPixels(9000));
    EXPECT_EQ(w->windowState(), Qt::WindowNoState);
    EXPECT_EQ(w->frameGeometry().size(), outer);
    for (auto state : {Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen}) {
        w->setWindowState(state);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->windowState(), Qt::WindowNoState) << "put straight back";
        EXPECT_EQ(w->frameGeometry().size(), outer);
    }
    w->resize(300, 200);
    // No events are processed after the resize, so the old size must be back by the time resize()
    // returns.
    EXPECT_EQ(w->frameGeometry().size(), outer) << "a change of size is undone";
    const QSize inner = w->centralWidget()->size();
    EXPECT_TRUE(w->Image1->isVisible());
    EXPECT_EQ(w->Image1->pos(), QPoint(8, 40)) << "120 and 600 twips";
    // The margins are taken off in twips and the result is converted once, as 700 twips are no
    // whole number of pixels. With the picture at 120 and 600 twips, 120 remain at the right and
    // 100 below.
    EXPECT_EQ(w->Image1->size(), QSize(twipsToPixels(pixelsToTwips(inner.width()) - 240),
                                       twipsToPixels(pixelsToTwips(inner.height()) - 700)));
}
