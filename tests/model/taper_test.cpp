/*
 * Checks the stem taper equation and the volumes cut from it. CALCA gives the coefficient b for a
 * tree, with or without bark; the height functions solve the taper for the point where the stem
 * has a given top diameter. VM, VR and VL must run in that order, because VR takes the result of
 * VM and VL that of VR. The remaining cases guard the edges, where a top lies under the stump,
 * rounding disturbs a root or the tree has no size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/shared_state.h"
#include "model/taper.h"

namespace talvek {
namespace {

constexpr VolumeLimits kProposed{0.15, 20, 7};  // stump m, timber and small-wood tops cm

struct TreeCase {
    double d, h;
    int bark;
    double b;           ///< taper coefficient, 6 decimals
    double vm, vr, vl;  ///< m3, 6 decimals
};

TEST(Taper, WorkedTrees) {
    const TreeCase cases[] = {
        {20, 15, 1, 1.297105, 0.059776, 0.132009, 0.197698},
        {20, 15, 0, 0.637596, 0.0, 0.088744, 0.097179},
        {30, 20, 0, 0.668134, 0.137001, 0.163495, 0.307820},
    };
    for (const auto& k : cases) {
        EXPECT_NEAR(CALCA(k.d, k.h, k.bark), k.b, 5e-7) << k.d << " " << k.bark;
        const double vm = VM(k.d, k.h, k.bark, kProposed);
        // Each result is passed on unrounded; the 6-decimal table values would add their own error
        // to the next one.
        const double vr = VR(k.d, k.h, vm, k.bark, kProposed);
        EXPECT_NEAR(vm, k.vm, 5e-7) << k.d << " " << k.bark;
        EXPECT_NEAR(vr, k.vr, 5e-7) << k.d << " " << k.bark;
        EXPECT_NEAR(VL(k.d, k.h, vr, k.bark, kProposed), k.vl, 5e-7) << k.d << " " << k.bark;
    }
}

// With coefficients b, -2b and b the taper is b(1 - z)^2, z being the share of the height, so a
// top lies at h(1 - (top / d) / sqrt(b)). For bark 1 and 7 cm: sqrt(1.297105) = 1.13891, 0.35 /
// 1.13891 = 0.30731, and 15 * 0.69269 = 10.3903 m.
TEST(Taper, TopHeights) {
    struct Case {
        int bark;
        double top, expect;
    };
    const Case cases[] = {
        {1, 20, 1.8295}, {1, 7, 10.3903}, {0, 20, -3.7853}, {0, 7, 8.4251},  // the timber top lies below the stump
    };
    for (const auto& k : cases) {
        const double b = CALCA(20, 15, k.bark);
        EXPECT_NEAR(HTM(20, 15, b, -2 * b, b, k.top), k.expect, 5e-5) << k.bark << " " << k.top;
        EXPECT_EQ(HTR(20, 15, b, -2 * b, b, k.top), HTM(20, 15, b, -2 * b, b, k.top));
    }
}

TEST(Taper, TopOfZeroIsTheTipWithoutTheRoot) {
    // Coefficients whose root would be negative: only the shortcut avoids the failure.
    EXPECT_EQ(HTL(20, 15, 1, 0, 1, 0), 15);
    // HTM has no such shortcut for a top of 0, so the same coefficients lead it to the root and it
    // throws.
    EXPECT_THROW(HTM(20, 15, 1, 0, 1, 0), ComputationFailure);
}

// The exact root is practically 0, so the smallest rounding error could turn it negative. Whether
// that happens depends on the tree, hence the sweep over many sizes.
TEST(Taper, ATinyTopDiameterReachesTheTipDespiteRounding) {
    // With a top of 1e-300 cm the two terms under the root cancel; rounding must not fail them.
    for (int bark : {0, 1})
        for (double d = 5; d <= 150; d += 5)
            for (double h = 1; h <= 30; h += 0.5) {
                const double b = CALCA(d, h, bark);
                // An error near 1e-16 under the root grows to about 1e-8 after it, so the
                // tolerance is relative and wider than plain rounding.
                EXPECT_NEAR(HTM(d, h, b, -2 * b, b, 1e-300), h, 1e-6 * h) << d << " " << h << " " << bark;
            }
}

TEST(Taper, SmallWoodBelowTheStumpGivesNoSmallWood) {
    const VolumeLimits high{0.15, 40, 30};  // both tops thicker than a 20 cm tree
    EXPECT_EQ(VR(20, 15, 0, 1, high), 0.0);
    // A volume already taken does not push the result below 0.
    EXPECT_EQ(VR(20, 15, 0.5, 1, high), 0.0);
}

// A section whose upper end is not above its lower end counts as 0. Without that, the 7 cm top at
// 10.39 m and the 20 cm top at 1.83 m would give a negative section in the fourth case.
TEST(Taper, NoNegativeVolumeWhereTheUpperHeightIsNotAboveTheLower) {
    struct Case {
        const char* what;
        VolumeLimits limits;
        double d, h;
        int bark;
        double vm, vr, vl;  ///< m3, 6 decimals; -1: positive
    };
    const Case cases[] = {
        {"stump at the tree's height", {15, 20, 7}, 20, 15, 1, 0, 0, 0},
        {"stump above the tree's height", {16, 20, 7}, 20, 15, 1, 0, 0, 0},
        {"stump above, without bark", {25, 20, 7}, 30, 20, 0, 0, 0, 0},
        {"timber top below the small-wood top", {0.15, 7, 20}, 20, 15, 1, -1, 0, 0.197698},
        {"timber top equal to the small-wood top", {0.15, 20, 20}, 20, 15, 1, 0.059776, 0, 0.197698},
    };
    for (const Case& k : cases) {
        const double vm = VM(k.d, k.h, k.bark, k.limits);
        const double vr = VR(k.d, k.h, vm, k.bark, k.limits);
        const double vl = VL(k.d, k.h, vr, k.bark, k.limits);
        for (const auto& [got, want] : {std::pair{vm, k.vm}, std::pair{vr, k.vr}, std::pair{vl, k.vl}}) {
            if (want < 0) EXPECT_GT(got, 0) << k.what;
            else EXPECT_NEAR(got, want, 5e-7) << k.what;
        }
        // In the last case the remainder is 0.197698 - 0.059776 = 0.137922 m3.
        EXPECT_GE(vl - (vm + vr), 0) << k.what;  // the firewood remainder
    }
}

TEST(Taper, NoDiameterOrHeightFails) {
    EXPECT_THROW(CALCA(0, 15, 0), ComputationFailure);
    EXPECT_THROW(CALCA(20, 0, 1), ComputationFailure);
    EXPECT_THROW(VL(20, 0, 0, 1, kProposed), ComputationFailure);
    EXPECT_THROW(VM(-20, 15, 0, kProposed), ComputationFailure);
}

}  // namespace
}  // namespace talvek
