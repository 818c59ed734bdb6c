/*
 * Checks the site, dominant height and tree height equations against worked values, then against
 * properties that hold whatever the coefficients' rounding. SF and HTDCF are tested as a pair,
 * since one must undo the other at a given age. Arguments outside the domain must throw
 * ComputationFailure, so that no NaN or infinity reaches later steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/shared_state.h"
#include "model/site.h"

namespace talvek {
namespace {

// SF and HTDCF share one signature, so a function pointer lets a single table and loop cover both.
struct HeightCase {
    const char* name;
    double (*fn)(double, double);
    double age;     ///< years
    double input;   ///< m: dominant height or site index
    double expect;  ///< m
    double tol;
};

TEST(SiteIndex, WorkedValues) {
    const HeightCase cases[] = {
        {"SF(50,15)", SF, 50, 15, 15.00003, 5e-6},     {"HTDCF(50,15)", HTDCF, 50, 15, 14.99997, 5e-6},
        {"SF(25,12)", SF, 25, 12, 17.258, 5e-4},       {"HTDCF(25,17.258277)", HTDCF, 25, 17.258277, 12.000, 5e-4},
        {"HTDCF(20,19)", HTDCF, 20, 19, 11.411, 5e-4}, {"HTDCF(30,7)", HTDCF, 30, 7, 5.423, 5e-4},
    };
    for (const auto& k : cases) EXPECT_NEAR(k.fn(k.age, k.input), k.expect, k.tol) << k.name;
}

// The round trip is held to 1e-12, far tighter than the worked values, because both directions
// must use the same coefficients. Changing one in a single function breaks this case first.
TEST(SiteIndex, SiteAndDominantHeightAreInverses) {
    for (double age : {5.0, 17.5, 50.0, 80.0}) EXPECT_NEAR(HTDCF(age, SF(age, 13.7)), 13.7, 1e-12) << age;
}

TEST(TreeHeight, WorkedValues) {
    struct Case {
        double age, hdom, ba, trees, d, expect;
    };
    const Case cases[] = {
        {40, 15, 30, 1000, 20, 12.471},
        {40, 15, 30, 1000, 7.5, 4.602},
        {20, 10, 20, 1500, 12.5, 6.983},
    };
    for (const auto& k : cases) EXPECT_NEAR(HTF(k.age, k.hdom, k.ba, k.trees, k.d), k.expect, 5e-4) << k.d;
}

TEST(TreeHeight, GrowsWithDiameterTowardsItsLimitAboveTheDominantHeight) {
    // As the diameter grows, the factor that depends on it tends to 1 and the remaining product is
    // the limit, here about 22.7 m for a dominant height of 15 m.
    const double limit =
        1.891036 * std::pow(15, 0.890695) * std::pow(30, -0.146749) * std::pow(1000, 0.07548) * std::exp(2.000723 / 40);
    double previous = 0;
    // The last diameter is no real tree; it is large enough to come within 1e-3 m of the limit.
    for (double d : {5.0, 20.0, 80.0, 1e6}) {
        const double h = HTF(40, 15, 30, 1000, d);
        EXPECT_GT(h, previous);
        previous = h;
    }
    EXPECT_NEAR(previous, limit, 1e-3);
    EXPECT_GT(limit, 15.0);
}

TEST(SiteFailures, AgeZeroAndOutOfDomainArgumentsFail) {
    EXPECT_THROW(SF(0, 15), ComputationFailure);
    EXPECT_THROW(HTDCF(0, 15), ComputationFailure);
    EXPECT_THROW(HTDCF(-5, 15), ComputationFailure);
    EXPECT_THROW(HTF(0, 15, 30, 1000, 20), ComputationFailure);
    EXPECT_THROW(HTF(40, 15, 30, 1000, 0), ComputationFailure);
    EXPECT_THROW(HTF(40, 15, 0, 1000, 20), ComputationFailure);
    EXPECT_THROW(HTF(40, -15, 30, 1000, 20), ComputationFailure);
}

}  // namespace
}  // namespace talvek
