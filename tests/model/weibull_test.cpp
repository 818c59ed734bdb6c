/*
 * Checks the Weibull functions against worked numbers, from the gamma function and the densities
 * up to the fit of shape and scale to a basal area and a 95th percentile. Two kinds of failure are
 * kept apart: ModelRangeStop, which carries a text and a title, and ComputationFailure for
 * arguments a formula cannot take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/shared_state.h"
#include "model/weibull.h"

namespace talvek {
namespace {

// FAIL returns from this function, so it has to stay void. An exception of another type is not
// caught here and fails the calling test.
void expectStopWithBlank(auto&& call) {
    try {
        call();
        FAIL() << "no stop";
    } catch (const ModelRangeStop& s) {
        EXPECT_EQ(s.text, "Simulação fora dos limites do modelo! A simulação vai terminar.");
        EXPECT_EQ(s.title, "Resultados Inconsistentes");
    }
}

TEST(Gamma, WorkedValues) {
    struct Case {
        double x, expect, tol;
    };
    const Case cases[] = {
        {1, 1.0000000, 5e-8},
        {0.5, 1.7724539, 5e-8},
        {5, 24.000000, 5e-7},
        {20, 1.2164510e17, 5e9},
    };
    for (const auto& k : cases) EXPECT_NEAR(GAMMA(k.x), k.expect, k.tol) << k.x;
}

TEST(Gamma, ArgumentNotAboveZeroStops) {
    // NaN belongs here because it is not above zero either, though a test for x <= 0 would let it
    // pass.
    for (double x : {0.0, -0.5, -3.0, std::nan("")}) expectStopWithBlank([x] { GAMMA(x); });
}

// The result would be 199!, about 4e372, beyond the largest double of about 1.8e308.
TEST(Gamma, OverflowFailsInsteadOfInfinity) { EXPECT_THROW(GAMMA(200), ComputationFailure); }

TEST(Distribution, WorkedValues) {
    EXPECT_NEAR(WCDF(0, 10, 2, 10), 0.6321206, 5e-8);
    EXPECT_NEAR(WPDF(0, 10, 2, 10), 0.0735759, 5e-8);
    EXPECT_NEAR(FBA(0, 10, 2, 1000, 10), 0.5778577, 5e-8);
    EXPECT_NEAR(DQF(0, 10, 1), 14.142136, 5e-7);
    // Worked by hand: the square root of 25 + 2 * 5 * 10 * 0.886227 + 100, that is of 213.6227.
    EXPECT_NEAR(DQF(5, 10, 2), 14.615837, 5e-7);
}

TEST(Distribution, FarTailUnderflowsToZeroWithoutFailing) {
    // The exponent is -(10000 / 10)^3 = -1e9, far below what exp can hold above 0.
    EXPECT_EQ(WPDF(0, 10, 3, 1e4), 0.0);
    EXPECT_EQ(FBA(0, 10, 3, 1000, 1e4), 0.0);
    EXPECT_EQ(WCDF(0, 10, 3, 1e4), 1.0);
}

TEST(Distribution, BasalAreaDensityAtTheLocation) {
    // The density holds 0 to the power c - 1 here: 0 for shape 1.5, but from shape 1 down the
    // power is no longer positive.
    EXPECT_EQ(FBA(5, 10, 1.5, 1000, 5), 0.0);
    for (double c : {1.0, 0.8}) expectStopWithBlank([c] { FBA(5, 10, c, 1000, 5); });
}

TEST(Distribution, OutOfDomainFails) {
    EXPECT_THROW(WCDF(5, 10, 2.5, 4), ComputationFailure);  // below the location
    EXPECT_THROW(WPDF(0, 0, 2, 10), ComputationFailure);    // scale 0
    EXPECT_THROW(DQF(0, 10, 0), ComputationFailure);        // shape 0
    EXPECT_THROW(FBA(5, 10, 2.5, 1000, 4), ComputationFailure);
}

TEST(Badap, SimpsonWithTenPanels) {
    double ba = 0;
    BADAP(0, 10, 1000, 0, 10, 2, ba);
    EXPECT_NEAR(ba, 2.0753184, 5e-8);
}

TEST(Badap, FromTheLocationWithShapeOneStops) {
    double ba = -1;
    expectStopWithBlank([&ba] { BADAP(2, 7, 1000, 2, 10, 1, ba); });
    // The stop must leave the caller's result untouched.
    EXPECT_EQ(ba, -1);
}

TEST(Cfind, WorkedFits) {
    struct Case {
        double ba, ts, a, d95, expect, tol;
    };
    // In the second case 10 over 500 trees needs a quadratic mean diameter near 15.96, above the
    // 95th percentile of 12.
    const Case cases[] = {
        {25, 800, 8, 30, 1.924713134765625, 0},  // a bisection point, exact after 12 steps
        {10, 500, 10, 12, 29.996429, 5e-7},      // no shape fits: runs into the upper end
    };
    for (const auto& k : cases) {
        double c = 0;
        CFIND(k.ba, k.ts, k.a, k.d95, c);
        EXPECT_NEAR(c, k.expect, k.tol) << k.ba;
    }
}

TEST(Cfind, FittedShapeNearlyReproducesTheBasalArea) {
    double c = 0;
    CFIND(25, 800, 8, 30, c);
    // exp(-2.99573) is 0.05, so this scale puts 95% of the trees below 30.
    const double b = (30 - 8) / std::pow(2.99573, 1 / c);
    EXPECT_NEAR(b, 12.440904, 5e-7);
    EXPECT_NEAR(DQF(8, b, c), 19.9499, 5e-5);
    EXPECT_NEAR(std::sqrt(25 / (800 * 0.78539 / 10000)), 19.9472, 5e-5);
}

TEST(ScaleForPercentile, PutsThePercentileAtTheFittedShape) {
    const double c = 1.924713134765625;  // the fit of CFIND(25, 800, 8, 30)
    EXPECT_EQ(scaleForPercentile(8, 30, c), (30 - 8) / std::pow(2.99573, 1 / c));
    EXPECT_NEAR(scaleForPercentile(8, 30, c), 12.440904, 5e-7);
    EXPECT_THROW(scaleForPercentile(8, 30, 0), ComputationFailure);
}

TEST(FitToPercentile, FitsTheShapeThenTheScaleAtIt) {
    const ShapeFit fit = fitToPercentile(25, 800, 8, 30);
    EXPECT_EQ(fit.shape, 1.924713134765625);
    EXPECT_EQ(fit.scale, scaleForPercentile(8, 30, 1.924713134765625));
    EXPECT_THROW(fitToPercentile(25, 0, 8, 30), ComputationFailure);
}

TEST(Cfind, NoTreesFails) {
    double c = 0;
    EXPECT_THROW(CFIND(25, 0, 8, 30, c), ComputationFailure);
}

}  // namespace
}  // namespace talvek
