/*
 * Computes stand figures from a Weibull diameter distribution with location a, scale b and shape
 * c, and tree volumes from a quadratic stem profile. To fit a stand, CFIND bisects on FCC for the
 * shape, and percentile_scale turns that shape into the scale; DQF, WCDF and BADAP then work from
 * the three parameters. The volume routines take a coefficient from CALCA, solve for the cutting
 * height with HTM and integrate the profile in section. No state is kept between calls, and the
 * only side effect is the error line GAMMA can write.
 */
#include "equations.h"

#include <math.h>
#include <cmath>

#include "fortran_format.h"

namespace talvek_console {

float power(float x, float y) { return ::powf(x, y); }

// Solves WCDF = 0.95 for the scale: at x = percentile, u^c equals kPercentileLog, and
// exp(-2.99573) is about 0.05.
float percentile_scale(float percentile, float a, float c) {
    return (percentile - a) / power(kPercentileLog, 1.0f / c);
}

// Inverse of HTDCF. At age 50 the exponent vanishes (2.694076 / sqrt(50) = 0.380999), so site
// index and dominant height coincide.
float SF(float age, float dominant_height) {
    return dominant_height * power(10.0f, 2.694076f / std::sqrt(age) - 0.380999f);
}

float HTDCF(float age, float site_index) { return site_index * power(10.0f, 0.380999f - 2.694076f / std::sqrt(age)); }

float HTF(float age, float dominant_height, float basal_area, float trees, float diameter) {
    return 1.891036f * power(dominant_height, 0.890695f) * power(basal_area, -0.146749f) * power(trees, 0.07548f) *
           std::exp(2.000723f / age - 11.96184f / diameter);
}

namespace {

/// ln Gamma(z) for z >= 20 by Stirling's series through the z^-13 term.
float stirling(float z) {
    const float z2 = z * z;
    const float z3 = z2 * z;
    const float z5 = z3 * z2;
    const float z7 = z5 * z2;
    const float z9 = z7 * z2;
    const float z11 = z9 * z2;
    const float z13 = z11 * z2;
    return (z - 0.5f) * std::log(z) - z + 1.0f / (12.0f * z) - 1.0f / (360.0f * z3) + 1.0f / (1260.0f * z5) -
           1.0f / (1680.0f * z7) + 1.0f / (1188.0f * z9) - 691.0f / (360360.0f * z11) + 1.0f / (156.0f * z13) +
           0.9189385f;
}

}  // namespace

float GAMMA(float x, std::ostream& file) {
    // Negated so that NaN is refused too.
    if (!(x > 0.0f)) {
        file << "0" << X(10) << "ARGUMENTO DADO A FUNCAO GAMA .LE. ZERO, ARGUMENTO = " << F(x, 15, 8) << '\n';
        return 0.0f;
    }
    float shift = 0.0f;
    float z = x;
    // Stirling's series needs a large argument, so x is raised by whole steps and the logs of the
    // factors passed are taken off again, by Gamma(z + 1) = z Gamma(z). For x = 1.5, 19 steps
    // reach 20.5.
    while (z < 20.0f) {
        shift += std::log(z);
        z += 1.0f;
    }
    return std::exp(stirling(z) - shift);
}

float DQF(float a, float b, float c, std::ostream& file) {
    return std::sqrt(a * a + 2.0f * a * b * GAMMA(1.0f + 1.0f / c, file) + b * b * GAMMA(1.0f + 2.0f / c, file));
}

// x must not lie below a: a negative u to a fractional power is NaN.
float WCDF(float a, float b, float c, float x) {
    const float u = (x - a) / b;
    return 1.0f - std::exp(-power(u, c));
}

float WPDF(float a, float b, float c, float x) {
    const float u = (x - a) / b;
    return (c / b) * power(u, c - 1.0f) * std::exp(-power(u, c));
}

float FBA(float a, float b, float c, float trees, float x) {
    const float u = (x - a) / b;
    return trees * kTreeArea * x * x * (c / b) * power(u, c - 1.0f) * std::exp(-power(u, c));
}

float BADAP(float lower, float upper, float trees, float a, float b, float c) {
    // Ten panels of width h, each also sampled at its middle, make 21 evaluations; panel joints
    // weigh 2 because two panels share them.
    const float h = (upper - lower) / 10.0f;
    float midpoints = FBA(a, b, c, trees, lower + h / 2.0f);
    float inner = 0.0f;
    for (int i = 1; i <= 9; ++i) {
        const float x = lower + static_cast<float>(i) * h;
        inner += FBA(a, b, c, trees, x);
        midpoints += FBA(a, b, c, trees, x + h / 2.0f);
    }
    const float ends_lower = FBA(a, b, c, trees, lower);
    const float ends_upper = FBA(a, b, c, trees, upper);
    return h / 6.0f * (ends_lower + 4.0f * midpoints + 2.0f * inner + ends_upper);
}

// Mean squared diameter minus the one required, with the scale already replaced by
// percentile_scale's formula; zero at the shape sought.
float FCC(float ca, float cb, float cc, float shape, std::ostream& file) {
    return ca * GAMMA(1.0f + 1.0f / shape, file) / power(kPercentileLog, 1.0f / shape) +
           cb * GAMMA(1.0f + 2.0f / shape, file) / power(kPercentileLog, 2.0f / shape) + cc;
}

float CFIND(float basal_area, float trees, float a, float p95, std::ostream& file) {
    const float ca = 2.0f * a * (p95 - a);
    const float cb = (p95 - a) * (p95 - a);
    // As written, trees * 0.78539 / 10000: trees * kTreeArea rounds otherwise, and the shape follows the last bit.
    const float cc = a * a - basal_area / (trees * 0.78539f / 10000.0f);
    float lo = 0.75f;
    float hi = 30.0f;
    for (int step = 0; step < 50; ++step) {
        const float mid = (hi + lo) / 2.0f;
        // The same sign at lo and mid puts the root above mid. Twelve halvings shrink 29.25 to
        // about 0.007 and end the loop. Without a sign change lo keeps climbing and the result
        // lands near 30.
        if (FCC(ca, cb, cc, lo, file) * FCC(ca, cb, cc, mid, file) > 0.0f) lo = mid;
        else hi = mid;
        if (std::fabs(lo - hi) < 0.01f) break;
    }
    return (hi + lo) / 2.0f;
}

float CALCA(float d, float h, int ibark) {
    if (ibark == 0) return 3.08022f * power(h, -0.718f) * power(d, -0.194f) * std::exp(0.0573f * h + 0.00455f * d);
    return 1.008f * std::exp(0.94f / h + 3.79f / d);
}

float HTM(float d, float h, float b0, float b1, float b2, float top) {
    // Sets (top / d)^2 = b0 + b1 z + b2 z^2 with z = height / h, and takes the lower root. For d =
    // 25, h = 20, top = 20 and coefficients 1, -2, 1, delta is 1024 and the height 4 m.
    const float delta = (h * b1) * (h * b1) - 4.0f * b2 * (h * h * b0 - h * h * top * top / (d * d));
    return (-b1 * h - std::sqrt(delta)) / (2.0f * b2);
}

float HTR(float d, float h, float b0, float b1, float b2, float top) { return HTM(d, h, b0, b1, b2, top); }

float HTL(float d, float h, float b0, float b1, float b2, float top) {
    // At the tip the callers' coefficients make delta zero in exact arithmetic; returning h avoids
    // the root of a slightly negative rounded value.
    if (top == 0.0f) return h;
    return HTM(d, h, b0, b1, b2, top);
}

namespace {

/// Stem volume (m3) between two heights of a tree of taper b0 + b1 z + b2 z^2.
float section(float d, float h, float b0, float b1, float b2, float lower, float upper) {
    const float z1 = lower / h;
    const float z2 = upper / h;
    return 7.854e-05f * d * d * h *
           (b0 * (z2 - z1) + b1 / 2.0f * (z2 * z2 - z1 * z1) + b2 / 3.0f * (z2 * z2 * z2 - z1 * z1 * z1));
}

}  // namespace

float VM(float d, float h, int ibark) {
    const float b = CALCA(d, h, ibark);
    const float top = HTM(d, h, b, -2.0f * b, b, kTimberTop);
    // Also catches the negative height HTM gives when the stem is thinner than the timber top
    // throughout.
    if (top < kStump) return 0.0f;
    return section(d, h, b, -2.0f * b, b, kStump, top);
}

float VR(float d, float h, float timber, int ibark) {
    const float b = CALCA(d, h, ibark);
    const float top = HTR(d, h, b, -2.0f * b, b, kSmallWoodTop);
    if (top < kStump) return 0.0f;
    // Small wood starts where timber ends, so the two volumes don't overlap; a tree without timber
    // is counted from the stump.
    const float lower = timber == 0.0f ? kStump : HTM(d, h, b, -2.0f * b, b, kTimberTop);
    return section(d, h, b, -2.0f * b, b, lower, top);
}

float VL(float d, float h, float /*unused*/, int ibark) {
    const float b = CALCA(d, h, ibark);
    const float top = HTL(d, h, b, -2.0f * b, b, 0.0f);
    return section(d, h, b, -2.0f * b, b, kStump, top);
}

}  // namespace talvek_console
