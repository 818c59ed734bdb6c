// One whole course through the stand-table windows: its report file byte for byte and its record rows.
#include "tests/support/course.h"

#include "app/end_window.h"
#include "shell/regional.h"

#include <gtest/gtest.h>

#include <QFile>

namespace talvek::testing {
namespace {

QByteArray golden(const char* name) {
    QFile f(QStringLiteral(TALVEK_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

/// Through the real windows: options as proposed but 2001 and without bark; age 15, "Elevada", 1500 planted trees;
/// two projections; a mechanical thinning of 25 % carried on with "Projectar"; a thinning
/// from below to 60 % of the basal area ended with "Terminar Simulação".
struct GoldenCourse : Course {
    GoldenCourse() {
        Form5* table = startThroughWindows();
        table->cmdProjectar_Click();
        table->cmdProjectar_Click();
        thin(true, QStringLiteral("25"))->cmdProjectar_Click();
        flushClosed();
        residual = formatFixed(0.6 * state.gBA.toNumber(), 2);
        thin(false, residual)->cmdTerminar_Click();
    }
    QString residual;
};

TEST(GoldenCourse, ReportFileMatchesByteForByte) {
    GoldenCourse course;
    EXPECT_EQ(course.residual, QStringLiteral("17.87"));
    EXPECT_TRUE(course.boxes.shown.empty());
    EXPECT_EQ(course.report(), golden("golden_course_report.txt"));
    ASSERT_NE(course.forms.find<Terminar>(), nullptr);
    EXPECT_TRUE(course.forms.find<Terminar>()->isVisible());
    EXPECT_FALSE(course.forms.find<form7>()->isVisible());  // hidden, still open
}

TEST(GoldenCourse, RecordsEveryStateWithItsYearAgeAndCode) {
    GoldenCourse course;
    struct Row {
        const char* year;
        double age;
        const char* code;
        std::array<const char*, 7> totals;
    };
    // The "D" rows carry the year and age of the "AD" row before them.
    const std::array<Row, 6> rows{{
        {"2001", 15, "AD", {"967", "14.1", "6.2", "25.86", "20.72", "0.62", "4.52"}},
        {"2006", 20, "AD", {"966", "22.6", "9.0", "47.90", "41.53", "0.63", "5.74"}},
        {"2011", 25, "AD", {"967", "30.6", "10.9", "73.31", "63.87", "3.33", "6.11"}},
        {"2011", 25, "D", {"725", "23.0", "11.1", "56.14", "48.88", "2.57", "4.68"}},
        {"2016", 30, "AD", {"725", "29.8", "12.6", "80.49", "65.71", "10.05", "4.74"}},
        {"2016", 30, "D", {"434", "17.9", "13.2", "50.17", "41.80", "5.43", "2.95"}},
    }};
    EXPECT_EQ(course.state.gNTotais, 5);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = course.state.gTotais[r];
        EXPECT_EQ(cells[0].toText(), rows[r].year) << r;
        EXPECT_EQ(cells[1].toNumber(), rows[r].age) << r;
        EXPECT_EQ(cells[2].toText(), rows[r].code) << r;
        for (int c = 0; c < 7; ++c) EXPECT_EQ(cells[3 + c].toText(), rows[r].totals[c]) << r << "," << c;
        EXPECT_TRUE(cells[10].isEmpty());
    }
    EXPECT_TRUE(course.state.gTotais[0][0].isText());   // the year as typed
    EXPECT_FALSE(course.state.gTotais[1][0].isText());  // a number after the first projection
    EXPECT_TRUE(course.state.gTotais[6][0].isEmpty());
}

}  // namespace
}  // namespace talvek::testing
