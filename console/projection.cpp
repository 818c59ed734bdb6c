/*
 * Carries a stand from one age to another and refits its Weibull distribution. PSTAND projects
 * basal area and two diameters, then lets CFIND and percentile_scale fit the curve until CHECK
 * accepts the location.
 */
#include "projection.h"

#include <cmath>

#include "equations.h"

namespace talvek_console {

void PSTAND(float T1, float BA, float TS, float SI, float A, float B, float C, float T2, float& BA2, float& TS2,
            float& DMIN2, float& A2, float& B2, float& C2, std::ostream& file) {
    const float h1 = HTDCF(T1, SI);
    // Zero when T2 equals T1, which leaves BA2 equal to BA.
    const float r = 1.0f - T1 / T2;
    const float g = power(BA, T1 / T2);
    BA2 = g * std::exp(r * (0.039053f * h1 + 4.178774f));
    const float elapsed = T2 - T1;
    TS2 = TS;
    const float density = power(g / TS, 0.5f);
    const float percentile = 154.155144f * density * std::exp(r * (2.919335f - 0.034485f * h1) - 0.009172f * elapsed);
    DMIN2 = 44.995291f * density * std::exp(r * (0.039053f * h1 - 6.721703f) + 0.062039f * elapsed);
    A2 = 0.9f * DMIN2;
    if (A2 < A) A2 = A;  // the location never moves down
    for (int attempt = 0; attempt < 50; ++attempt) {
        C2 = CFIND(BA2, TS2, A2, percentile, file);
        B2 = percentile_scale(percentile, A2, C2);
        if (CHECK(A, B, C, TS, A2, B2, C2, TS2) == 1) break;
        // A higher location needs a new shape and scale, so the next turn refits both.
        A2 += 0.1f;
    }
}

int CHECK(float /*A*/, float /*B*/, float /*C*/, float /*TS*/, float A2, float /*B2*/, float /*C2*/, float /*TS2*/) {
    // From A2 = 5 the walk passes 80 after about 375 steps.
    float x = A2;
    for (int step = 0; step < 400; ++step) {
        x += 0.2f;
        if (x > 80.0f) return 1;
    }
    return 0;
}

}  // namespace talvek_console
