// Charts by diameter class from the stand-table grids, as data.
#include "results/class_charts.h"
#include "tests/support/results_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace talvek {
namespace {

using testing::ClassRow;
using testing::standTable;
using testing::standTableFromTo;

// Both ends are included, in steps of 5, and each label starts with a blank: 10 to 20 gives " 10",
// " 15" and " 20".
QStringList labelsFromTo(int first, int last) {
    QStringList l;
    for (int c = first; c <= last; c += 5) l << QStringLiteral(" ") + formatGeneral(c);
    return l;
}

// The last value must be the 3 trees of class 40. If the Total row were read as a class, there
// would be an eighth category and its sum would be the last value.
TEST(ResultsClassCharts, SevenClassesGiveSevenCategoriesWithoutTheTotalRow) {
    const Grid table =
        standTable({{10, "120"}, {15, "340"}, {20, "410"}, {25, "260"}, {30, "90"}, {35, "21"}, {40, "3"}});
    const ChartData trees = treesByClassChart(table);
    EXPECT_EQ(trees.categories, labelsFromTo(10, 40));
    ASSERT_EQ(trees.series.size(), 1u);
    EXPECT_EQ(trees.series[0].values.front(), 120);
    EXPECT_EQ(trees.series[0].values.back(), 3);
    EXPECT_FALSE(trees.legendVisible);
    EXPECT_EQ(trees.categoryAxisTitle, "Classe Dap (cm)");
    EXPECT_EQ(trees.valueAxisTitle, QString::fromUtf8("nº de Árvores (nº/ha)"));
    EXPECT_EQ(volumesByClassChart(table).categories, labelsFromTo(10, 40));
}

// The series are not in the order of the grid's columns, which run small wood, timber, firewood.
// Row 20 holds 12.35, 0.00 and 1.04, so the series get 1.04, 12.35 and 0.00 in turn. A volume of
// "0.00" is a value, not an empty point.
TEST(ResultsClassCharts, VolumesAreTheGridTextsInFirewoodSmallWoodTimberOrder) {
    const Grid table = standTable({{20, "300", "12.35", "0.00", "1.04"}, {25, "200", "8.10", "4.55", "0.51"}});
    const ChartData d = volumesByClassChart(table);
    ASSERT_EQ(d.series.size(), 3u);
    EXPECT_EQ(d.series[0].label, "Lenha");
    EXPECT_EQ(d.series[1].label, "Rolaria");
    EXPECT_EQ(d.series[2].label, "Madeira");
    EXPECT_EQ(d.series[0].values, (std::vector<std::optional<double>>{1.04, 0.51}));
    EXPECT_EQ(d.series[1].values, (std::vector<std::optional<double>>{12.35, 8.10}));
    EXPECT_EQ(d.series[2].values, (std::vector<std::optional<double>>{0.00, 4.55}));
    EXPECT_EQ(d.valueAxisTitle, "Volume (m3/ha)");
    EXPECT_TRUE(d.legendVisible);
    EXPECT_TRUE(d.legendAtTop);
    EXPECT_EQ(d.legendTextAlignment, LegendTextAlignment::Right);
    EXPECT_EQ(d.legendPointSize, 8);
}

// The two lists name the classes of the axis that one table lacks; at every other centre that
// table must have a value.
struct AxisCase {
    const char* what;
    Grid before, after;
    int first, last;               ///< the axis, in cm
    std::vector<int> emptyBefore;  ///< centres where a series stays empty
    std::vector<int> emptyAfter;
};

// The axis runs from the lowest to the highest class found in either table. With 10 to 30 before
// and 15 to 40 after it covers 10 to 40, so "before" is empty at 35 and 40, and "after" is empty
// at 10. A table without classes leaves the axis to the other one.
TEST(ResultsClassCharts, CommonClassAxisOfTheThinningChart) {
    const std::vector<AxisCase> cases{
        {"from below leaves 15 to 40 of 10 to 40",
         standTableFromTo(10, 40),
         standTableFromTo(15, 40),
         10,
         40,
         {},
         {10}},
        {"a mechanical thinning keeps every class", standTableFromTo(10, 40), standTableFromTo(10, 40), 10, 40, {}, {}},
        // One table starts lower, the other ends higher: the axis grows so no class is lost.
        {"lower start and higher end", standTableFromTo(10, 30), standTableFromTo(15, 40), 10, 40, {35, 40}, {10}},
        {"after starts lower", standTableFromTo(20, 35), standTableFromTo(15, 25), 15, 35, {15}, {30, 35}},
        // A missing middle class keeps its place; the axis is never shorter than the longer table.
        {"a gap in the table",
         standTable({{10, "5"}, {15, "5"}, {25, "5"}}),
         standTable({{10, "4"}}),
         10,
         25,
         {20},
         {15, 20, 25}},
        {"a table without classes", standTableFromTo(10, 20), standTable({}), 10, 20, {}, {10, 15, 20}},
    };
    for (const AxisCase& c : cases) {
        // The trace adds the case's name to each failure message, since the checks below are
        // shared by all the cases.
        SCOPED_TRACE(c.what);
        const ChartData d = thinningChart(c.before, c.after);
        EXPECT_EQ(d.categories, labelsFromTo(c.first, c.last));
        ASSERT_EQ(d.series.size(), 2u);
        for (int i = 0; i < d.rows(); ++i) {
            // Row i stands for the class i steps of 5 above the first, so row 6 of an axis from 10
            // is class 40.
            const int centre = c.first + 5 * i;
            const auto isIn = [centre](const std::vector<int>& v) {
                return std::find(v.begin(), v.end(), centre) != v.end();
            };
            // Only the presence of a value is compared here; the next test looks at the numbers
            // themselves.
            EXPECT_EQ(d.series[0].values[i].has_value(), !isIn(c.emptyBefore)) << centre;
            EXPECT_EQ(d.series[1].values[i].has_value(), !isIn(c.emptyAfter)) << centre;
        }
    }
}

// The tables start at different classes, so values must be matched by class and not by row: the
// first row after thinning is class 15 and belongs in the second place. Class 10 is then empty,
// not 0.
TEST(ResultsClassCharts, ThinningChartValuesSitUnderTheirOwnClasses) {
    const Grid before = standTable({{10, "50"}, {15, "300"}, {20, "420"}});
    const Grid after = standTable({{15, "180"}, {20, "400"}});
    const ChartData d = thinningChart(before, after);
    EXPECT_EQ(d.series[0].values, (std::vector<std::optional<double>>{50, 300, 420}));
    EXPECT_EQ(d.series[1].values, (std::vector<std::optional<double>>{std::nullopt, 180, 400}));
    EXPECT_EQ(d.series[0].label, "Antes do desbaste");
    EXPECT_EQ(d.series[1].label, QString::fromUtf8("Após o desbaste"));
    EXPECT_EQ(d.valueAxisTitle, QString::fromUtf8("Nº de Árvores (nº/ha)"));
    EXPECT_EQ(d.depthAxisLabelPointSize, 24);
    EXPECT_EQ(d.legendTextAlignment, LegendTextAlignment::Right);
    EXPECT_EQ(d.legendPointSize, 8);
}

}  // namespace
}  // namespace talvek
