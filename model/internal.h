// Internal to the model library, not part of its interface: arithmetic that fails
// loudly instead of yielding NaN or infinity (division by zero, overflow, a root or
// fractional power of a negative), and the retried Weibull fit.
#pragma once

#include <cmath>

#include "model/shared_state.h"
#include "model/weibull.h"

namespace talvek::detail {

/// m2 of basal area per cm2 of squared diameter: 0.78539 is pi/4 cut to five decimals.
inline constexpr double kTreeArea = 0.78539 / 10000;

/// Any non-finite value is an overflow of the computation.
inline double finite(double x) {
    if (!std::isfinite(x)) throw ComputationFailure("Overflow");
    return x;
}

inline double quotient(double num, double den) {
    if (den == 0.0) throw ComputationFailure("Division by zero");
    return finite(num / den);
}

/// base^exponent: 0 to a negative power divides by zero; a negative base needs a
/// whole exponent.
inline double power(double base, double exponent) {
    if (std::isnan(base) || std::isnan(exponent)) throw ComputationFailure("Invalid procedure call");
    if (base == 0.0 && exponent < 0.0) throw ComputationFailure("Division by zero");
    if (base < 0.0 && std::trunc(exponent) != exponent)
        throw ComputationFailure("Invalid procedure call: fractional power of a negative number");
    return finite(std::pow(base, exponent));
}

inline double root(double x) {
    if (!(x >= 0.0)) throw ComputationFailure("Invalid procedure call: square root of a negative number");
    return finite(std::sqrt(x));
}

/// Underflow to 0 is fine; overflow is not.
inline double expo(double x) { return finite(std::exp(finite(x))); }

inline double ln(double x) {
    if (!(x > 0.0)) throw ComputationFailure("Invalid procedure call: logarithm of a number not above 0");
    return finite(std::log(x));
}

/// Acceptance check of a new fit against the stand before: a, b, c, trees, then the
/// new a, b, c, trees; writes 1 to accept.
using FitCheck = void (*)(double, double, double, double, double, double, double, double, int&);

/// Up to 50 fits to the location and percentile that loc and d95 refer to, each checked
/// against the stand before (a, b, c, n); adjust() moves loc or d95 after each
/// rejection, the last one included, whose fit then stands.
template <class Adjust> ShapeFit fitWithRetries(double ba, double ts, const double& loc, const double& d95,
                                                FitCheck check, double a, double b, double c, double n, Adjust adjust) {
    ShapeFit fit;
    for (int i = 0; i < 50; ++i) {
        fit = fitToPercentile(ba, ts, loc, d95);
        int ok = 0;
        check(a, b, c, n, loc, fit.scale, fit.shape, ts, ok);
        if (ok == 1) return fit;
        adjust();
    }
    return fit;
}

/// The acceptance grid above a new location: 400 steps of 0.2 cm. True once x passes
/// 80 cm; false when rejects(x) holds at a grid point first, or when 400 steps do not
/// pass 80 cm (a location at or below 0).
template <class Rejects> bool walkGrid(double location, Rejects rejects) {
    double x = location;  ///< cm
    for (int i = 0; i < 400; ++i) {
        x += 0.2;
        if (x > 80.0) return true;
        if (rejects(x)) return false;
    }
    return false;
}

}  // namespace talvek::detail
