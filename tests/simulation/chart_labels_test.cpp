// The charts' category labels at the windows' opening size, for the most points and the
// widest classes a simulation can give, and the printed summary picture.
#include "app/options_dialog.h"
#include "shell/qt_printing.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/summary_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/tree_charts_window.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/results_session.h"
#include "tests/support/test_session.h"
#include "tests/support/window_pictures.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace talvek {
namespace {

using testing::renderWindow;

// The two Qt text items have no common base class that gives their text, so each type is tried in
// turn. Other items give an empty string, which the caller skips.
QString drawnText(const QGraphicsItem* item) {
    if (auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) return t->toPlainText();
    if (auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) return t->text();
    return {};
}

/// Every category label is drawn whole, once, under the plot area and apart from its
/// neighbours; no text of the chart is cut short or by the chart's edge.
void expectReadableCategories(ChartView* v, const char* what) {
    SCOPED_TRACE(what);
    // plotArea() and rect() are in the chart's own coordinates but are compared with scene
    // rectangles below. That holds as long as the chart sits unmoved at the scene's origin.
    const QRectF plot = v->chart()->plotArea();
    const QRectF inside = v->chart()->rect();
    std::map<QString, std::vector<QRectF>> below;
    for (QGraphicsItem* item : v->scene()->items()) {
        if (!item->isVisible()) continue;
        const QString text = drawnText(item);
        if (text.isEmpty()) continue;
        const QRectF r = item->sceneBoundingRect();
        // A shortened text can end in three points or in the single character U+2026, so both are
        // looked for.
        EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))) << text.toStdString();
        EXPECT_TRUE(inside.contains(r)) << text.toStdString() << " is cut by the chart's edge";
        // Only text that starts at or under the plot's lower edge can be a category label, which
        // leaves out the value axis beside the plot. Other text down there may be collected too,
        // but is never looked up unless it equals a label.
        if (r.top() >= plot.bottom()) below[text.trimmed()].push_back(r);
    }
    const QStringList& categories = v->data().categories;
    QRectF previous;
    for (const QString& label : categories) {
        // operator[] adds an empty entry for a label that was not drawn, so its size is 0 and the
        // assertion fails. A size of 2 means the label was drawn twice.
        const auto& found = below[label.trimmed()];
        ASSERT_EQ(found.size(), 1u) << "label" << label.toStdString();
        const QRectF r = found[0];
        // previous starts as a null rectangle with its right edge at 0, so the first label passes
        // when it starts at 0 or further right. The check relies on the categories running from
        // left to right.
        EXPECT_GE(r.left(), previous.right()) << label.toStdString() << " runs into the label before it";
        previous = r;
    }
}

/// The window as the user sees it, its layout settled.
template <class Window> Window* shown(Window* w) {
    // Exposure only means that the window system shows the window; layout events may still be
    // queued, so they are processed before the window is handed back.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    return w;
}

class ChartLabels : public testing::ResultsSession {
protected:
    /// The record table full: 34 states five years apart, up to an age of 175.
    void fullRecordTable() {
        // i ends at 33, so the last record has the year 2010 + 165 = 2175 and the age 10 + 165 =
        // 175.
        for (int i = 0; i < 34; ++i) testing::recordRow(t.state, i, 2010.0 + 5 * i, 10.0 + 5 * i, "AD", "150.20");
    }
};

TEST_F(ChartLabels, SummaryLabelsEveryAgeOfAFullRecordTable) {
    fullRecordTable();
    Form10* f = t.forms.showWithOwner<Form10>();
    renderWindow(f, "summary_34_points");
    // Checked first because the label check takes its list from the chart's own data and would
    // also pass if records were missing there.
    ASSERT_EQ(f->MSChart1->data().rows(), 34);
    expectReadableCategories(f->MSChart1, "34 points");
}

TEST_F(ChartLabels, FewPointsKeepLevelLabels) {
    for (int i = 0; i < 5; ++i) testing::recordRow(t.state, i, 2010.0 + 5 * i, 10.0 + 5 * i, "AD", "150.20");
    Form10* f = t.forms.showWithOwner<Form10>();
    renderWindow(f, "summary_5_points");
    expectReadableCategories(f->MSChart1, "5 points");
    // With few points the labels fit side by side and must not be turned. The null check is
    // asserted because the next line calls through the pointer.
    ASSERT_NE(f->MSChart1->categoryLabels(), nullptr);
    EXPECT_FALSE(f->MSChart1->categoryLabels()->turned());
}

// From 16 classes on, and with classes of three digits, the axis's own labels were cut. The
// last case needs a smaller font as well.
TEST_F(ChartLabels, ClassChartsLabelEveryClassOfManyOrWideClasses) {
    const struct {
        int first, last;
        const char* name;
    } cases[] = {{10, 85, "10_to_85"}, {5, 120, "5_to_120"}, {5, 150, "5_to_150"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The charts draw from the tables of Form5 and form7, so both are filled before the chart
        // windows open. The table after the thinning starts 10 higher, for example 20 to 85
        // against 10 to 85, so Form9 has to label classes that only one of its tables holds.
        t.forms.get<Form5>()->Grelha = testing::standTableFromTo(c.first, c.last);
        t.forms.get<form7>()->Grelha = testing::standTableFromTo(c.first + 10, c.last);
        Form8* trees = t.forms.showWithoutOwner<Form8>();
        renderWindow(trees, (std::string("tree_charts_") + c.name).c_str());
        expectReadableCategories(trees->MSChart1, "trees");
        expectReadableCategories(trees->MSChart2, "volumes");
        trees->close();
        Form9* thinning = t.forms.showWithOwner<Form9>();
        renderWindow(thinning, (std::string("thinning_chart_") + c.name).c_str());
        expectReadableCategories(thinning->MSChart1, "before and after");
        thinning->close();
        // No event loop runs between the cases, so deletions that closing has put off are carried
        // out here. The next case then does not meet windows left from this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartLabels, ClassChartsOfATypicalTableKeepLevelLabels) {
    t.forms.get<Form5>()->Grelha = testing::standTableFromTo(10, 40);
    Form8* trees = t.forms.showWithoutOwner<Form8>();
    renderWindow(trees, "tree_charts_10_to_40");
    expectReadableCategories(trees->MSChart1, "trees");
    ASSERT_NE(trees->MSChart1->categoryLabels(), nullptr);
    EXPECT_FALSE(trees->MSChart1->categoryLabels()->turned());
}

// Looks only at the outermost pixels on the four sides, where a frame would be drawn. An image
// without pixels enters neither loop and gives true, so the caller first checks that there is a
// picture.
bool whiteAround(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 0) != Qt::white || image.pixelColor(x, image.height() - 1) != Qt::white) return false;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(0, y) != Qt::white || image.pixelColor(image.width() - 1, y) != Qt::white) return false;
    return true;
}

TEST_F(ChartLabels, PrintedSummaryPictureHasNoFrame) {
    fullRecordTable();
    Form10* f = shown(t.forms.showWithOwner<Form10>());
    f->cmdImprimir_Click();
    ASSERT_FALSE(t.printer.lastPicture.isNull());
    EXPECT_TRUE(whiteAround(t.printer.lastPicture));
}

// The same page through the real printer into a PDF, rendered where a person can look at it.
TEST_F(ChartLabels, SummaryPrintsToAPdfPage) {
    fullRecordTable();
    QtPrinterService printer;
    AppContext ctx{t.state, t.forms, t.boxes, t.end, printer, t.dialogs, t.links, t.links, t.dir.path()};
    // The forms now use a context and a printer that are local to this test. Both must outlive the
    // windows opened here, which sets the order of the steps after printing.
    t.forms.setContext(&ctx);
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("window_pictures");
    QDir().mkpath(folder);
    const QString pdf = QDir(folder).filePath("summary_printed.pdf");
    // A PDF left by an earlier run would satisfy the check for the file even if nothing were
    // printed now.
    QFile::remove(pdf);
    printer.printToPdfFile(pdf);
    shown(t.forms.showWithOwner<Form10>())->cmdImprimir_Click();
    // nullptr spares no window, and the deletions are carried out while ctx and printer still
    // exist.
    t.forms.closeAllExcept(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Put back before the assertion, since a failing ASSERT returns at once and would leave the
    // forms pointing to a context that is gone.
    t.forms.setContext(&t.ctx);
    ASSERT_TRUE(QFile::exists(pdf));
    // pdftoppm adds ".png" to the output name itself, and -singlefile leaves out the page number.
    // execute() gives a negative value when the tool cannot start or crashes, so that fails the
    // comparison with 0 too.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                             QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                                                             QDir(folder).filePath(QStringLiteral("summary_printed"))}),
              0);
}

}  // namespace
}  // namespace talvek
