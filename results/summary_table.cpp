/*
 * Lays the record rows out as the summary grid, then reads that grid's texts back to chart volume
 * against age. Unlike a stand table, the summary ends with a record, not a Total row, so its last
 * row counts as data.
 */
#include "results/summary_table.h"

#include "model/whole_number.h"
#include "results/stand_table.h"
#include "shell/regional.h"

#include <array>

namespace talvek {

namespace {

constexpr auto kColumns =
    withStandColumns(std::array<GridColumn, kSummaryLeading>{{{"Ano", 450}, {"Idade", 510}, {"Cod", 410}}});
static_assert(standColumnsFollow(kColumns, kSummaryLeading));

constexpr int kTotalVolume = summaryColumn(StandColumn::TotalVolume);

void writeCentred(Grid& g, int row, int col, const QString& text) {
    g.setRow(row);
    g.setCol(col);
    g.setText(text);
    g.setCentred();
}

int wholeAt(const Grid& g, int row, int col) { return toWhole(toNumber(g.text(row, col))); }

/// The chart's rows: one per year, since a thinning's "D" row repeats the year of the stand
/// table before it. Years are compared as whole numbers, so a year that is no number fails.
int volumePointCount(const Grid& summary) {
    // This only sizes the reservation. Years 2000, 2000 and 2005 give 2; a summary without records
    // still gives 1.
    int points = 1;
    for (int r = 1; r <= summary.rows() - 2; ++r)
        if (wholeAt(summary, r, kYear) != wholeAt(summary, r + 1, kYear)) ++points;
    return points;
}

}  // namespace

QString volumeBasisLabel(const SharedValue& gIcasca, const QString& stumpHeightText) {
    return volumeBasisLabel(!gIcasca.equals(0), stumpHeightText);
}

Grid summaryGrid(const SharedState& state) {
    Grid g;
    g.setHeader(kColumns, true);
    g.setRows(1);
    for (int i = 0; i <= kTotalLimit && i < kTotalRows; ++i) {
        const auto& record = state.gTotais[i];
        // Records fill the rows from 0 up, so the first one without a year ends them.
        if (record[kYear].isEmpty()) break;
        g.appendRow();
        for (int c = 0; c < g.cols(); ++c) writeCentred(g, i + 1, c, QString::fromStdString(record[c].toText()));
    }
    return g;
}

ChartData volumeByAgeChart(const Grid& summary) {
    ChartData d;
    d.series = {{QStringLiteral("Volume Principal"), {}},
                {QString::fromUtf8("Volume Principal após Desbaste"), {}},
                {QStringLiteral("Volume Desbastado"), {}}};
    d.categoryAxisTitle = QStringLiteral("Idade (anos)");
    d.valueAxisTitle = QStringLiteral("Volume (m3/ha)");
    d.depthAxisLabelPointSize = 7;
    d.legendVisible = true;
    d.legendAtTop = true;
    d.legendTextAlignment = LegendTextAlignment::Centre;
    d.legendPointSize = 7;

    d.reserveRows(volumePointCount(summary));
    const int last = summary.rows() - 1;
    for (int r = 1; r <= last; ++r) {
        const int age = wholeAt(summary, r, kAge);
        const int before = wholeAt(summary, r, kTotalVolume);
        int after = 0, removed = 0;
        // A thinning is recognised by a second row of the same age, and the extra step skips it.
        // Total volumes of 210 and then 150 give 210, 150 and 60; a row with no partner gets 0 for
        // the last two, not a gap.
        if (r < last && wholeAt(summary, r + 1, kAge) == age) {  // the stand and its thinning
            after = wholeAt(summary, r + 1, kTotalVolume);
            // Both volumes are already whole here, so the values after and removed add up exactly
            // to the one before.
            removed = before - after;
            ++r;
        }
        d.appendRow(QStringLiteral(" ") + formatGeneral(age), {double(before), double(after), double(removed)});
    }
    return d;
}

}  // namespace talvek
