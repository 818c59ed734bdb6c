#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "equations.h"
#include "projection.h"
#include "thinning.h"

namespace talvek_console {
namespace {

// The never-thinned stand of age 20, dominant height 12 m and 1000 trees.
constexpr float kA = 2.96298f, kB = 16.3034f, kC = 1.8176f;  ///< cm, cm, -
constexpr float kTS = 1000.0f, kBA = 29.3067f, kDMIN = 5.92596f;

TEST(RowThinning, RemovesTheSameShareOfEveryClass) {
    std::ostringstream file;
    float BAR, AR, BR, CR, TSR;
    ROW(kA, kB, kC, kTS, kBA, 0.3f, BAR, AR, BR, CR, TSR, file);
    EXPECT_NEAR(BAR, 20.5147f, 1e-4f);
    EXPECT_FLOAT_EQ(TSR, 700.0f);
    EXPECT_EQ(AR, kA);
    EXPECT_EQ(BR, kB);
    EXPECT_EQ(CR, kC);
}

TEST(RowThinning, WritesTheShareRemoved) {
    const char* const shown[] = {"50.0", "33.3", "25.0", "20.0", "16.7"};
    for (int rows = 2; rows <= 6; ++rows) {
        std::ostringstream file;
        float BAR, AR, BR, CR, TSR;
        ROW(kA, kB, kC, kTS, kBA, 1.0f / static_cast<float>(rows), BAR, AR, BR, CR, TSR, file);
        EXPECT_EQ(file.str(), std::string("DESBASTE MECANICO : RETIRADO ") + shown[rows - 2] + "%\n");
    }
}

TEST(SelectiveThinning, OfTheNeverThinnedStandStartsFromTheNinetyFifthPercentile) {
    // 95th percentile 32.778 cm before, 32.925 cm after: the fit starts there.
    EXPECT_NEAR(kA + kB * power(kPercentileLog, 1.0f / kC), 32.778f, 1e-3f);
    std::ostringstream file;
    int ifirst = 1;
    float AR, BR, CR, TSR;
    SELECT(20, 19.98f, kA, kB, kC, kTS, kBA, kDMIN, ifirst, 20.0f, AR, BR, CR, TSR, file);
    EXPECT_NEAR(TSR, 676.50f, 0.01f);
    EXPECT_NEAR(AR, 5.9783f, 1e-4f);
    EXPECT_EQ(ifirst, 0);
    EXPECT_EQ(file.str(), "DESBASTE SELECTIVO : AREA BASAL RESIDUAL = 20.0\n");
    // The accepted fit lowered the percentile in 0.1 cm steps from 32.925.
    EXPECT_NEAR(CR, 1.639069f, 1e-5f);
    EXPECT_NEAR(BR, 13.3364f, 1e-3f);
    EXPECT_EQ(CHECKP(kA, kB, kC, kTS, AR, BR, CR, TSR), 1);
}

TEST(SelectiveThinning, LaterThinningsUseTheSecondCoefficientSet) {
    std::ostringstream first_file, later_file;
    int first = 1, later = 0;
    float AR1, BR1, CR1, TSR1, AR0, BR0, CR0, TSR0;
    SELECT(20, 19.98f, kA, kB, kC, kTS, kBA, kDMIN, first, 9.5f, AR1, BR1, CR1, TSR1, first_file);
    SELECT(20, 19.98f, kA, kB, kC, kTS, kBA, kDMIN, later, 9.5f, AR0, BR0, CR0, TSR0, later_file);
    EXPECT_NE(TSR1, TSR0);
    EXPECT_NEAR(TSR0, kTS * power(1.0f - power(1.0f - 9.5f / kBA, 0.715054f), 0.820574f), 1e-3f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(later_file.str(), "DESBASTE SELECTIVO : AREA BASAL RESIDUAL =  9.5\n");
}

TEST(SelectiveThinning, AcceptsAFitWhoseExcessLiesBelowTheSinglePrecisionRange) {
    // Age 20, dominant height 8 m, 1000 trees, to half the basal area. The first
    // six fits are rejected ever further up the tail (the sixth at 39.09 cm, with
    // densities near 1e-13); the seventh would exceed the old density only near
    // 55.7 cm, at about 3e-48, which single precision holds as 0: it stands.
    std::ostringstream file;
    int ifirst = 1;
    float AR, BR, CR, TSR;
    SELECT(20, 13.3f, 1.5375f, 11.7577f, 3.12442f, 1000, 12.4904f, 3.075f, ifirst, 6.2452f, AR, BR, CR, TSR, file);
    EXPECT_NEAR(TSR, 506.44f, 0.01f);
    EXPECT_NEAR(AR, 3.2918f, 1e-4f);
    EXPECT_NEAR(CR, 2.853058f, 1e-5f);
    EXPECT_NEAR(BR, 9.8612f, 1e-3f);
}

TEST(DensityCheck, RejectsMoreTreesAtAnyDiameter) {
    EXPECT_EQ(CHECKP(kA, kB, kC, kTS, kA, kB, kC, 700), 1);
    EXPECT_EQ(CHECKP(kA, kB, kC, kTS, kA, kB, kC, 1001), 0);
    EXPECT_EQ(CHECKP(kA, kB, kC, kTS, 0.0f, kB, kC, 1), 0);  // never passes 80 cm
}

TEST(Projection, GrowsTheWorkedStandFrom20To25Years) {
    std::ostringstream file;
    float BA2, TS2, DMIN2, A2, B2, C2;
    PSTAND(20, kBA, kTS, 19.98002f, kA, kB, kC, 25, BA2, TS2, DMIN2, A2, B2, C2, file);
    EXPECT_NEAR(BA2, 37.7783f, 1e-3f);
    EXPECT_EQ(TS2, kTS);
    EXPECT_NEAR(DMIN2, 2.14553f, 1e-4f);
    EXPECT_EQ(A2, kA);  // 0.9 * DMIN2 lies below the location, which never moves down
    EXPECT_NEAR(C2, 3.9599f, 1e-4f);
    EXPECT_NEAR(B2, 20.2510f, 1e-3f);
    EXPECT_NEAR(HTDCF(25, 19.98002f), 13.8925f, 1e-4f);
}

TEST(Projection, ToTheSameAgeKeepsTheBasalArea) {
    std::ostringstream file;
    float BA2, TS2, DMIN2, A2, B2, C2;
    PSTAND(20, kBA, kTS, 19.98002f, kA, kB, kC, 20, BA2, TS2, DMIN2, A2, B2, C2, file);
    EXPECT_FLOAT_EQ(BA2, kBA);
    EXPECT_FLOAT_EQ(DMIN2, 44.995291f * std::sqrt(kBA / kTS));
}

TEST(Projection, ToAYoungerAgeIsComputedLikeAnyOther) {
    std::ostringstream file;
    float BA2, TS2, DMIN2, A2, B2, C2;
    PSTAND(20, kBA, kTS, 19.98002f, kA, kB, kC, 15, BA2, TS2, DMIN2, A2, B2, C2, file);
    EXPECT_LT(BA2, kBA);
    EXPECT_TRUE(std::isfinite(B2) && std::isfinite(C2));
}

TEST(ProjectionCheck, AcceptsAnyFitWithItsLocationAbove0) {
    EXPECT_EQ(CHECK(kA, kB, kC, kTS, 2.0f, kB, kC, kTS), 1);
    EXPECT_EQ(CHECK(kA, kB, kC, kTS, 0.0f, kB, kC, kTS), 0);
    EXPECT_EQ(CHECK(kA, kB, kC, kTS, -1.0f, kB, kC, kTS), 0);
}

}  // namespace
}  // namespace talvek_console
