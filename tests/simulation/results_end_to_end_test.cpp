// A whole simulation through the real windows, from the start window to a saved copy of
// the report identical to a golden file, then a new simulation.
#include "app/end_window.h"
#include "simulation/summary_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/tree_charts_window.h"
#include "tests/support/course.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvek {
namespace {

// An unreadable file gives a marker text instead of empty bytes, so that it cannot pass for an
// empty report.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Pictures go to a folder beside the test program for viewing. Nothing compares them, and a failed
// save does not fail the test.
void savePicture(QWidget* w, const char* name) {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath("results_png");
    w->grab().save(dir.filePath(QStringLiteral("results_png/%1.png").arg(QString::fromLatin1(name))));
}

class EndToEnd : public ::testing::Test {
protected:
    // Closing a window only posts its deletion, so the posted deletions are carried out here,
    // while the session that the windows belong to still exists.
    void TearDown() override {
        t.forms.closeAllExcept(nullptr);
        flushClosed();
    }

    /// Options with bark, year 2005; a never-thinned stand of 15 years, 10 m, 1200 live trees.
    Form5* enterStand() {
        t.forms.showWithoutOwner<Entrada>();
        // The options are written straight into the dialog and the shared state, without clicking
        // its OK. This has to come before the stand is entered.
        t.confirmOptions("2005", true);
        Form2* stand = t.simulate();
        stand->txtIdade->setText("15");
        stand->txtADominante->setText("10");
        // The tree count is confirmed in its own dialog first. The stand-data OK that follows then
        // finds a complete stand and opens the stand table.
        t.typeLiveTrees(stand, "1200")->cmdOK_Click();
        stand->cmdOK_Click();
        return t.forms.find<Form5>();
    }

    form7* thin(bool mechanical, const QString& value) { return t.thin(mechanical, value); }
    static void flushClosed() { testing::Course::flushClosed(); }

    testing::Course t;
};

TEST_F(EndToEnd, ASimulationIsSavedAsTheGoldenFileAndANewOneStarts) {
    Form5* table = enterStand();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(t.state.gFichSim, "Simulacao1.temp");

    table->cmdVGraficos_Click();  // the charts of the first table, and back
    ASSERT_TRUE(t.forms.isLoaded<Form8>());
    savePicture(t.forms.find<Form8>(), "course_tree_charts");
    t.forms.find<Form8>()->cmdVoltar_Click();
    table->cmdProjectar_Click();

    form7* after = thin(true, "30");
    ASSERT_NE(after, nullptr);
    after->cmdVGrafico_Click();
    ASSERT_TRUE(t.forms.isLoaded<Form9>());
    savePicture(t.forms.find<Form9>(), "course_thinning_chart");
    t.forms.find<Form9>()->cmdVoltar_Click();
    after->cmdProjectar_Click();
    flushClosed();

    // The projection closed the after-thinning window and reopened the stand table, so the pointer
    // is fetched again after the deletions instead of trusting the earlier one.
    table = t.forms.find<Form5>();
    ASSERT_NE(table, nullptr);
    table->cmdProjectar_Click();
    table->cmdTerminar_Click();
    flushClosed();
    Terminar* end = t.forms.find<Terminar>();
    ASSERT_NE(end, nullptr);

    end->cmdGrafSim_Click();
    Form10* summary = t.forms.find<Form10>();
    ASSERT_NE(summary, nullptr);
    // One heading row plus five records: the first table, a projection, the thinning, the
    // projection that follows it and one more from the stand table.
    EXPECT_EQ(summary->GrelhaTotal.rows(), 1 + 5);  // AD, AD, D, AD, AD
    savePicture(summary, "course_summary");
    summary->cmdVoltar_Click();
    EXPECT_TRUE(end->isVisible());

    const QString saved = QDir(t.dir.path()).filePath("simulacao.txt");
    // The dialog double returns this path in place of a user's choice, so the save handler runs
    // without stopping for input.
    t.dialogs.answer = saved;
    end->cmdSalvarSim_Click();
    EXPECT_TRUE(t.boxes.shown.empty());
    const QByteArray copy = readFile(saved);
    // The copy is compared with the session's own report and then with the golden file, which
    // separates a copying error from a change in the report's content.
    EXPECT_EQ(copy, readFile(t.ctx.reportPath()));
    QFile golden(QStringLiteral(TALVEK_TEST_DATA "/results_saved_simulation.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy, golden.readAll());

    end->cmdNovaSimulacao_Click();
    flushClosed();
    ASSERT_TRUE(t.forms.isLoaded<Entrada>());
    EXPECT_EQ(t.state.gFichSim, "Simulacao2.temp");
    // The counter holds the index of the last record, so -1 means that there is none. The first
    // table of the next simulation brings it to 0, as checked below.
    EXPECT_EQ(t.state.gNTotais, -1);
    EXPECT_TRUE(t.state.gSa.isNull());
    EXPECT_TRUE(t.state.gIcasca.isNull());
    EXPECT_FALSE(t.forms.isLoaded<Form5>());
    EXPECT_FALSE(t.forms.isLoaded<Form1>());
    EXPECT_TRUE(QFile::exists(QDir(t.dir.path()).filePath("Simulacao1.temp")));

    // The new simulation runs from its options again, into its own report file.
    Form5* second = enterStand();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(t.state.gNTotais, 0);
    EXPECT_TRUE(QFile::exists(t.ctx.reportPath()));
    EXPECT_EQ(t.end.count, 0);
}

// A thinned stand entered by parameters whose total volume the summary cannot show is refused
// at entry; at a lower dominant height the largest volume it can show goes through to it.
TEST_F(EndToEnd, AnAbsurdStandIsRefusedAtEntryAndTheLargestShownOneReachesTheSummary) {
    t.forms.showWithoutOwner<Entrada>();
    t.confirmProposedOptions();
    Form2* stand = t.simulate();
    stand->txtIdade->setText("20");
    Form4* entry = nullptr;
    // Both passes type the same parameters, so only the dominant height changes the volume. At
    // 10000 the entry is refused with a box; at 8745.05 it is accepted with a total of 32767.49.
    for (const char* height : {"10000", "8745.05"}) {
        stand->txtADominante->setText(QString::fromLatin1(height));
        stand->cmdDPdesb_Click();
        entry = t.forms.find<Form4>();
        ASSERT_NE(entry, nullptr);
        testing::Course::typeParameters(entry, "600", "20", "10", "30");
        entry->cmdOk->click();
    }
    ASSERT_EQ(t.boxes.shown.size(), 1u) << "only the first stand is refused";
    EXPECT_EQ(t.boxes.shown[0].title, QStringLiteral("Dados Inválidos"));
    // An accepted entry is hidden but stays loaded, which is why the pointer from the last pass
    // can still be used here.
    EXPECT_FALSE(entry->isVisible());
    stand->cmdOK_Click();
    Form5* table = t.forms.find<Form5>();
    ASSERT_NE(table, nullptr);
    // The last row of the stand table holds the totals. Its volume must reach the summary's first
    // record with the same two decimals.
    EXPECT_EQ(table->Grelha.text(table->Grelha.rows() - 1, 4), QStringLiteral("32767.49"));
    table->cmdTerminar->click();
    flushClosed();
    Terminar* end = t.forms.find<Terminar>();
    ASSERT_NE(end, nullptr);
    end->cmdGrafSim->click();
    EXPECT_EQ(t.end.count, 0);
    EXPECT_EQ(t.boxes.shown.size(), 1u) << "no run-time error";
    Form10* summary = t.forms.find<Form10>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GrelhaTotal.text(1, 6), QStringLiteral("32767.49"));
    ASSERT_EQ(summary->MSChart1->data().rows(), 1);
    // The chart takes the volume as a whole number, so 32767.49 in the grid is plotted as 32767.
    EXPECT_EQ(summary->MSChart1->data().series[0].values[0], 32767.0);
}

}  // namespace
}  // namespace talvek
