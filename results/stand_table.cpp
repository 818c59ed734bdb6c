#include "results/stand_table.h"

#include "model/site.h"
#include "model/weibull.h"
#include "model/whole_number.h"
#include "shell/regional.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvek {

namespace {

constexpr auto kColumns = withStandColumns(std::array<GridColumn, kStandTableLeading>{{{"ClasseDAP", 880}}});
static_assert(standColumnsFollow(kColumns, kStandTableLeading));

constexpr double kFirstClassReach = 2.49999;  ///< cm above the first centre
constexpr double kHalfClass = 2.5;            ///< cm
constexpr double kMinTrees = 0.5;             ///< trees/ha a class must exceed

/// Running sums of the unrounded class values.
struct Sums {
    double n = 0;   ///< trees/ha
    double g = 0;   ///< m2/ha
    double nh = 0;  ///< trees/ha * m
    double vm = 0;  ///< m3/ha
    double vr = 0;
    double vt = 0;
};

/// One row's values, per hectare: a class's, or the totals.
struct RowValues {
    double n;   ///< trees/ha
    double g;   ///< m2/ha
    double h;   ///< m
    double vt;  ///< m3/ha
    double vr;  ///< m3/ha
    double vm;  ///< m3/ha
};

void writeRow(Grid& grid, const QString& first, const RowValues& v, bool bold) {
    std::array<QString, kColumns.size()> texts;
    texts[kCentre] = first;
    texts[standTableColumn(StandColumn::Trees)] = formatFixed(v.n, 0);
    texts[standTableColumn(StandColumn::BasalArea)] = formatFixed(v.g, 1);
    texts[standTableColumn(StandColumn::Height)] = formatFixed(v.h, 1);
    texts[standTableColumn(StandColumn::TotalVolume)] = formatFixed(v.vt, 2);
    texts[standTableColumn(StandColumn::SmallWood)] = formatFixed(v.vr, 2);
    texts[standTableColumn(StandColumn::Timber)] = formatFixed(v.vm, 2);
    texts[standTableColumn(StandColumn::Firewood)] = formatFixed(v.vt - (v.vm + v.vr), 2);  // the rest of the total
    grid.appendRow();
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setCol(c);
        if (bold) grid.setBold();
        grid.setCentred();
        grid.setText(texts[c]);
    }
}

/// One class row for centre d holding n trees between lo and hi.
void addClass(Grid& grid, Sums& sums, const StandInputs& s, const VolumeLimits& limits, double d, double n, double lo,
              double hi) {
    double g = 0;
    BADAP(lo, hi, s.ts, s.a, s.b, s.c, g);
    const double h = HTF(s.sa, s.htdc, s.ba, s.ts, d);
    const double vm = VM(d, h, s.icasca, limits);
    const double vr = VR(d, h, vm, s.icasca, limits);
    const double vt = VL(d, h, vr, s.icasca, limits);
    writeRow(grid, formatFixed(d, 0), {n, g, h, n * vt, n * vr, n * vm}, false);
    sums.n += n;
    sums.g += g;
    sums.nh += n * h;
    sums.vm += n * vm;
    sums.vr += n * vr;
    sums.vt += n * vt;
}

void addClasses(Grid& grid, Sums& sums, const StandInputs& s, const VolumeLimits& limits) {
    const double first = firstClassCentre(s.a);
    if (!std::isfinite(first)) return;  // no class to try
    const double upper = first + kFirstClassReach;
    const double n = s.ts * WCDF(s.a, s.b, s.c, upper);
    if (n > kMinTrees) addClass(grid, sums, s, limits, first, n, s.a, upper);
    // Every class up to the one of 150 cm is tried, whatever the counts before it. Class k
    // is centred on 5k cm; the location is never below 0, the bounds only keep k an int.
    const int last = static_cast<int>(kMaxCentre / 5);
    const int from = static_cast<int>(std::clamp(first / 5, -1.0e6, kMaxCentre / 5));
    for (int k = from + 1; k <= last; ++k) {
        const double d = 5.0 * k;  ///< cm
        const double lo = d - kHalfClass;
        const double hi = d + kHalfClass;
        const double m = s.ts * (WCDF(s.a, s.b, s.c, hi) - WCDF(s.a, s.b, s.c, lo));
        if (m > kMinTrees) addClass(grid, sums, s, limits, d, m, lo, hi);
    }
}

/// With no trees in any class there is no height to weigh: the mean shows 0.0, like the
/// other totals of an empty table.
double meanHeight(const Sums& sums) { return sums.n > 0 ? sums.nh / sums.n : 0.0; }

void addTotal(Grid& grid, const Sums& sums) {
    writeRow(grid, QStringLiteral("Total"), {sums.n, sums.g, meanHeight(sums), sums.vt, sums.vr, sums.vm}, true);
}

QString wholeText(double x) { return formatGeneral(toWhole(x)); }

void fillPanel(StandTable& t, const StandInputs& s, const TableSources& src) {
    t.txtIdade = wholeText(s.sa);
    t.txtADom = formatFixed(s.htdc, 1);
    t.txtAno = src.yearText;
    t.txtCQualidd = wholeText(src.siteIndex);
    t.txtDmedio = formatFixed(DQF(s.a, s.b, s.c), 1);
    t.txtA = formatFixed(s.a, 2);
    t.txtB = formatFixed(s.b, 2);
    t.txtC = formatFixed(s.c, 2);
    t.lblTGrelha = volumeBasisLabel(s.icasca != 0, src.stumpText);
}

}  // namespace

QString volumeBasisLabel(bool withBark, const QString& stumpText) {
    return QStringLiteral("Volumes ") + (withBark ? QStringLiteral("com casca") : QStringLiteral("sem casca")) +
           QStringLiteral(", corte a ") + stumpText + QStringLiteral(" m:");
}

double firstClassCentre(double a) { return 5 * std::floor(a / 5 + 1); }

StandTable buildStandTable(const StandInputs& stand, const TableSources& sources) {
    StandTable t;
    fillPanel(t, stand, sources);
    t.grid.setHeader(kColumns, false);
    t.grid.setRows(1);
    Sums sums;
    addClasses(t.grid, sums, stand, sources.limits);
    t.sumG = sums.g;
    addTotal(t.grid, sums);
    return t;
}

void checkStandRange(double sumG) {
    if (sumG > kMaxBasalArea) throw ModelRangeStop{kStopOutOfRangeBlank, kTitleResultsInconsistent};
}

void checkTypedBasalArea(double typed, double sumG) {
    if (typed - 1 > sumG || typed + 1 < sumG) throw ModelRangeStop{kStopNoConvergenceBlank, kTitleDataInconsistent};
}

}  // namespace talvek
