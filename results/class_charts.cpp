/*
 * Turns the texts of stand-table grids into chart data, one row per 5 cm diameter class. The
 * numbers are parsed back from the shown cells, so the charts carry the table's rounding. The
 * single-table charts take the table's rows as they come, while the thinning chart first lays out
 * a common axis of evenly spaced classes and then puts both tables' tree counts on it.
 */
#include "results/class_charts.h"

#include "model/whole_number.h"
#include "results/stand_table.h"
#include "shell/regional.h"

#include <algorithm>
#include <optional>

namespace talvek {

namespace {

constexpr int kTrees = standTableColumn(StandColumn::Trees);
constexpr int kSmallWood = standTableColumn(StandColumn::SmallWood);
constexpr int kTimber = standTableColumn(StandColumn::Timber);
constexpr int kFirewood = standTableColumn(StandColumn::Firewood);
constexpr int kClassWidth = 5;

// A grid with only its title row gives -1 here, which the max turns into no classes.
int classCount(const Grid& g) { return std::max(0, g.rows() - 2); }
int centreOf(const Grid& g, int row) { return toWhole(toNumber(g.text(row, kCentre))); }
double valueOf(const Grid& g, int row, int col) { return toNumber(g.text(row, col)); }
QString classLabel(int centre) { return QStringLiteral(" ") + formatGeneral(centre); }

ChartData classChart(const QString& valueTitle) {
    ChartData d;
    d.categoryAxisTitle = QStringLiteral("Classe Dap (cm)");
    d.valueAxisTitle = valueTitle;
    return d;
}

void legendTopRight(ChartData& d) {
    d.legendVisible = true;
    d.legendAtTop = true;
    d.legendTextAlignment = LegendTextAlignment::Right;
    d.legendPointSize = 8;
}

// The classes rise down a table, so this is the smaller of the first classes.
std::optional<int> smallestCentre(const Grid& g, std::optional<int> least) {
    for (int r = 1; r <= classCount(g); ++r) least = std::min(least.value_or(centreOf(g, r)), centreOf(g, r));
    return least;
}

// Axis positions of a table's classes, 0-based from the start centre.
int positionOf(int centre, int start) { return (centre - start) / kClassWidth; }

int lastPosition(const Grid& g, int start) {
    int last = -1;
    for (int r = 1; r <= classCount(g); ++r) last = std::max(last, positionOf(centreOf(g, r), start));
    return last;
}

// The rows must already be appended up to the table's last position, as the index into values is
// not checked. Positions without a class keep their gap.
void place(ChartSeries& s, const Grid& g, int start) {
    for (int r = 1; r <= classCount(g); ++r) s.values[positionOf(centreOf(g, r), start)] = valueOf(g, r, kTrees);
}

}  // namespace

ChartData treesByClassChart(const Grid& standTable) {
    ChartData d = classChart(QString::fromUtf8("nº de Árvores (nº/ha)"));
    d.series = {{QString(), {}}};
    for (int r = 1; r <= classCount(standTable); ++r)
        d.appendRow(classLabel(centreOf(standTable, r)), {valueOf(standTable, r, kTrees)});
    return d;
}

ChartData volumesByClassChart(const Grid& standTable) {
    ChartData d = classChart(QStringLiteral("Volume (m3/ha)"));
    // The series order differs from the table's columns and must match the order of the values
    // appended below.
    d.series = {{QStringLiteral("Lenha"), {}}, {QStringLiteral("Rolaria"), {}}, {QStringLiteral("Madeira"), {}}};
    legendTopRight(d);
    for (int r = 1; r <= classCount(standTable); ++r)
        d.appendRow(
            classLabel(centreOf(standTable, r)),
            {valueOf(standTable, r, kFirewood), valueOf(standTable, r, kSmallWood), valueOf(standTable, r, kTimber)});
    return d;
}

ChartData thinningChart(const Grid& before, const Grid& after) {
    ChartData d = classChart(QString::fromUtf8("Nº de Árvores (nº/ha)"));
    d.series = {{QStringLiteral("Antes do desbaste"), {}}, {QString::fromUtf8("Após o desbaste"), {}}};
    d.depthAxisLabelPointSize = 24;
    legendTopRight(d);

    // Empty only when neither table has a class; the chart then keeps its titles and legend but
    // has no rows.
    const std::optional<int> first = smallestCentre(before, smallestCentre(after, std::nullopt));
    if (!first) return d;
    const int start = *first;
    // A table leaves out classes with too few trees, so its class count alone can be too small.
    // With centres 10, 15 and 25 there are three classes, but 25 sits at position (25 - 10) / 5 =
    // 3 and needs four.
    const int positions = std::max(
        {classCount(before), classCount(after), lastPosition(before, start) + 1, lastPosition(after, start) + 1});
    for (int i = 0; i < positions; ++i) d.appendRow(classLabel(start + kClassWidth * i), {});
    place(d.series[0], before, start);
    place(d.series[1], after, start);
    return d;
}

}  // namespace talvek
