// Printing the report through the printer double.
#include "simulation/print_report.h"

#include "tests/support/test_session.h"

#include <gtest/gtest.h>

#include <QFile>

namespace talvek::testing {
namespace {

const QString kGolden = QStringLiteral(TALVEK_TEST_DATA "/golden_course_report.txt");

// The report name is set before the copy, because the session's report path follows gFichSim. The
// printed file is therefore the golden report itself.
struct PrintSession : TestSession {
    PrintSession() {
        state.gFichSim = "Simulacao1.temp";
        QFile::copy(kGolden, ctx.reportPath());
    }
};

TEST(PrintReport, PrintsEveryLineOfTheReportFile) {
    PrintSession session;
    PrintReport(session.ctx, nullptr);
    ASSERT_EQ(session.printer.reports.size(), 1u);
    const QStringList lines = session.printer.reports[0];
    // The 142 lines include the blank ones: the first line is empty and still arrives at the
    // printer as an entry of its own.
    EXPECT_EQ(lines.size(), 142);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Características do povoamento sem desbaste prévio"));
    EXPECT_EQ(lines.back().left(6), QStringLiteral(" Total"));
}

TEST(PrintReport, CancelOrMissingFileEndsSilently) {
    PrintSession session;
    session.printer.accept = false;
    PrintReport(session.ctx, nullptr);
    EXPECT_TRUE(session.printer.reports.empty());
    session.printer.accept = true;  // printing again afterwards works
    PrintReport(session.ctx, nullptr);
    EXPECT_EQ(session.printer.reports.size(), 1u);

    // No file of this name was put in the session, so the count stays at 1 although the printer
    // accepts.
    session.state.gFichSim = "Simulacao9.temp";
    PrintReport(session.ctx, nullptr);
    EXPECT_EQ(session.printer.reports.size(), 1u);
    // The existing report is selected again, so that this last call meets the printer's failure
    // and not a missing file.
    session.printer.fail = true;
    session.state.gFichSim = "Simulacao1.temp";
    PrintReport(session.ctx, nullptr);
    EXPECT_TRUE(session.boxes.shown.empty());
    EXPECT_EQ(session.end.count, 0);
}

}  // namespace
}  // namespace talvek::testing
