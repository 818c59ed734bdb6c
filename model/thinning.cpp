#include "model/thinning.h"

#include "model/internal.h"
#include "model/weibull.h"

namespace talvek {

using namespace detail;

void ROW(double a, double b, double c, double ts, double ba, double p, double& bar, double& ar, double& br, double& cr,
         double& tsr) {
    ar = a;
    br = b;
    cr = c;
    bar = finite(ba * (1.0 - p));
    tsr = finite(ts * (1.0 - p));
}

void SELECT([[maybe_unused]] double age, [[maybe_unused]] double si, double a, double b, double c, double ts, double ba,
            double dmin, int& first, double bar, double& ar, double& br, double& cr, double& tsr) {
    // The 93rd percentile of the stand before the thinning (2.65926 = -ln 0.07).
    const double d95 = finite(a + b * power(2.65926, quotient(1.0, c)));  ///< cm
    const double removed = 1.0 - quotient(bar, ba);                       ///< fraction of basal area taken
    double d95r = 0;                                                      ///< cm
    double dminr = 0;                                                     ///< cm
    double trees = 0;                                                     ///< trees/ha
    if (first == 1) {
        d95r = 1.00076 * d95 + 0.121887;
        dminr = 1.04701 * dmin + 0.438034;
        trees = finite(ts * power(1.0 - power(removed, 0.896268), 0.8828568));
    } else {
        d95r = 0.981559 * d95 + 1.22143;
        dminr = 1.07904 * dmin + 0.684456;
        trees = finite(ts * power(1.0 - power(removed, 0.715054), 0.820574));
    }
    // Taking the small trees never lowers these diameters.
    if (!(d95r > d95)) d95r = d95;
    if (!(dminr > dmin)) dminr = dmin;
    double loc = locationFromMinimum(dminr);  ///< cm
    if (loc < a) loc = a;

    // A rejected fit is retried with a percentile 0.1 cm lower: a narrower upper tail.
    const ShapeFit fit = fitWithRetries(bar, trees, loc, d95r, CHECKP, a, b, c, ts, [&] { d95r -= 0.1; });
    ar = loc;
    br = fit.scale;
    cr = fit.shape;
    tsr = trees;
    first = 0;
}

void CHECKP(double a, double b, double c, double ts, double ar, double br, double cr, double tsr, int& ok) {
    // Rejected where the trees per hectare and cm after the thinning exceed those before.
    const bool accepted = walkGrid(ar, [&](double x) {
        const double before = ts * WPDF(a, b, c, x);  ///< trees/ha per cm
        const double after = tsr * WPDF(ar, br, cr, x);
        return after > before;
    });
    ok = accepted ? 1 : 0;
}

}  // namespace talvek
