#include "model/projection.h"

#include "model/internal.h"
#include "model/site.h"
#include "model/weibull.h"

namespace talvek {

using namespace detail;

void PSTAND(double t1, double g1, double n1, double s, double a1, double b1, double c1, double t2, double& g2,
            double& n2, double& dmin2, double& a2, double& b2, double& c2) {
    // A bare stand would project to a zero basal area and a negative scale.
    if (!(g1 > 0.0)) throw ComputationFailure("Invalid procedure call: basal area not above 0");
    const double h1 = HTDCF(t1, s);  ///< m
    const double ratio = quotient(t1, t2);
    const double r = 1.0 - ratio;
    const double g = power(g1, ratio);
    const double area = finite(g * expo(r * (0.039053 * h1 + 4.178774)));  ///< m2/ha
    g2 = area;
    if (area > kMaxBasalArea) throw ModelRangeStop{kStopOutOfRange, kTitleResultsInconsistent};

    const double dt = t2 - t1;  ///< years
    const double trees = n1;    ///< trees/ha: no mortality
    const double spread = power(quotient(g, n1), 0.5);
    const double d95 = finite(154.155144 * spread * expo(r * (2.919335 - 0.034485 * h1) - 0.009172 * dt));  ///< cm
    const double dMin = finite(44.995291 * spread * expo(r * (0.039053 * h1 - 6.721703) + 0.062039 * dt));  ///< cm
    double loc = locationFromMinimum(dMin);                                                                 ///< cm
    if (loc < a1) loc = a1;  // the location never moves down

    // A rejected fit is retried 0.1 cm higher; after the last rejection that higher
    // location stands with the last fit.
    const ShapeFit fit = fitWithRetries(area, trees, loc, d95, CHECK, a1, b1, c1, n1, [&] { loc += 0.1; });
    n2 = trees;
    dmin2 = dMin;
    a2 = loc;
    b2 = fit.scale;
    c2 = fit.shape;
}

void CHECK([[maybe_unused]] double a1, [[maybe_unused]] double b1, [[maybe_unused]] double c1,
           [[maybe_unused]] double n1, double a2, [[maybe_unused]] double b2, [[maybe_unused]] double c2,
           [[maybe_unused]] double n2, int& ok) {
    // The walk alone: no comparison of the tree counts before and after.
    ok = walkGrid(a2, [](double) { return false; }) ? 1 : 0;
}

}  // namespace talvek
