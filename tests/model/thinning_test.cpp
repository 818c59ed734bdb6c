/*
 * Tests the two ways of thinning a stand. ROW removes an equal share of every diameter, so the
 * distribution keeps its shape. SELECT works out the trees left, a new location and a percentile,
 * fits a shape with CFIND, and lowers the percentile by 0.1 cm until CHECKP finds no diameter with
 * more trees than before, or the tries run out. The flag passed to SELECT chooses the coefficient
 * set and is 0 after the call, so thinnings of one stand must share it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/shared_state.h"
#include "model/thinning.h"
#include "model/weibull.h"

namespace talvek {
namespace {

struct Before {
    double ts, ba, dmin, a, b, c;
};
constexpr Before kDense{1000, 29.3067, 5.92596, 2.96298, 16.3034, 1.8176};  // t 20, h 12
constexpr Before kPoor{1000, 12.4904, 3.07500, 1.53750, 11.7577, 3.12442};  // t 20, h 8

struct After {
    double ar = 0, br = 0, cr = 0, tsr = 0;
    int first = 1;
};

// Works on a copy of the flag held in the result, so cases stay independent and can still see what
// SELECT did to it.
After select(const Before& s, double bar, int first) {
    After r;
    r.first = first;
    SELECT(20, 0, s.a, s.b, s.c, s.ts, s.ba, s.dmin, r.first, bar, r.ar, r.br, r.cr, r.tsr);
    return r;
}

double percentile95(const After& r) { return r.ar + r.br * std::pow(2.99573, 1 / r.cr); }

TEST(Row, RemovesTheSameFractionEverywhere) {
    double bar = 0, ar = 0, br = 0, cr = 0, tsr = 0;
    ROW(kDense.a, kDense.b, kDense.c, kDense.ts, kDense.ba, 0.3, bar, ar, br, cr, tsr);
    // A share of 0.3 leaves 0.7 * 29.3067 = 20.5147 m2.
    EXPECT_NEAR(bar, 20.5147, 5e-5);
    EXPECT_NEAR(tsr, 700, 1e-9);
    EXPECT_EQ(ar, kDense.a);
    EXPECT_EQ(br, kDense.b);
    EXPECT_EQ(cr, kDense.c);
}

TEST(Select, FirstFitAccepted) {
    const After r = select(kDense, 20, 1);
    EXPECT_NEAR(r.tsr, 676.50, 5e-3);
    EXPECT_NEAR(r.ar, 5.9783, 5e-5);
    // The new location is 0.9 times the new minimum diameter, so dividing gives back 6.6426 cm.
    EXPECT_NEAR(r.ar / 0.9, 6.6426, 5e-5);
    EXPECT_NEAR(r.cr, 1.8033, 5e-5);
    EXPECT_NEAR(r.br, 13.634, 5e-4);
    EXPECT_NEAR(percentile95(r), 31.032, 5e-4);
    EXPECT_EQ(r.first, 0);
}

TEST(Select, FirstFitRejectedInTheFarTailSecondAccepted) {
    const double bar = kPoor.ba / 2;
    const After r = select(kPoor, bar, 1);
    EXPECT_NEAR(r.tsr, 506.44, 5e-3);
    EXPECT_NEAR(r.ar, 3.2918, 5e-5);
    EXPECT_NEAR(percentile95(r), 17.652, 5e-4);
    EXPECT_NEAR(r.cr, 2.9245, 5e-5);
    EXPECT_NEAR(r.br, 9.868, 5e-4);
    EXPECT_EQ(r.first, 0);

    // The rejected first try: 0.1 cm more at the percentile.
    const double d95r = percentile95(r) + 0.1;
    EXPECT_NEAR(d95r, 17.752, 5e-4);
    double c1 = 0;
    // Repeats by hand what SELECT does in one try: fit the shape, derive the scale, compare the
    // densities.
    CFIND(bar, r.tsr, r.ar, d95r, c1);
    EXPECT_NEAR(c1, 2.8673, 5e-5);
    const double b1 = (d95r - r.ar) / std::pow(2.99573, 1 / c1);
    int ok = 1;
    CHECKP(kPoor.a, kPoor.b, kPoor.c, kPoor.ts, r.ar, b1, c1, r.tsr, ok);
    EXPECT_EQ(ok, 0);
    double x = r.ar;
    double before = 0, after = 0;
    // Walks up from the new location in 0.2 cm steps to the first diameter where the thinned stand
    // is denser. That is step 299: 3.2918 + 299 * 0.2 = 63.09 cm.
    do {
        x += 0.2;
        before = kPoor.ts * WPDF(kPoor.a, kPoor.b, kPoor.c, x);
        after = r.tsr * WPDF(r.ar, b1, c1, x);
    } while (!(after > before) && x <= 80);
    EXPECT_NEAR(x, 63.09, 5e-3);
    EXPECT_GT(before, 0.0);  // densities far in the tail, still apart from 0
    EXPECT_LT(before, 1e-60);
}

TEST(Select, LaterThinningUsesTheSecondCoefficientSet) {
    for (const Before& s : {kDense, kPoor}) {
        const After r = select(s, s.ba * 0.6, 0);
        // Keeping 0.6 of the basal area removes 0.4: 1 - 0.4^0.715054 = 0.4807, and
        // 0.4807^0.820574 = 0.548, so about 548 of 1000 trees remain.
        const double expectedTrees = s.ts * std::pow(1 - std::pow(0.4, 0.715054), 0.820574);
        EXPECT_NEAR(r.tsr, expectedTrees, 1e-9);
        EXPECT_EQ(r.first, 0);
        EXPECT_GE(r.ar, s.a);
        int ok = 0;
        CHECKP(s.a, s.b, s.c, s.ts, r.ar, r.br, r.cr, r.tsr, ok);
        EXPECT_EQ(ok, 1);
    }
}

TEST(Select, LocationNeverBelowTheStandsLocation) {
    // A location far above 0.9 times the minimum diameter stays where it is.
    Before s = kDense;
    s.a = 8;
    const After r = select(s, 20, 1);
    EXPECT_EQ(r.ar, 8);
}

TEST(Select, PercentileRaisedToTheStandsAndTheLastOfFiftyTriesStands) {
    // Large trees: the equation puts the new percentile below the old one, so the fits
    // start from the old one. The denser stand is rejected at every try.
    struct Case {
        double ba, bar;
        int rejected;
    };
    // Both cases keep 0.7 of the basal area; the slightly denser second stand is what turns
    // acceptance at once into 49 rejections.
    const Case cases[] = {{100, 70, 0}, {105.722, 74.0054, 49}};
    for (const auto& k : cases) {
        const Before big{300, k.ba, 30, 30, 40, 3};
        const double d95 = big.a + big.b * std::pow(2.65926, 1.0 / big.c);
        // Guards the premise: the old percentile is about 85.42 cm and the equation gives 85.06,
        // so the old one has to be used.
        ASSERT_LT(0.981559 * d95 + 1.22143, d95);
        const After r = select(big, k.bar, 0);
        EXPECT_EQ(r.ar, big.a);
        EXPECT_NEAR(percentile95(r), d95 - k.rejected * 0.1, 1e-9) << k.ba;
        int ok = -1;
        CHECKP(big.a, big.b, big.c, big.ts, r.ar, r.br, r.cr, r.tsr, ok);
        // The fiftieth try is returned although CHECKP still rejects it, so a return from SELECT
        // does not prove that the fit passed.
        EXPECT_EQ(ok, k.rejected == 0 ? 1 : 0) << k.ba;
    }
}

TEST(Checkp, LocationAtOrBelowZeroIsRejected) {
    int ok = 1;
    // With 0 trees afterwards no density can exceed the old one, which leaves the location as the
    // sole reason to reject.
    CHECKP(-1, 10, 2, 1000, -1, 10, 2, 0, ok);
    EXPECT_EQ(ok, 0);
}

TEST(Select, ResidualAboveTheBasalAreaOrNoBasalAreaFails) {
    // 35 exceeds 29.3067, so the removed share is negative and cannot be raised to a fractional
    // power.
    EXPECT_THROW(select(kDense, 35, 1), ComputationFailure);
    Before bare = kDense;
    bare.ba = 0;
    EXPECT_THROW(select(bare, 10, 1), ComputationFailure);
}

}  // namespace
}  // namespace talvek
