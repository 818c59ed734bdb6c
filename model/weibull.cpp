#include "model/weibull.h"

#include <cmath>

#include "model/internal.h"

namespace talvek {

using namespace detail;

namespace {

constexpr double kLn20 = 2.99573;  ///< -ln 0.05: D95 = a + b * kLn20^(1/c)

double scaled(double a, double b, double x) { return quotient(x - a, b); }

}  // namespace

double GAMMA(double x) {
    if (!(x > 0.0)) throw ModelRangeStop{kStopOutOfRangeBlank, kTitleResultsInconsistent};
    double s = 0.0;
    double z = x;
    // Shift up to 20, where the series is accurate.
    while (z < 20.0) {
        s += ln(z);
        z += 1.0;
    }
    double lg = (z - 0.5) * ln(z) - z + 1.0 / (12.0 * z) - 1.0 / (360.0 * std::pow(z, 3)) +
                1.0 / (1260.0 * std::pow(z, 5)) - 1.0 / (1680.0 * std::pow(z, 7)) + 1.0 / (1188.0 * std::pow(z, 9)) -
                691.0 / (360360.0 * std::pow(z, 11)) + 1.0 / (156.0 * std::pow(z, 13));
    lg += 0.918938533204673;
    return expo(lg - s);
}

double DQF(double a, double b, double c) {
    return root(a * a + 2.0 * a * b * GAMMA(1.0 + quotient(1.0, c)) + b * b * GAMMA(1.0 + quotient(2.0, c)));
}

double WCDF(double a, double b, double c, double x) { return 1.0 - expo(-power(scaled(a, b, x), c)); }

double WPDF(double a, double b, double c, double x) {
    double u = scaled(a, b, x);
    return finite(quotient(c, b) * power(u, c - 1.0) * expo(-power(u, c)));
}

double FBA(double a, double b, double c, double ts, double x) {
    double u = scaled(a, b, x);
    // At the location the density is infinite (c < 1) or jumps (c = 1).
    if (u == 0.0 && c - 1.0 <= 0.0) throw ModelRangeStop{kStopOutOfRangeBlank, kTitleResultsInconsistent};
    return finite(ts * kTreeArea * power(x, 2) * quotient(c, b) * power(u, c - 1.0) * expo(-power(u, c)));
}

void BADAP(double lo, double hi, double ts, double a, double b, double c, double& result) {
    // Composite Simpson with 10 panels; midpoints and inner nodes in step order.
    double h = (hi - lo) / 10.0;
    double mid = FBA(a, b, c, ts, lo + h / 2.0);
    double inner = 0.0;
    for (int i = 1; i <= 9; ++i) {
        inner += FBA(a, b, c, ts, lo + i * h);
        mid += FBA(a, b, c, ts, lo + i * h + h / 2.0);
    }
    double fl = FBA(a, b, c, ts, lo);
    double fu = FBA(a, b, c, ts, hi);
    result = finite(h / 6.0 * (fl + 4.0 * mid + 2.0 * inner + fu));
}

double FCC(double A, double B, double C, double c) {
    double inv = quotient(1.0, c);
    double twice = quotient(2.0, c);
    return finite(A * GAMMA(1.0 + inv) / power(kLn20, inv) + B * GAMMA(1.0 + twice) / power(kLn20, twice) + C);
}

void CFIND(double ba, double ts, double a, double d95, double& c) {
    // FCC is the squared quadratic mean diameter of the Weibull stand with D95 at its
    // 95th percentile, minus the one that ba and ts imply; bisect for its root.
    double A = 2.0 * a * (d95 - a);
    double B = (d95 - a) * (d95 - a);
    // Kept as ts * 0.78539 / 10000: ts * kTreeArea rounds otherwise, and the fits follow the bits.
    double C = a * a - quotient(ba, ts * 0.78539 / 10000);
    double lo = 0.75;
    double hi = 30.0;
    for (int i = 0; i < 50; ++i) {
        double m = (hi + lo) / 2.0;
        if (FCC(A, B, C, lo) * FCC(A, B, C, m) > 0.0) lo = m;
        else hi = m;
        if (std::fabs(lo - hi) < 0.01) break;
    }
    c = (hi + lo) / 2.0;
}

double scaleForPercentile(double a, double d95, double c) { return quotient(d95 - a, power(kLn20, quotient(1.0, c))); }

ShapeFit fitToPercentile(double ba, double ts, double a, double d95) {
    ShapeFit fit;
    CFIND(ba, ts, a, d95, fit.shape);
    fit.scale = scaleForPercentile(a, d95, fit.shape);
    return fit;
}

double locationFromMinimum(double dmin) { return 0.9 * dmin; }

}  // namespace talvek
