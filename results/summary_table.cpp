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

/// The ages alone decide the points, yet each year is read as a whole number where it can
/// be compared with the next row's, as counting the points by year does: a year that is no
/// number fails the chart.
void checkWholeYear(const Grid& g, int row) { wholeAt(g, row, kYear); }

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

    const int last = summary.rows() - 1;
    for (int r = 1; r <= last; ++r) {
        if (last > 1) checkWholeYear(summary, r);  // a lone row has no year to compare
        const int age = wholeAt(summary, r, kAge);
        const int before = wholeAt(summary, r, kTotalVolume);
        int after = 0, removed = 0;
        if (r < last && wholeAt(summary, r + 1, kAge) == age) {  // the stand and its thinning
            checkWholeYear(summary, r + 1);
            after = wholeAt(summary, r + 1, kTotalVolume);
            removed = before - after;
            ++r;
        }
        d.appendRow(QStringLiteral(" ") + formatGeneral(age), {double(before), double(after), double(removed)});
    }
    return d;
}

}  // namespace talvek
