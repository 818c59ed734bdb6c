#include "model/taper.h"

#include "model/internal.h"

namespace talvek {

using namespace detail;

namespace {

constexpr double kCylinder = 7.854e-05;  ///< m3 per (cm2 * m): pi/40000

/// Signed volume (m3) of the stem between heights h1 and h2 (m) of the taper
/// b0 + b1 z + b2 z^2 of d(z)^2 / d^2.
double section(double d, double h, double b0, double b1, double b2, double h1, double h2) {
    double z1 = quotient(h1, h);
    double z2 = quotient(h2, h);
    return finite(kCylinder * d * d * h *
                  (b0 * (z2 - z1) + b1 / 2.0 * (z2 * z2 - z1 * z1) + b2 / 3.0 * (z2 * z2 * z2 - z1 * z1 * z1)));
}

/// Volume (m3) of the stem of taper b between the heights lower and upper (m): 0 when the
/// upper lies at or below the lower (a stump at or above the tree's height, a timber top
/// diameter below the small-wood one), never a negative volume.
double stemVolume(double d, double h, double b, double lower, double upper) {
    if (!(upper > lower)) return 0.0;
    return section(d, h, b, -2.0 * b, b, lower, upper);
}

}  // namespace

double CALCA(double d, double h, int bark) {
    if (bark == 0) return finite(3.08022 * power(h, -0.718) * power(d, -0.194) * expo(0.0573 * h + 0.00455 * d));
    return finite(1.008 * expo(quotient(0.94, h) + quotient(3.79, d)));
}

double HTM(double d, double h, double b0, double b1, double b2, double top) {
    // Smaller root of b2 H^2 + b1 h H + h^2 (b0 - top^2/d^2) = 0.
    double hb1 = h * b1;
    double delta = hb1 * hb1 - 4.0 * b2 * (h * h * b0 - h * h * quotient(top * top, d * d));
    // For a tiny top diameter the two terms cancel, and rounding can leave a negative of the
    // order of their last digit where the exact value is 0 or just above.
    if (delta < 0 && -delta <= 1e-12 * hb1 * hb1) delta = 0;
    return quotient(-b1 * h - root(delta), 2.0 * b2);
}

double HTR(double d, double h, double b0, double b1, double b2, double top) { return HTM(d, h, b0, b1, b2, top); }

double HTL(double d, double h, double b0, double b1, double b2, double top) {
    if (top == 0.0) return h;  // the tip
    return HTM(d, h, b0, b1, b2, top);
}

double VM(double d, double h, int bark, const VolumeLimits& limits) {
    double b = CALCA(d, h, bark);
    double hm = HTM(d, h, b, -2.0 * b, b, limits.dmin);
    if (hm < limits.altcorte) return 0.0;  // no timber above the stump
    return stemVolume(d, h, b, limits.altcorte, hm);
}

double VR(double d, double h, double vm, int bark, const VolumeLimits& limits) {
    double b = CALCA(d, h, bark);
    double hr = HTR(d, h, b, -2.0 * b, b, limits.ddesp);
    if (hr < limits.altcorte) return 0.0;
    // Small wood starts where the timber ends, or at the stump for a tree without timber.
    double lower = vm == 0.0 ? limits.altcorte : HTM(d, h, b, -2.0 * b, b, limits.dmin);
    return stemVolume(d, h, b, lower, hr);
}

double VL(double d, double h, [[maybe_unused]] double unused, int bark, const VolumeLimits& limits) {
    double b = CALCA(d, h, bark);
    double ht = HTL(d, h, b, -2.0 * b, b, 0.0);
    return stemVolume(d, h, b, limits.altcorte, ht);
}

}  // namespace talvek
