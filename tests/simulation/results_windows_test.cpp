// The summary and chart windows: what they show, printing, and closing back to their opener.
#include "app/end_window.h"
#include "app/options_dialog.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/summary_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/tree_charts_window.h"
#include "tests/support/course.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/results_session.h"
#include "tests/support/test_session.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace talvek {
namespace {

using testing::recordRow;
using testing::standTable;
using testing::standTableFromTo;

// Renders a window to the build folder, where a person can look at it.
void savePicture(QWidget* w, const char* name) {
    QDir dir(QCoreApplication::applicationDirPath());
    // Saving a picture does not create missing folders, so the folder is made first. An existing
    // one is no error.
    dir.mkpath("results_png");
    w->grab().save(dir.filePath(QStringLiteral("results_png/%1.png").arg(QString::fromLatin1(name))));
}

// Runs the event loop for about 50 ms in five short waits, so that focus changes, the closings
// they cause and the deletions posted by those closings have all been handled before a test looks
// at the windows.
void settle() {
    for (int i = 0; i < 5; ++i) QTest::qWait(10);
}

// The tests load the opener windows with get, which does not show them, and replace their fields
// and grids. The chart windows are then opened and copy what they find there, so an opener must be
// prepared before its chart is shown.
class ResultsWindows : public testing::ResultsSession {
protected:
    // The window as loaded from the stand, then given the table under test.
    Form5* standTableWindow(const Grid& table) {
        Form5* f = t.forms.get<Form5>();
        f->txtIdade->setText("30");
        f->txtADom->setText("15.2");
        f->txtCQualidd->setText("18");
        f->txtDmedio->setText("21.4");
        f->txtAno->setText("2020");  // the stand's own year, not the one the charts show
        f->Grelha = table;
        return f;
    }

    // The mean diameter differs from the one in the stand-table window, 19.8 against 21.4, so a
    // test can tell which of the two windows a chart copied its panel from.
    form7* afterThinningWindow(const Grid& table) {
        form7* f = t.forms.get<form7>();
        f->txtIdade->setText("30");
        f->txtADom->setText("15.2");
        f->txtCQualidd->setText("18");
        f->txtDmedio->setText("19.8");
        f->lblDesbasteMS->setText(QString::fromUtf8("Desbaste por baixo - AB residual 60 %"));
        f->Grelha = table;
        return f;
    }

    void simulatedCourse() {
        // Every row is emptied first, so that no earlier record can follow the seven written
        // below.
        for (auto& row : t.state.gTotais) row.fill(SharedValue());
        // The first year is text and the later ones are numbers, as in a real course, where the
        // first year is kept as typed and projections calculate the others.
        recordRow(t.state, 0, "2010", 20.0, "AD", "150.20");
        recordRow(t.state, 1, 2015.0, 25.0, "AD", "230.50");
        recordRow(t.state, 2, 2015.0, 25.0, "D", "160.40");
        recordRow(t.state, 3, 2020.0, 30.0, "AD", "215.90");
        recordRow(t.state, 4, 2025.0, 35.0, "AD", "265.00");
        recordRow(t.state, 5, 2025.0, 35.0, "D", "190.70");
        recordRow(t.state, 6, 2030.0, 40.0, "AD", "248.30");
    }

    Form10* shownSummary() {
        Form10* f = t.forms.showWithOwner<Form10>();
        // The summary closes when it loses the activation, so it must really have been active
        // before a test can rely on that. It also gives printing a window that is fully shown.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
};

TEST_F(ResultsWindows, SummaryShowsTheRecordsTheirChartAndTheVolumeBasis) {
    simulatedCourse();
    Form10* f = shownSummary();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Características Simuladas do Povoamento"));
    EXPECT_EQ(f->lblV->text(), "Volumes com casca, corte a 0.15 m:");
    // The grid counts its heading row, 1 + 7 records, while the view keeps the headings apart and
    // counts 7. View row 2 is therefore the third record, the first thinning.
    EXPECT_EQ(f->GrelhaTotal.rows(), 8);
    EXPECT_EQ(f->GrelhaTotalView->rowCount(), 7);
    EXPECT_EQ(f->GrelhaTotalView->item(2, 2)->text(), "D");
    // Seven records give five chart rows, because a "D" record shares the year and age of the "AD"
    // record before it: 2010, 2015, 2020, 2025 and 2030.
    EXPECT_EQ(f->MSChart1->data().rows(), 5);
    EXPECT_EQ(f->cmdVoltar->text(), "&Voltar ao ecran anterior");
    EXPECT_EQ(f->MSChart1->chart()->axes().size(), 2);
    savePicture(f, "summary");
}

TEST_F(ResultsWindows, SummaryPrintsItsChartUnderTheHeadingCentredOnThePage) {
    simulatedCourse();
    Form10* f = shownSummary();
    // A cancelled print must send nothing and leave the summary open, so that the same window can
    // print straight afterwards.
    t.printer.accept = false;
    f->cmdImprimir_Click();
    EXPECT_TRUE(t.printer.headings.empty());
    EXPECT_TRUE(t.forms.isLoaded<Form10>());

    t.printer.accept = true;
    f->cmdImprimir_Click();
    ASSERT_EQ(t.printer.headings.size(), 1u);
    EXPECT_EQ(t.printer.headings[0], (QStringList{f->windowTitle(), "Volumes com casca, corte a 0.15 m:"}));
    EXPECT_EQ(t.printer.lastPointSize, 14);
    const QImage& pic = t.printer.lastPicture;
    ASSERT_FALSE(pic.isNull());
    // The picture is measured in device pixels, so on a scaled screen it is larger than the widget
    // by the device pixel ratio. The resolution below is multiplied by the same ratio, which keeps
    // the physical size unchanged.
    EXPECT_EQ(pic.size(), f->MSChart1->size() * pic.devicePixelRatio());
    const double dpi = f->MSChart1->logicalDpiX() * pic.devicePixelRatio();
    // Pixels divided by dots per inch give inches, and 2540 units make an inch. A picture 480
    // pixels wide at 96 dpi is 5 inches, or 12700 units.
    const double w = pic.width() * 2540.0 / dpi, h = pic.height() * 2540.0 / dpi;
    const QRectF& r = t.printer.lastRect;
    // The picture is drawn at 0.8 of its size, so half its drawn width is 0.4 w. With w = 12700
    // the left edge is 7920 - 5080 = 2840 and the drawn width 10160, which puts the middle at
    // 7920.
    EXPECT_DOUBLE_EQ(r.x(), 15840 / 2 - 0.4 * w);
    EXPECT_DOUBLE_EQ(r.y(), 1000);
    EXPECT_DOUBLE_EQ(r.width(), 0.8 * w);
    EXPECT_DOUBLE_EQ(r.height(), 0.8 * h);
    // This holds only while w is below 19800, since 0.4 * 19800 = 7920. A wider chart would start
    // left of the page.
    EXPECT_GT(r.x(), 0);
    // A platform may offer no clipboard or leave it without an image, so the size is compared only
    // when there is a picture to compare.
    if (QClipboard* cb = QGuiApplication::clipboard(); cb && !cb->image().isNull()) {
        EXPECT_EQ(cb->image().size(), pic.size());  // the clipboard keeps the picture
    }
}

TEST_F(ResultsWindows, EveryWayOutOfTheSummaryShowsTheEndWindowAgain) {
    simulatedCourse();
    shownSummary()->cmdVoltar_Click();
    EXPECT_FALSE(t.forms.isLoaded<Form10>());
    ASSERT_TRUE(t.forms.isLoaded<Terminar>());
    EXPECT_TRUE(t.forms.find<Terminar>()->isVisible());

    // The end window is hidden again, so that the check after the close box cannot succeed merely
    // because the button had already shown it.
    t.forms.find<Terminar>()->hide();
    shownSummary()->close();  // the close box
    EXPECT_FALSE(t.forms.isLoaded<Form10>());
    EXPECT_TRUE(t.forms.find<Terminar>()->isVisible());
    EXPECT_EQ(t.state.gTotais[6][0].toText(), "2030");  // the record table is left as it was
}

TEST_F(ResultsWindows, SummaryClosesWhenAnotherWindowOfTheProgramBecomesActive) {
    simulatedCourse();
    shownSummary();
    Form1* other = t.forms.showWithOwner<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    // The summary closes in answer to the activation event, so the events must run before the
    // checks.
    settle();
    EXPECT_FALSE(t.forms.isLoaded<Form10>());
    ASSERT_TRUE(t.forms.isLoaded<Terminar>());
    EXPECT_TRUE(t.forms.find<Terminar>()->isVisible());
    // Opened again, it rebuilds the same grid and chart.
    EXPECT_EQ(shownSummary()->MSChart1->data().rows(), 5);
}

TEST_F(ResultsWindows, SummaryStaysOpenWhileItsOwnMessageBoxIsUp) {
    simulatedCourse();
    Form10* f = shownSummary();
    bool answered = false;
    // The message box below blocks until it is answered, so the answer has to come from a timer
    // that fires inside the box's own event loop. The locals captured by reference are still alive
    // then.
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Waiting with the box still up gives the summary time to react to losing the
            // activation. Accepting at once could hide a wrong closing.
            settle();
            answered = true;
            box->accept();
        }
    });
    QMessageBox::information(f, "Talvek", "...");
    settle();
    // Without this check the test would also pass if the timer had found no message box and the
    // wait had never taken place.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(t.forms.isLoaded<Form10>());
}

TEST_F(ResultsWindows, TreeChartsCopyThePanelAndChartTheStandTable) {
    standTableWindow(standTable({{10, "120", "0.00", "0.00", "0.35"},
                                 {15, "340", "3.10", "0.00", "1.02"},
                                 {20, "410", "12.35", "2.20", "1.40"},
                                 {25, "260", "9.80", "11.60", "0.90"},
                                 {30, "90", "3.40", "9.75", "0.31"},
                                 {35, "21", "0.80", "3.10", "0.07"},
                                 {40, "3", "0.10", "0.52", "0.01"}}));
    Form8* f = t.forms.showWithoutOwner<Form8>();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Características do povoamento"));
    EXPECT_EQ(f->txtIdade->text(), "30");
    EXPECT_EQ(f->txtADom->text(), "15.2");
    EXPECT_EQ(f->txtCQualidd->text(), "18");
    EXPECT_EQ(f->txtDmedio->text(), "21.4");
    EXPECT_EQ(f->txtAno->text(), "2010");  // the year typed in the options
    EXPECT_EQ(f->MSChart1->data().rows(), 7);
    // Series and values count from 0: the third class, 20, has 12.35 in the second column that
    // this chart plots.
    EXPECT_EQ(f->MSChart2->data().series[1].values[2], 12.35);
    EXPECT_EQ(f->cmdVoltar->text(), QString::fromUtf8("&Voltar à simulação"));
    savePicture(f, "tree_charts");

    t.printer.accept = false;
    f->cmdImprimir_Click();
    // Cancelling leaves the image count at 0 and the window open; the accepted print that follows
    // brings it to exactly 1.
    EXPECT_EQ(t.printer.windowImages, 0);
    EXPECT_TRUE(t.forms.isLoaded<Form8>());
    t.printer.accept = true;
    f->cmdImprimir_Click();
    EXPECT_EQ(t.printer.windowImages, 1);
}

TEST_F(ResultsWindows, TreeChartsGoBackToTheStandTableHoweverTheyClose) {
    Form5* opener = standTableWindow(standTableFromTo(10, 30));
    t.forms.showWithoutOwner<Form8>()->cmdVoltar_Click();
    EXPECT_FALSE(t.forms.isLoaded<Form8>());
    EXPECT_TRUE(opener->isVisible());
    // The stand table was only loaded, never shown, before the chart closed. Coming back must both
    // show it and give it the program's owner window.
    EXPECT_EQ(opener->parentWidget(), t.forms.owner());

    Form8* f = t.forms.showWithoutOwner<Form8>();
    // The chart must be active before the opener is activated, or there would be no loss of
    // activation to close it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    opener->activateWindow();  // clicking the opener
    ASSERT_TRUE(QTest::qWaitForWindowActive(opener));
    settle();
    EXPECT_FALSE(t.forms.isLoaded<Form8>());
    EXPECT_TRUE(opener->isVisible());
}

TEST_F(ResultsWindows, ThinningChartPutsBothTablesOnOneClassAxis) {
    standTableWindow(
        standTable({{10, "60"}, {15, "310"}, {20, "420"}, {25, "270"}, {30, "95"}, {35, "22"}, {40, "4"}}));
    // Class 10 is missing here but present in the table before thinning, so the two grids differ
    // in length and cannot be matched by row number.
    afterThinningWindow(standTable({{15, "120"}, {20, "300"}, {25, "250"}, {30, "93"}, {35, "22"}, {40, "4"}}));
    Form9* f = t.forms.showWithOwner<Form9>();
    EXPECT_EQ(f->txtDmedio->text(), "19.8");
    EXPECT_EQ(f->txtAno->text(), "2010");
    EXPECT_EQ(f->lblCDesbaste->text(), QString::fromUtf8("Desbaste por baixo - AB residual 60 %"));
    const ChartData& d = f->MSChart1->data();
    EXPECT_EQ(d.rows(), 7);
    // The axis runs over the classes 10 to 40, seven rows. Class 10 has no value after thinning,
    // which is kept apart from a zero, and the 120 trees of class 15 stand at index 1 and not at
    // 0.
    EXPECT_FALSE(d.series[1].values[0].has_value());
    EXPECT_EQ(d.series[1].values[1], 120);
    savePicture(f, "thinning_chart");

    t.printer.accept = true;
    f->cmdImprimir_Click();
    EXPECT_EQ(t.printer.windowImages, 1);
}

TEST_F(ResultsWindows, ThinningChartGoesBackToTheAfterThinningWindow) {
    // Both tables are prepared, because the chart sets the stand before thinning beside the stand
    // after it.
    standTableWindow(standTableFromTo(10, 30));
    form7* opener = afterThinningWindow(standTableFromTo(15, 30));
    t.forms.showWithOwner<Form9>()->cmdVoltar_Click();
    EXPECT_FALSE(t.forms.isLoaded<Form9>());
    EXPECT_TRUE(opener->isVisible());
    EXPECT_EQ(opener->parentWidget(), t.forms.owner());  // shown last by the unload handler, with owner
}

}  // namespace
}  // namespace talvek

namespace talvek {
namespace {

// A projection from the after-thinning window closes it while its chart may still be open: the
// chart then closes without loading the after-thinning window afresh from a stand that is gone.
TEST_F(ResultsWindows, ThinningChartDoesNotBringBackAnAfterThinningWindowThatWasClosed) {
    t.forms.get<Form5>();
    form7* opener = t.forms.showWithOwner<form7>();
    t.forms.showWithOwner<Form9>();
    // The chart has to take the activation first, since losing it during the projection is what
    // makes it close.
    settle();
    opener->cmdProjectar_Click();  // closes form7, projects, reopens Form5: the chart loses the focus
    settle();
    EXPECT_FALSE(t.forms.isLoaded<Form9>());
    EXPECT_FALSE(t.forms.isLoaded<form7>());
    EXPECT_TRUE(t.forms.isLoaded<Form5>());
    // Loading the after-thinning window without a pending thinning could also show up as an error
    // box or an ended program, so both are ruled out besides the window itself.
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(t.end.count, 0);
}

}  // namespace
}  // namespace talvek

namespace talvek {
namespace {

// Going back from the chart after the after-thinning window was left ("Voltar a definir
// desbaste") must not load it afresh from the thinning that was just discarded.
TEST_F(ResultsWindows, ThinningChartsBackButtonDoesNotReloadADiscardedThinning) {
    t.forms.get<Form5>();
    form7* opener = t.forms.showWithOwner<form7>();
    Form9* chart = t.forms.showWithOwner<Form9>();
    opener->cmdReDesbastar_Click();  // closes form7 and clears the pending thinning
    // The events are not run between the two handlers. Letting them run could close the chart on a
    // change of activation and leave this pointer without a window.
    chart->cmdVoltar_Click();
    settle();
    EXPECT_FALSE(t.forms.isLoaded<form7>());
    EXPECT_FALSE(t.forms.isLoaded<Form9>());
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(t.end.count, 0);
}

}  // namespace
}  // namespace talvek

namespace talvek {
namespace {

// "Terminar Simulação" on the after-thinning window records the thinning and hides it, with
// the stand-table window already hidden by the thinning. However a results window still open
// then closes, neither comes back, so nothing can record the thinning a second time.
enum class Way { Back, CloseBox, AnotherWindowActive };
// The order matters: caseName uses the enumerators of both types as indexes into its lists of
// names.
enum class Results { TreeCharts, ThinningChart, Summary };

using LeftOpen = std::tuple<Results, Way>;

// Each combination of a results window and a way of leaving it runs as a test of its own with a
// fresh course, 3 x 3 = 9 cases.
class ResultsLeftOpenAtTheEnd : public ::testing::TestWithParam<LeftOpen> {
protected:
    // The results window, opened and active, and the simulation ended with it still open.
    QWidget* endWithResultsOpen() {
        course.start();
        // Each results window is opened at the point where its button can be reached: the tree
        // charts before the thinning, the thinning chart after it, and the summary only once the
        // end window exists.
        if (kind() == Results::TreeCharts) open(course.forms.find<Form5>()->cmdVGraficos);
        form7* after = course.thin(true, QStringLiteral("30"));
        if (kind() == Results::ThinningChart) open(after->cmdVGrafico);
        after->cmdTerminar_Click();
        if (kind() == Results::Summary) open(course.forms.find<Terminar>()->cmdGrafSim);
        return results();
    }

    void leave(QWidget* results) {
        switch (std::get<Way>(GetParam())) {
        // The three windows share no type that declares the button, so it is found by its object
        // name, which must be the same in all of them.
        case Way::Back: results->findChild<QPushButton*>("cmdVoltar")->click(); break;
        case Way::CloseBox: results->close(); break;
        // The options dialog serves only as another window of the program that takes the
        // activation. The wait makes sure that it has done so before the events are settled.
        case Way::AnotherWindowActive: EXPECT_TRUE(QTest::qWaitForWindowActive(course.forms.showWithOwner<Form1>()));
        }
        settle();
    }

    testing::Course course;

private:
    Results kind() const { return std::get<Results>(GetParam()); }
    // Looks the window up afresh on each call and gives null when it is not open.
    QWidget* results() const {
        switch (kind()) {
        case Results::TreeCharts: return course.forms.find<Form8>();
        case Results::ThinningChart: return course.forms.find<Form9>();
        case Results::Summary: return course.forms.find<Form10>();
        }
        // The switch returns for every enumerator; this line covers a value outside them.
        return nullptr;
    }
    // Active, so that another window's activation closes it.
    void open(QPushButton* opens) {
        opens->click();
        // A failed ASSERT leaves only this function, and the caller carries on. The test therefore
        // checks the returned window for null again.
        ASSERT_NE(results(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(results()));
    }
};

std::string caseName(const ::testing::TestParamInfo<LeftOpen>& p) {
    const char* results[] = {"TreeCharts", "ThinningChart", "Summary"};
    const char* ways[] = {"Back", "CloseBox", "AnotherWindowActive"};
    // For example, Results::Summary is 2 and Way::CloseBox is 1, which gives "Summary_CloseBox".
    // The names must be unique and made of letters, digits and underscores.
    return std::string(results[int(std::get<Results>(p.param))]) + "_" + ways[int(std::get<Way>(p.param))];
}

TEST_P(ResultsLeftOpenAtTheEnd, BringsBackNoWindowTheEndHid) {
    QWidget* results = endWithResultsOpen();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->isVisible());
    // Taken after the simulation has ended, so the report already holds the thinning. Any byte
    // added while the window closes shows up in the comparison below.
    const QByteArray report = course.report();
    leave(results);
    // The two earlier windows are hidden and not closed, so they are still found here and only
    // their visibility is tested.
    EXPECT_FALSE(course.forms.find<form7>()->isVisible());
    EXPECT_FALSE(course.forms.find<Form5>()->isVisible());
    EXPECT_TRUE(course.forms.find<Terminar>()->isVisible());
    EXPECT_EQ(course.report(), report);
    // Index 0 is the first table and index 1 the thinning. A thinning recorded twice would give 2.
    EXPECT_EQ(course.state.gNTotais, 1);
    EXPECT_TRUE(course.boxes.shown.empty());
}

// Combine pairs each results window with each way out. A new enumerator has to be added here as
// well as to the names in caseName, or it is not tested.
INSTANTIATE_TEST_SUITE_P(EveryWay, ResultsLeftOpenAtTheEnd,
                         ::testing::Combine(::testing::Values(Results::TreeCharts, Results::ThinningChart,
                                                              Results::Summary),
                                            ::testing::Values(Way::Back, Way::CloseBox, Way::AnotherWindowActive)),
                         caseName);

}  // namespace
}  // namespace talvek
