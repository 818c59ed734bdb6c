// The stand table as data: which classes it shows, its Total row, its panel and its two checks.
#include "results/stand_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvek {
namespace {

// The first two values reach the panel as year and site quality, and the text "0.15" goes into the
// caption over the grid.
const TableSources kSources{QStringLiteral("2001"), 19, QStringLiteral("0.15"), VolumeLimits{0.15, 20, 7}};

// Varies only the Weibull parameters, the number of trees and the bark flag; the other inputs stay
// fixed, so the expected tree counts depend on a, b, c and ts alone.
StandTable tableOf(double a, double b, double c, double ts, int icasca = 0) {
    return buildStandTable(StandInputs{20, 12, ts, 20, a, b, c, icasca}, kSources);
}

// Leaves out the heading row and the Total row. A table without classes has just those two, so the
// result is empty.
std::vector<QString> column(const Grid& g, int c) {
    std::vector<QString> texts;
    for (int r = 1; r < g.rows() - 1; ++r) texts.push_back(g.text(r, c));
    return texts;
}

struct ClassCase {
    const char* what;
    double a, b, c, ts;
    std::vector<QString> centres;
    std::vector<QString> trees;
};

void PrintTo(const ClassCase& k, std::ostream* os) { *os << k.what; }

class StandTableClasses : public ::testing::TestWithParam<ClassCase> {};

// A class needs strictly more than half a tree to get a row. The centres are compared as well as
// the counts, so a skipped class cannot be hidden by its neighbours.
TEST_P(StandTableClasses, ShowsTheClassesHoldingMoreThanHalfATree) {
    const ClassCase& k = GetParam();
    const StandTable t = tableOf(k.a, k.b, k.c, k.ts);
    EXPECT_EQ(column(t.grid, 0), k.centres);
    EXPECT_EQ(column(t.grid, 1), k.trees);
    EXPECT_EQ(t.grid.text(t.grid.rows() - 1, 0), QStringLiteral("Total"));
}

// The counts follow from the Weibull distribution, with class limits 2.5 cm either side of the
// centre. For a12 the first class, 15, takes everything up to 17.5: 1000 x (1 - exp(-((17.5 - 12)
// / 3)^2)) = 965. The first class reaches down to a itself, so trees below its lower limit are not
// lost.
INSTANTIATE_TEST_SUITE_P(Bounds, StandTableClasses,
                         ::testing::Values(
                             // The first centre is the smallest multiple of 5 strictly above a.
                             ClassCase{"a12", 12, 3, 2, 1000, {"15", "20"}, {"965", "35"}},
                             ClassCase{"a10", 10, 3, 2, 1000, {"15", "20"}, {"998", "2"}},
                             ClassCase{"a7_4", 7.4, 3, 2, 1000, {"10", "15"}, {"944", "56"}},
                             // From 145 the first centre is 150 and no other is tried; 144 still tries 150.
                             ClassCase{"a145", 145, 5, 2, 100, {"150"}, {"89"}},
                             ClassCase{"a144", 144, 5, 2, 100, {"145", "150"}, {"39", "56"}},
                             // 0.26 trees in the first class are skipped, 0.83 in the next are shown; the loop goes on.
                             ClassCase{"skipThenShow", 10, 20, 3, 5, {"20", "25", "30", "35"}, {"1", "1", "1", "1"}},
                             // Every tree in the first class: exactly 0.5 is left out, 0.6 is shown as 1.
                             ClassCase{"halfTree", 10, 0.5, 3, 0.5, {}, {}},
                             ClassCase{"moreThanHalf", 10, 0.5, 3, 0.6, {"15"}, {"1"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StandTable, ALocationFarBelowZeroStillEnds) {
    // Steps of 5 cm from -1e17 round back to where they start; classes are counted instead.
    const StandTable t = tableOf(-1e17, 1e17, 1, 1000);
    // Near 1e17 neighbouring doubles are 16 apart, so adding 5 changes nothing and a loop that
    // waits for the centre to reach a limit would never finish. The two rows are the headings and
    // the Total.
    EXPECT_EQ(t.grid.rows(), 2);
}

TEST(StandTable, TotalsAreSumsOfTheUnroundedClassValues) {
    // Four shown classes of 0.83 to 1.36 trees each show "1", yet total 4.37 trees.
    const StandTable t = tableOf(10, 20, 3, 5);
    const int total = t.grid.rows() - 1;
    // Of the 5 trees, 0.26 fall in the skipped class 15 and about 0.37 lie above 37.5 cm. Neither
    // part is in the total, which is 4.37 and shows as 4.
    EXPECT_EQ(t.grid.text(total, 1), QStringLiteral("4"));
    for (int c = 0; c < 8; ++c) {
        EXPECT_TRUE(t.grid.at(total, c).bold);
        EXPECT_TRUE(t.grid.at(total, c).centred);
        EXPECT_TRUE(t.grid.at(1, c).centred);
        EXPECT_FALSE(t.grid.at(1, c).bold);
        EXPECT_FALSE(t.grid.at(0, c).centred);
    }
}

// With no class shown the sums stay at 0, yet the Total row is still written, each text with the
// decimals of its column: none for trees, one for basal area and height, two for volumes.
TEST(StandTable, WithoutAnyClassTheTotalRowShowsZeros) {
    const StandTable t = tableOf(10, 0.5, 3, 0.5);
    ASSERT_EQ(t.grid.rows(), 2);
    const std::vector<QString> total{"Total", "0", "0.0", "0.0", "0.00", "0.00", "0.00", "0.00"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(t.grid.text(1, c), total[c]) << c;
    EXPECT_EQ(t.sumG, 0);
}

// The column order matters beyond this table: the report, the record table and the charts take
// cells by their position.
TEST(StandTable, HeaderTitlesAndWidths) {
    const StandTable t = tableOf(12, 3, 2, 1000);
    const std::vector<QString> titles{"ClasseDAP",      "NArv/ha",          "ABasal(m2/ha)",    "Altura(m)",
                                      "V.Total(m3/ha)", "V.Rolaria(m3/ha)", "V.Madeira(m3/ha)", "V.Lenha(m3/ha)"};
    const std::vector<int> widths{880, 700, 1140, 710, 1150, 1285, 1360, 1250};
    ASSERT_EQ(t.grid.cols(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(t.grid.text(0, c), titles[c]);
        EXPECT_EQ(t.grid.colWidth(c), widths[c]);
    }
}

// The texts do not share one rounding rule. The age 22.5 goes to the even 22, but the height
// 12.25, also an exact tie in binary, goes up to 12.3, where half to even would give 12.2.
TEST(StandTable, PanelTexts) {
    const StandTable t = buildStandTable(StandInputs{22.5, 12.25, 1000, 20, 12.345, 14.8, 2.75, 0}, kSources);
    EXPECT_EQ(t.txtIdade, QStringLiteral("22"));  // half to even
    EXPECT_EQ(t.txtADom, QStringLiteral("12.3"));
    EXPECT_EQ(t.txtAno, QStringLiteral("2001"));
    EXPECT_EQ(t.txtCQualidd, QStringLiteral("19"));
    EXPECT_EQ(t.txtA, QStringLiteral("12.35"));
    EXPECT_EQ(t.txtB, QStringLiteral("14.80"));
    EXPECT_EQ(t.txtC, QStringLiteral("2.75"));
}

// Only 0 means without bark; 7 stands for any other value and gives the same caption as 1.
TEST(StandTable, BarkWordOfTheCaption) {
    EXPECT_EQ(tableOf(12, 3, 2, 1000, 0).lblTGrelha, QStringLiteral("Volumes sem casca, corte a 0.15 m:"));
    EXPECT_EQ(tableOf(12, 3, 2, 1000, 1).lblTGrelha, QStringLiteral("Volumes com casca, corte a 0.15 m:"));
    EXPECT_EQ(tableOf(12, 3, 2, 1000, 7).lblTGrelha, QStringLiteral("Volumes com casca, corte a 0.15 m:"));
}

// The shape alone does not cause the stop: the test with the location far below zero also has a
// shape of 1 and gets its table. Here the location is 10, and building the table ends in an
// exception, so no partial table is returned.
TEST(StandTable, AShapeOfOneStopsAtTheLocation) {
    try {
        tableOf(10, 5, 1, 1000);
        FAIL() << "no stop";
    } catch (const ModelRangeStop& stop) {
        EXPECT_EQ(stop.text, kStopOutOfRangeBlank);
    }
}

// The limit itself is allowed: 45 passes and 45.000001 stops. The stop is an exception that
// carries both the text and the title of the message.
TEST(StandTableChecks, BasalAreaRangeIsExclusiveOf45) {
    struct Case {
        double sumG;
        bool stops;
    };
    for (const Case k : {Case{44.99, false}, Case{45, false}, Case{45.000001, true}, Case{60, true}}) {
        try {
            checkStandRange(k.sumG);
            // Reached only when nothing was thrown, while the handler covers the other outcome, so
            // a missing stop and an unwanted one both fail.
            EXPECT_FALSE(k.stops) << k.sumG;
        } catch (const ModelRangeStop& stop) {
            EXPECT_TRUE(k.stops) << k.sumG;
            EXPECT_EQ(stop.text, "Simulação fora dos limites do modelo! A simulação vai terminar.");
            EXPECT_EQ(stop.title, "Resultados Inconsistentes");
        }
    }
}

// The difference counts in both directions and exactly 1 is still accepted: for a typed 20, sums
// from 19 to 21 pass, while 18.99 and 21.01 stop. The message differs from that of the range
// check, because here the typed data disagree with the computed table.
TEST(StandTableChecks, TypedBasalAreaMayDifferByOne) {
    struct Case {
        double typed, sumG;
        bool stops;
    };
    for (const Case k : {Case{20, 21, false}, Case{20, 19, false}, Case{20, 20.4, false}, Case{20, 21.01, true},
                         Case{20, 18.99, true}}) {
        try {
            checkTypedBasalArea(k.typed, k.sumG);
            EXPECT_FALSE(k.stops) << k.sumG;
        } catch (const ModelRangeStop& stop) {
            EXPECT_TRUE(k.stops) << k.sumG;
            EXPECT_EQ(stop.text,
                      "Os dados introduzidos não permitem a convergência do modelo! A simulação vai terminar.");
            EXPECT_EQ(stop.title, "Dados Inconsistentes");
        }
    }
}

}  // namespace
}  // namespace talvek
