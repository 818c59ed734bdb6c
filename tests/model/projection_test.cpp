/*
 * Projects a stand from one age to another and compares the results with worked figures. A wrapper
 * gathers the output arguments of PSTAND in a struct, so that cases can read them by name. Other
 * cases call PSTAND or CHECK directly, because they need to see which outputs were written or what
 * the acceptance flag became. Failures come in two kinds: ModelRangeStop for a result beyond the
 * model's range and ComputationFailure for arguments the equations cannot take.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/projection.h"
#include "model/shared_state.h"
#include "model/site.h"

namespace talvek {
namespace {

struct Projected {
    double g2 = 0, n2 = 0, dmin2 = 0, a2 = 0, b2 = 0, c2 = 0;
};

constexpr double kSite = 19.98002;  ///< m

Projected project(double t1, double g1, double n1, double s, double a1, double b1, double c1, double t2) {
    Projected p;
    PSTAND(t1, g1, n1, s, a1, b1, c1, t2, p.g2, p.n2, p.dmin2, p.a2, p.b2, p.c2);
    return p;
}

TEST(Pstand, FiveYearsAhead) {
    EXPECT_NEAR(HTDCF(20, kSite), 12.0000, 5e-5);
    const Projected p = project(20, 29.3067, 1000, kSite, 2.96298, 16.3034, 1.8176, 25);
    EXPECT_NEAR(p.g2, 37.7783, 5e-5);
    EXPECT_EQ(p.n2, 1000);
    EXPECT_NEAR(p.dmin2, 2.14553, 5e-6);
    // 1.931 is less than the old location 2.96298, so the larger old value is the one kept below.
    EXPECT_NEAR(0.9 * p.dmin2, 1.931, 5e-4);
    EXPECT_EQ(p.a2, 2.96298);  // accepted at the first try with the old location
    EXPECT_NEAR(p.c2, 3.9599, 5e-5);
    EXPECT_NEAR(p.b2, 20.2510, 5e-5);
    // Adding the location back to the scaled term undoes the derivation of b2 and recovers the
    // projected percentile.
    EXPECT_NEAR(p.a2 + p.b2 * std::pow(2.99573, 1 / p.c2), 29.6793, 5e-5);
    EXPECT_NEAR(HTDCF(25, kSite), 13.8925, 5e-5);
}

// With equal ages the basal area must come back unchanged, and the two diameters then depend on
// sqrt(29.3067 / 1000) = 0.171192 alone: about 7.703 cm for the minimum and 26.390 cm for the
// percentile.
TEST(Pstand, SameAgeKeepsTheBasalArea) {
    const Projected p = project(20, 29.3067, 1000, kSite, 1.0, 16.3034, 1.8176, 20);
    EXPECT_DOUBLE_EQ(p.g2, 29.3067);
    EXPECT_DOUBLE_EQ(p.dmin2, 44.995291 * std::sqrt(29.3067 / 1000));
    EXPECT_DOUBLE_EQ(p.a2 + p.b2 * std::pow(2.99573, 1 / p.c2), 154.155144 * std::sqrt(29.3067 / 1000));
    EXPECT_EQ(p.n2, 1000);
}

TEST(Pstand, BasalAreaAboveTheRangeStopsWithOnlyTheBasalAreaWritten) {
    Projected p;
    // The marker -1 shows afterwards which outputs were still untouched when the stop was thrown.
    p.dmin2 = p.a2 = p.b2 = p.c2 = p.n2 = -1;
    try {
        PSTAND(20, 40, 1000, kSite, 3, 16, 1.8, 25, p.g2, p.n2, p.dmin2, p.a2, p.b2, p.c2);
        FAIL() << "no stop";
    } catch (const ModelRangeStop& stop) {
        EXPECT_EQ(stop.text, "Simulação fora dos limites do modelo!A simulação vai terminar.");
        EXPECT_EQ(stop.title, "Resultados Inconsistentes");
    }
    EXPECT_GT(p.g2, 45);
    EXPECT_EQ(p.n2, -1);
    EXPECT_EQ(p.dmin2, -1);
    EXPECT_EQ(p.a2, -1);
    EXPECT_EQ(p.c2, -1);
}

TEST(Check, WalkAcceptsAnyPositiveLocation) {
    struct Case {
        double a2;
        int ok;
    };
    // The curve parameters and tree numbers stay fixed, so the sign of the location alone decides
    // the answer.
    const Case cases[] = {{0.01, 1}, {2.96298, 1}, {-0.001, 0}, {-3, 0}};
    for (const auto& k : cases) {
        int ok = -1;
        CHECK(2.96298, 16.3034, 1.8176, 1000, k.a2, 20.2510, 3.9599, 1000, ok);
        EXPECT_EQ(ok, k.ok) << k.a2;
    }
}

TEST(Pstand, OutOfDomainFails) {
    EXPECT_THROW(project(20, 29.3067, 1000, kSite, 3, 16, 1.8, 0), ComputationFailure);
    EXPECT_THROW(project(0, 29.3067, 1000, kSite, 3, 16, 1.8, 5), ComputationFailure);
    EXPECT_THROW(project(20, 29.3067, 0, kSite, 3, 16, 1.8, 25), ComputationFailure);
    EXPECT_THROW(project(20, 0, 1000, kSite, 3, 16, 1.8, 25), ComputationFailure);
    EXPECT_THROW(project(20, -5, 1000, kSite, 3, 16, 1.8, 25), ComputationFailure);
}

}  // namespace
}  // namespace talvek
