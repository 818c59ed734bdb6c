// The summary's grid of the record table and its chart of volume by age, as data.
#include "results/summary_table.h"
#include "tests/support/results_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace talvek {
namespace {

using testing::recordRow;

struct Point {
    QString label;
    double before, after, removed;
};

// An empty value becomes -1, which no expected point uses, so a series left empty cannot pass for
// one that holds 0. The chart must have its three series, as they are indexed without a check.
std::vector<Point> pointsOf(const ChartData& d) {
    std::vector<Point> out;
    for (int r = 0; r < d.rows(); ++r)
        out.push_back({d.categories[r], d.series[0].values[r].value_or(-1), d.series[1].values[r].value_or(-1),
                       d.series[2].values[r].value_or(-1)});
    return out;
}

// Takes the records through both steps, first the grid and then the chart built from its texts.
// The volumes are whole numbers by then, so exact comparison of doubles is sound.
void expectPoints(const SharedState& s, const std::vector<Point>& expected) {
    const Grid grid = summaryGrid(s);
    const ChartData chart = volumeByAgeChart(grid);
    const auto got = pointsOf(chart);
    // A wrong size leaves only this helper, not the test that called it; the return keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].label, expected[i].label);
        EXPECT_EQ(got[i].before, expected[i].before);
        EXPECT_EQ(got[i].after, expected[i].after);
        EXPECT_EQ(got[i].removed, expected[i].removed);
    }
}

TEST(ResultsSummary, ThinningPairIsOnePointAndTheNextStandAnother) {
    SharedState s;
    recordRow(s, 0, "2010", 20.0, "AD", "250.40");
    recordRow(s, 1, "2010", 20.0, "D", "180.60");
    recordRow(s, 2, 2015.0, 25.0, "AD", "210.00");
    EXPECT_EQ(summaryGrid(s).rows(), 4);
    // The removed volume is the difference of the two whole numbers, not of the texts.
    expectPoints(s, {{" 20", 250, 181, 69}, {" 25", 210, 0, 0}});
}

// Without a "D" row the volumes after thinning and removed are 0, not empty. The same state then
// grows, so the first stand is checked both as the only record and as one with a successor.
TEST(ResultsSummary, ProjectionsWithoutThinningAndASingleState) {
    SharedState s;
    recordRow(s, 0, "2010", 20.0, "AD", "100.00");
    expectPoints(s, {{" 20", 100, 0, 0}});
    recordRow(s, 1, 2015.0, 25.0, "AD", "120.00");
    recordRow(s, 2, 2020.0, 30.0, "AD", "140.00");
    expectPoints(s, {{" 20", 100, 0, 0}, {" 25", 120, 0, 0}, {" 30", 140, 0, 0}});
}

// Halves such as 100.5 and 22.5 are exact in binary, so they are true ties: 100.50 goes down to
// 100 and 101.50 up to 102, the even neighbour each time. The same rule makes the labels 22 and
// 24.
TEST(ResultsSummary, WholeNumbersRoundHalfToEven) {
    const std::vector<std::tuple<const char*, double, const char*, double>> cases{// V.Total text, whole; age, label
                                                                                  {"100.50", 100, "22.5", 22},
                                                                                  {"101.50", 102, "23.5", 24},
                                                                                  {"99.49", 99, "20", 20}};
    for (const auto& [volume, whole, age, label] : cases) {
        SCOPED_TRACE(volume);
        SharedState s;
        recordRow(s, 0, "2010", SharedValue(std::string(age)), "AD", volume);
        const Grid grid = summaryGrid(s);
        EXPECT_EQ(grid.text(1, 1), age);  // the grid keeps the text
        const ChartData chart = volumeByAgeChart(grid);
        EXPECT_EQ(chart.categories[0], QStringLiteral(" ") + formatGeneral(label));
        EXPECT_EQ(chart.series[0].values[0], whole);
    }
}

// Here the age is stored as a number, whereas the test above stores it as text. Rounding belongs
// to the chart alone: the grid shows 22.5 and only the label becomes 22.
TEST(ResultsSummary, AgeNumberOfTwentyTwoAndAHalfShowsInFullInTheGridAndWholeUnderTheChart) {
    SharedState s;
    recordRow(s, 0, 2010.0, 22.5, "AD", "90.00");
    const Grid grid = summaryGrid(s);
    EXPECT_EQ(grid.text(1, 1), "22.5");
    EXPECT_EQ(grid.text(1, 0), "2010");
    expectPoints(s, {{" 22", 90, 0, 0}});
}

// Row 0 is a stand alone, rows 1 to 32 are 16 pairs and row 33 is an "AD" with no partner, which
// makes 1 + 16 + 1 = 18 points. The last age is 20 + 17 x 5 = 105. Looking for a partner of the
// last row must not run past the end of the grid.
TEST(ResultsSummary, FullTableWhoseLastStandLostItsThinningRowToTheLimit) {
    SharedState s;
    int row = 0, age = 20;
    recordRow(s, row++, "2010", double(age), "AD", "100.00");
    while (row < kTotalLimit - 1) {  // pairs in rows 1..32
        age += 5;
        recordRow(s, row++, double(1990 + age), double(age), "AD", "200.00");
        recordRow(s, row++, double(1990 + age), double(age), "D", "150.00");
    }
    // The last stand gets an age and year of its own; with those of the pair before it, it would
    // not count as a new stand.
    age += 5;
    recordRow(s, row++, double(1990 + age), double(age), "AD", "300.00");  // its "D" was refused
    ASSERT_EQ(row, kTotalLimit);
    const Grid grid = summaryGrid(s);
    EXPECT_EQ(grid.rows(), 1 + kTotalLimit);
    const auto points = pointsOf(volumeByAgeChart(grid));
    ASSERT_EQ(points.size(), 18u);
    EXPECT_EQ(points[1].after, 150);
    EXPECT_EQ(points.back().label, QStringLiteral(" ") + formatGeneral(age));
    EXPECT_EQ(points.back().before, 300);
    EXPECT_EQ(points.back().after, 0);
    EXPECT_EQ(points.back().removed, 0);
}

// Record 2 is never filled, so its year is empty and ends the grid, although record 3 holds data.
// Records must therefore be stored without gaps. The three rows are the heading and records 0 and
// 1.
TEST(ResultsSummary, GridStopsAtTheFirstRecordWithoutYear) {
    SharedState s;
    recordRow(s, 0, "2010", 20.0, "AD");
    recordRow(s, 1, 2015.0, 25.0, "AD");
    recordRow(s, 3, 2025.0, 35.0, "AD");
    const Grid grid = summaryGrid(s);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(2, 0), "2015");
    EXPECT_EQ(grid.text(2, 2), "AD");
    EXPECT_EQ(grid.text(2, 6), "100.00");
    EXPECT_TRUE(grid.at(2, 9).centred);
}

// The heading row exists even without records, and the chart must accept a grid that holds nothing
// else.
TEST(ResultsSummary, EmptyRecordTableGivesTheHeaderAndNoPoint) {
    const Grid grid = summaryGrid(SharedState{});
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(volumeByAgeChart(grid).rows(), 0);
}

// Titles, widths and centring are checked on an empty record table, so they cannot depend on any
// record.
TEST(ResultsSummary, HeaderTitlesAndWidths) {
    const Grid g = summaryGrid(SharedState{});
    const std::vector<std::pair<const char*, int>> columns{{"Ano", 450},
                                                           {"Idade", 510},
                                                           {"Cod", 410},
                                                           {"NArv/ha", 700},
                                                           {"ABasal(m2/ha)", 1140},
                                                           {"Altura(m)", 710},
                                                           {"V.Total(m3/ha)", 1150},
                                                           {"V.Rolaria(m3/ha)", 1285},
                                                           {"V.Madeira(m3/ha)", 1360},
                                                           {"V.Lenha(m3/ha)", 1250}};
    ASSERT_EQ(g.cols(), 10);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(g.text(0, c), columns[c].first);
        EXPECT_EQ(g.colWidth(c), columns[c].second);
        EXPECT_TRUE(g.at(0, c).centred);
    }
}

// The legend settings differ from those of the charts by diameter class, which align the legend
// text to the right at 8 points; this one is centred at 7.
TEST(ResultsSummary, ChartSettings) {
    SharedState s;
    recordRow(s, 0, "2010", 20.0, "AD");
    const ChartData d = volumeByAgeChart(summaryGrid(s));
    ASSERT_EQ(d.series.size(), 3u);
    EXPECT_EQ(d.series[0].label, "Volume Principal");
    EXPECT_EQ(d.series[1].label, QString::fromUtf8("Volume Principal após Desbaste"));
    EXPECT_EQ(d.series[2].label, "Volume Desbastado");
    EXPECT_EQ(d.categoryAxisTitle, "Idade (anos)");
    EXPECT_EQ(d.valueAxisTitle, "Volume (m3/ha)");
    EXPECT_TRUE(d.legendVisible);
    EXPECT_TRUE(d.legendAtTop);
    EXPECT_EQ(d.legendTextAlignment, LegendTextAlignment::Centre);
    EXPECT_EQ(d.legendPointSize, 7);
    EXPECT_EQ(d.depthAxisLabelPointSize, 7);
}

// The "sem casca" wording appears only where the bark value equals 0. Whatever fails that
// comparison gets "com casca", be it 1, 2 or null. The cutting height is copied as the text
// stands, so "-1" is neither replaced nor reformatted.
TEST(ResultsSummary, VolumeBasisLabelFollowsBarkAndTheBoxText) {
    const std::vector<std::tuple<SharedValue, QString, QString>> cases{
        {SharedValue::whole(0), "0.15", "Volumes sem casca, corte a 0.15 m:"},
        {SharedValue::whole(1), "0.15", "Volumes com casca, corte a 0.15 m:"},
        {SharedValue::whole(2), "0.2", "Volumes com casca, corte a 0.2 m:"},
        {SharedValue(), "0.15", "Volumes sem casca, corte a 0.15 m:"},        // empty counts as 0
        {SharedValue::null(), "0.15", "Volumes com casca, corte a 0.15 m:"},  // a comparison with null is false
        {SharedValue::whole(0), "-1", "Volumes sem casca, corte a -1 m:"},    // the box text, whatever was stored
    };
    for (const auto& [bark, box, label] : cases) EXPECT_EQ(volumeBasisLabel(bark, box), label);
}

// Both records hold the same text, so comparing texts would find the years equal and raise
// nothing. The failure shows that the years are compared as numbers.
TEST(ResultsSummary, AYearThatIsNoNumberFailsTheComputation) {
    SharedState s;
    recordRow(s, 0, "dois mil", 20.0, "AD");
    recordRow(s, 1, "dois mil", 25.0, "AD");
    EXPECT_THROW(volumeByAgeChart(summaryGrid(s)), ComputationFailure);
}

// Every year is read once a record has another beside it, the last one after a thinning pair
// too; a lone record's year is compared with none and never read.
TEST(ResultsSummary, TheYearsReadAreThoseOfRecordsWithANeighbour) {
    // The unreadable year stands in the last record, whose only neighbour is the "D" row of a
    // finished pair. Treating the last record separately after a pair would skip that comparison
    // and the failure with it.
    SharedState afterPair;
    recordRow(afterPair, 0, "2010", 20.0, "AD");
    recordRow(afterPair, 1, "2010", 20.0, "D");
    recordRow(afterPair, 2, "dois mil", 25.0, "AD");
    EXPECT_THROW(volumeByAgeChart(summaryGrid(afterPair)), ComputationFailure);
    SharedState lone;
    recordRow(lone, 0, "dois mil", 20.0, "AD", "90.00");
    // With one record the chart is built from age and volume alone, so the point is complete
    // although the year cannot be read as a number.
    expectPoints(lone, {{" 20", 90, 0, 0}});
}

}  // namespace
}  // namespace talvek
