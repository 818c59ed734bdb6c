// The end window: saving the report, a new simulation, exit, and the way to the summary.
#include "app/end_window.h"
#include "app/start_window.h"
#include "simulation/summary_window.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvek {
namespace {

using testing::ShownBox;

// Report lines as the report file holds them: Windows-1252 bytes, CR LF.
const QByteArray kReport = "Simula\xE7\xE3o - Talvek\r\n\r\n  ClasseDAP  NArv/ha\r\n     10       120\r\nTotal 999\r\n";

class EndWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The report's path follows this name, so it is set before the file is written. A test
        // that shows the start window gets another name and has to write its report again.
        t.state.gFichSim = "Simulacao4.temp";
        writeFile(t.ctx.reportPath(), kReport);
    }

    // Closed windows go now, so none of them reaches into the next test.
    void TearDown() override {
        t.forms.closeAllExcept(nullptr);
        // No event loop runs between tests, so the deletions that closing has queued are carried
        // out here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failed assertion leaves only this helper: the failure is recorded, but the calling
        // test runs on. The file is opened without text mode, so the bytes reach the disk
        // unchanged.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        // The marker tells a file that cannot be opened from an empty one, which the
        // missing-report test depends on.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString inFolder(const QString& name) const { return QDir(t.dir.path()).filePath(name); }
    Terminar* window() { return t.forms.get<Terminar>(); }

    // Asks for exactly one box, so a test that provokes two errors must clear the boxes in
    // between.
    void expectSaveError() {
        ASSERT_EQ(t.boxes.shown.size(), 1u);
        EXPECT_EQ(t.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(t.boxes.shown[0].title, "Erro!");
        EXPECT_EQ(t.boxes.shown[0].text, QString::fromUtf8("Erro de gravação do ficheiro..."));
    }

    testing::TestSession t;
};

TEST_F(EndWindow, SaveOffersTheReportNameWithoutTempAndCopiesItLineForLine) {
    t.dialogs.answer = inFolder("Simulacao4");  // the proposal confirmed unchanged: no extension
    window()->cmdSalvarSim_Click();
    EXPECT_EQ(t.dialogs.lastTitle, QString::fromUtf8("Guardar a simulação - ficheiro Simulacao4.temp"));
    EXPECT_EQ(t.dialogs.lastFilter, "text (*.txt)");
    EXPECT_EQ(t.dialogs.lastProposed, "Simulacao4");
    // The copy can equal the report byte for byte because each line of kReport already ends with
    // CR LF.
    EXPECT_EQ(readFile(inFolder("Simulacao4")), kReport);
    EXPECT_EQ(readFile(t.ctx.reportPath()), kReport);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, SaveReplacesAnExistingFileAndTwoSavesGiveTwoEqualCopies) {
    // At 5000 bytes the old file is far longer than the report, so a save that did not truncate it
    // would leave a tail of x behind.
    writeFile(inFolder("velha.txt"), QByteArray(5000, 'x'));
    t.dialogs.answer = inFolder("velha.txt");
    window()->cmdSalvarSim_Click();
    t.dialogs.answer = inFolder("outra.txt");
    window()->cmdSalvarSim_Click();
    EXPECT_EQ(t.dialogs.count, 2);
    EXPECT_EQ(readFile(inFolder("velha.txt")), kReport);
    EXPECT_EQ(readFile(inFolder("outra.txt")), kReport);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, EveryLineEndsWithCarriageReturnAndLineFeed) {
    // Three endings in one report: a bare LF, a CR LF and none at all. Each line comes out with
    // one CR LF, the last one included, and the byte EA passes through without conversion.
    writeFile(t.ctx.reportPath(), "um\ndois\r\ntr\xEAs");
    t.dialogs.answer = inFolder("copia.txt");
    window()->cmdSalvarSim_Click();
    EXPECT_EQ(readFile(inFolder("copia.txt")), QByteArray("um\r\ndois\r\ntr\xEAs\r\n"));
}

TEST_F(EndWindow, CancelWritesNothingAndSaysNothing) {
    const QStringList before = QDir(t.dir.path()).entryList(QDir::Files);
    // An empty answer is how the recorded dialog reports a cancel.
    t.dialogs.answer.clear();
    window()->cmdSalvarSim_Click();
    EXPECT_EQ(t.dialogs.count, 1);
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, AnUnwritableTargetShowsTheSaveError) {
    QDir(t.dir.path()).mkdir("pasta");
    t.dialogs.answer = inFolder("pasta");  // a folder cannot be written as a file
    window()->cmdSalvarSim_Click();
    expectSaveError();
    t.boxes.clear();
    // Here the folder itself is missing, the second way in which opening the target fails.
    t.dialogs.answer = inFolder("nao/existe.txt");
    window()->cmdSalvarSim_Click();
    expectSaveError();
    EXPECT_EQ(readFile(t.ctx.reportPath()), kReport);
}

TEST_F(EndWindow, AMissingReportShowsTheErrorAndLeavesTheChosenFileEmpty) {
    QFile::remove(t.ctx.reportPath());
    t.dialogs.answer = inFolder("copia.txt");
    window()->cmdSalvarSim_Click();
    expectSaveError();
    // The chosen file is opened before the report is found missing, so it exists with no content;
    // readFile would give its marker if it had not been created.
    EXPECT_EQ(readFile(inFolder("copia.txt")), QByteArray());
}

TEST_F(EndWindow, SavingOntoTheReportItselfKeepsTheReport) {
    // Emptying the target before the report has been read would destroy the only copy, so the
    // reading has to come first or the save be skipped.
    t.dialogs.answer = t.ctx.reportPath();
    window()->cmdSalvarSim_Click();
    EXPECT_EQ(readFile(t.ctx.reportPath()), kReport);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, LoadingDisablesTheSimulationCommandsOfTheStartWindow) {
    Entrada* start = t.forms.get<Entrada>();
    // Both commands are off until the options are confirmed. Without switching them on here the
    // test would pass even if loading the end window did nothing.
    start->Sim->setEnabled(true);
    start->cmdSimulacao->setEnabled(true);
    window();
    EXPECT_FALSE(start->Sim->isEnabled());
    EXPECT_FALSE(start->cmdSimulacao->isEnabled());
}

TEST_F(EndWindow, SummaryReplacesTheEndWindowUntilItIsLeft) {
    testing::recordRow(t.state, 0, "2010", 20.0, "AD");
    Terminar* w = t.forms.showWithOwner<Terminar>();
    w->cmdGrafSim_Click();
    ASSERT_TRUE(t.forms.isLoaded<Form10>());
    EXPECT_TRUE(t.forms.find<Form10>()->isVisible());
    // The end window is hidden but stays loaded, so cmdVoltar can bring the same one back.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(t.forms.isLoaded<Terminar>());
    t.forms.find<Form10>()->cmdVoltar_Click();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(EndWindow, PrintingGoesThroughThePrinterDialogAndACancelPrintsNothing) {
    t.printer.accept = false;
    window()->cmdImprimirSim_Click();
    EXPECT_EQ(t.printer.dialogs, 1);
    // The dialog was shown once and refused: no report may reach the printer, and no box appears.
    EXPECT_TRUE(t.printer.reports.empty());
    t.printer.accept = true;
    window()->cmdImprimirSim_Click();
    ASSERT_EQ(t.printer.reports.size(), 1u);
    // kReport has five lines, the blank second one included; the final CR LF must not add an empty
    // sixth.
    EXPECT_EQ(t.printer.reports[0].size(), 5);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, NewSimulationClearsEverythingAndTheStartWindowTakesTheNextNumber) {
    // Replaces the name given in SetUp, so the report is written again under the new path. That
    // file then occupies number 1 and makes the next free number 2.
    t.forms.showWithoutOwner<Entrada>();  // claims Simulacao1.temp
    ASSERT_EQ(t.state.gFichSim, "Simulacao1.temp");
    writeFile(t.ctx.reportPath(), kReport);
    for (SharedValue* v : {&t.state.gAno, &t.state.gIcasca, &t.state.gSa, &t.state.gBA, &t.state.gTSr}) *v = 12.5;
    t.state.gProjectado = "sim";
    testing::recordRow(t.state, 0, "2010", 20.0, "AD");
    testing::recordRow(t.state, 1, "2010", 20.0, "D");
    Terminar* w = t.forms.showWithOwner<Terminar>();
    // The summary is loaded without being shown, to see that a new simulation closes hidden
    // windows too.
    t.forms.get<Form10>();

    w->cmdNovaSimulacao_Click();
    const SharedState& s = t.state;
    // The single values must end as null, not merely empty, even those never set above. The cells
    // of the record table must be empty instead. The options dialog treats a limit of 0
    // differently for null and for empty, so the two are not interchangeable.
    for (const SharedValue* v : {&s.gAno, &s.gNdesb, &s.gIcasca, &s.gDmin, &s.gDdesp, &s.gCmin, &s.gAltcorte, &s.gA,
                                 &s.gB,   &s.gC,     &s.gDapMin, &s.gSI,   &s.gSa,    &s.gHtdc, &s.gBA,       &s.gTS,
                                 &s.gTP,  &s.gBAr,   &s.gAr,     &s.gBr,   &s.gCr,    &s.gTSr})
        EXPECT_TRUE(v->isNull());
    for (const auto& row : s.gTotais)
        for (const SharedValue& cell : row) EXPECT_TRUE(cell.isEmpty());
    // Rows are recorded from index 0, so -1 means that there is none.
    EXPECT_EQ(s.gNTotais, -1);
    EXPECT_EQ(s.gProjectado, "nao");
    EXPECT_EQ(s.gNovaSim, "Sim");
    EXPECT_EQ(t.end.count, 0);
    EXPECT_FALSE(t.forms.isLoaded<Terminar>());
    EXPECT_FALSE(t.forms.isLoaded<Form10>());
    ASSERT_TRUE(t.forms.isLoaded<Entrada>());
    EXPECT_TRUE(t.forms.find<Entrada>()->isVisible());
    EXPECT_EQ(s.gFichSim, "Simulacao2.temp");                   // the next free number
    EXPECT_EQ(readFile(inFolder("Simulacao1.temp")), kReport);  // the earlier report stays
}

TEST_F(EndWindow, ExitWithTheReportAlreadyGoneEndsWithoutAMessage) {
    QFile::remove(t.ctx.reportPath());
    window()->cmdsair_Click();
    EXPECT_EQ(t.end.count, 1);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(EndWindow, ButtonsCaptionsAndKeyboardOrder) {
    Terminar* w = window();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Terminar Simulação"));
    const std::vector<std::pair<QPushButton*, const char*>> buttons{{w->cmdGrafSim, "Gráfico e tabela de simulação"},
                                                                    {w->cmdImprimirSim, "Imprimir simulação"},
                                                                    {w->cmdSalvarSim, "Guardar a simulação"},
                                                                    {w->cmdNovaSimulacao, "Nova simulação"},
                                                                    {w->cmdsair, "Sair"}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(QString(buttons[i].first->text()).remove('&'), QString::fromUtf8(buttons[i].second));
        if (i + 1 < buttons.size()) {
            // Compares direct neighbours in the focus chain, so a widget created between two of
            // these buttons breaks the test even if it takes no focus.
            EXPECT_EQ(buttons[i].first->nextInFocusChain(), buttons[i + 1].first);
        }
    }
}

}  // namespace
}  // namespace talvek
