/*
 * Derives live trees, planted trees and basal area from whichever of them is given, then the
 * diameters and a Weibull fit from live trees, height and basal area. Results stay in locals until
 * the whole computation has succeeded, so a failure on the way leaves the arguments untouched; the
 * range check comes after the writes.
 */
#include "model/stand_completion.h"

#include "model/internal.h"
#include "model/weibull.h"

namespace talvek {

using namespace detail;

namespace {

double basalAreaFromTrees(double t, double h, double ts) {
    return finite(0.0009837 * power(h, 2.103402) * power(ts, 0.797707) * expo(quotient(-8.702327, t)));
}

/// Planted trees from live trees: the survival equation solved for its start.
double plantedFromLive(double t, double ts) { return power(ts, quotient(1.0, 1.0 - 0.00400488 * t)); }

}  // namespace

void USTAND(SharedValue& age, [[maybe_unused]] SharedValue& si, SharedValue& hdom, SharedValue& ts, SharedValue& tp,
            SharedValue& ba, SharedValue& dmin, SharedValue& a, SharedValue& b, SharedValue& c) {
    const double t = age.toNumber();   ///< years
    const double h = hdom.toNumber();  ///< m
    double live = 0;                   ///< trees/ha
    double planted = 0;                ///< trees/ha
    double area = 0;                   ///< m2/ha
    const bool plantedGiven = ts.isNull() && ba.isNull();
    if (plantedGiven) {
        planted = tp.toNumber();
        // Survival shrinks the exponent with age: 1000 planted trees at 50 years give
        // 1000^0.799756, about 251 live. plantedFromLive inverts this.
        live = power(planted, 1.0 - 0.00400488 * t);
        area = basalAreaFromTrees(t, h, live);
    } else if (ba.isNull()) {
        live = ts.toNumber();
        area = basalAreaFromTrees(t, h, live);
        planted = plantedFromLive(t, live);
    } else {
        // A given basal area wins over a given tree count.
        area = ba.toNumber();
        live = finite(1324.485 * power(h, -0.382656) * power(area, 0.231516) * expo(quotient(5.407995, t)));
        planted = plantedFromLive(t, live);
    }
    const double dMin = finite(12.302998 * power(h, 1.617991) * power(live, -0.687786));  ///< cm
    const double d95 = finite(2.754927 * power(h, 1.445365) * power(live, -0.161445));    ///< cm
    // Half the minimum diameter here, not the 0.9 of locationFromMinimum that projection and
    // thinning use.
    const double loc = 0.5 * dMin;                                                        ///< cm
    const ShapeFit fit = fitToPercentile(area, live, loc, d95);

    ts = live;
    // A given planted count stays as entered; otherwise the back-calculated one replaces whatever
    // tp held.
    if (!plantedGiven) tp = planted;
    ba = area;
    dmin = dMin;
    a = loc;
    b = fit.scale;
    c = fit.shape;
    if (area > kMaxBasalArea) throw ModelRangeStop{kStopOutOfRange, kTitleResultsInconsistent};
}

}  // namespace talvek
