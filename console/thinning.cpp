/*
 * Derives the Weibull parameters, trees and basal area left by a thinning. The mechanical path
 * scales the totals and keeps the curve. The selective path predicts a percentile diameter, a
 * minimum diameter and a tree count, then refits the curve until CHECKP accepts it.
 */
#include "thinning.h"

#include "equations.h"
#include "fortran_format.h"

namespace talvek_console {

void ROW(float A, float B, float C, float TS, float BA, float FRAC, float& BAR, float& AR, float& BR, float& CR,
         float& TSR, std::ostream& file) {
    AR = A;
    BR = B;
    CR = C;
    BAR = BA * (1.0f - FRAC);
    TSR = TS * (1.0f - FRAC);
    file << "DESBASTE MECANICO : RETIRADO " << F(100.0f * FRAC, 4, 1) << "%\n";
}

namespace {

struct ThinningTargets {
    float percentile;  ///< cm, 95 % of the trees below it
    float minimum;     ///< cm
    float trees;       ///< per hectare
};

ThinningTargets targets(int IFIRST, float percentile, float DMIN, float TS, float BA, float BAR) {
    // Holds the share of basal area removed, despite the name: BA 30 and BAR 24 give 0.2.
    const float kept = 1.0f - BAR / BA;
    if (IFIRST == 1)
        return {1.00076f * percentile + 0.121887f, 1.04701f * DMIN + 0.438034f,
                TS * power(1.0f - power(kept, 0.896268f), 0.882856f)};
    return {0.981559f * percentile + 1.22143f, 1.07904f * DMIN + 0.684456f,
            TS * power(1.0f - power(kept, 0.715054f), 0.820574f)};
}

}  // namespace

void SELECT(float /*T*/, float /*SI*/, float A, float B, float C, float TS, float BA, float DMIN, int& IFIRST,
            float BAR, float& AR, float& BR, float& CR, float& TSR, std::ostream& file) {
    file << "DESBASTE SELECTIVO : AREA BASAL RESIDUAL = " << F(BAR, 4, 1) << '\n';
    const float percentile = A + B * power(kPercentileLog, 1.0f / C);
    ThinningTargets after = targets(IFIRST, percentile, DMIN, TS, BA, BAR);
    // A thinning from below never lowers these two diameters.
    if (!(after.percentile > percentile)) after.percentile = percentile;
    if (!(after.minimum > DMIN)) after.minimum = DMIN;
    TSR = after.trees;
    // The new location is never below the old one: a minimum of 10 gives 9, which A = 9.5 raises
    // to 9.5.
    AR = 0.9f * after.minimum;
    if (AR < A) AR = A;
    // Each rejection lowers the percentile by 0.1 cm and refits shape and scale, while AR and TSR
    // stay fixed. After 50 rejections the last fit stands.
    for (int attempt = 0; attempt < 50; ++attempt) {
        CR = CFIND(BAR, TSR, AR, after.percentile, file);
        BR = percentile_scale(after.percentile, AR, CR);
        if (CHECKP(A, B, C, TS, AR, BR, CR, TSR) == 1) break;
        after.percentile -= 0.1f;
    }
    // Cleared only after targets() has read it, so the next call takes the other set of equations.
    IFIRST = 0;
}

int CHECKP(float A, float B, float C, float TS, float AR, float BR, float CR, float TSR) {
    float x = AR;
    for (int step = 0; step < 400; ++step) {
        x += 0.2f;
        if (x > 80.0f) return 1;
        const float before = TS * WPDF(A, B, C, x);
        const float after = TSR * WPDF(AR, BR, CR, x);
        if (after > before) return 0;
    }
    return 0;
}

}  // namespace talvek_console
