/*
 * Exercises USTAND, which fills in the missing figures of a stand from those given. The arguments
 * are SharedValues changed in place, and null marks a figure as not given, so the choice of null
 * fields selects the path: from live trees, from planted trees or from basal area. Cases build a
 * Stand, set what is known, call complete() and read the results from the same object. A second
 * complete() on one object would see the first results as given input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/shared_state.h"
#include "model/stand_completion.h"

namespace talvek {
namespace {

/// The arguments as the never-thinned entry passes them: what is not typed is null.
struct Stand {
    // Only age and height are set here. The site index starts empty, the other figures null, and a
    // case overwrites those it wants to count as given.
    Stand(double years, double height) : age(years), hdom(height) {}
    SharedValue age, si, hdom, ts = SharedValue::null(), tp = SharedValue::null(), ba = SharedValue::null(),
                               dmin = SharedValue::null(), a = SharedValue::null(), b = SharedValue::null(),
                               c = SharedValue::null();
    void complete() { USTAND(age, si, hdom, ts, tp, ba, dmin, a, b, c); }
    // Inverts the Weibull distribution from the stored parameters, so it can be read only after
    // complete() has set all three; a null among them throws.
    double d95() const { return a.toNumber() + b.toNumber() * std::pow(2.99573, 1 / c.toNumber()); }
};

Stand withLive(double age, double hdom, double ts) {
    Stand s(age, hdom);
    s.ts = ts;
    return s;
}

TEST(Ustand, FromLiveTrees) {
    struct Case {
        double age, hdom, ts, ba, dmin, c, b;
    };
    const Case cases[] = {
        {20, 12, 1000, 29.3067, 5.92596, 1.8176, 16.3034},
        {25, 10, 800, 18.2350, 5.14396, 2.4960, 15.1649},
    };
    for (const auto& k : cases) {
        Stand s = withLive(k.age, k.hdom, k.ts);
        s.complete();
        EXPECT_EQ(s.ts.toNumber(), k.ts);
        EXPECT_NEAR(s.ba.toNumber(), k.ba, 5e-5) << k.age;
        EXPECT_NEAR(s.dmin.toNumber(), k.dmin, 5e-6) << k.age;
        // The location is half the minimum diameter: 5.92596 / 2 = 2.96298 cm in the first case.
        EXPECT_NEAR(s.a.toNumber(), k.dmin / 2, 5e-6) << k.age;
        EXPECT_NEAR(s.c.toNumber(), k.c, 5e-5) << k.age;
        EXPECT_NEAR(s.b.toNumber(), k.b, 5e-5) << k.age;
    }
}

TEST(Ustand, FromLiveTreesPlantedAndPercentile) {
    Stand s = withLive(20, 12, 1000);
    s.complete();
    EXPECT_NEAR(s.tp.toNumber(), 1824.80, 5e-3);
    EXPECT_NEAR(s.a.toNumber(), 2.96298, 5e-6);
    EXPECT_NEAR(s.d95(), 32.7783, 5e-5);
}

// The live count stays null, so it is derived from the planted one: 2000 planted leave about 1088
// alive. The planted number itself comes back unchanged.
TEST(Ustand, FromPlantedTrees) {
    Stand s(20, 12);
    s.tp = 2000;
    s.complete();
    EXPECT_NEAR(s.ts.toNumber(), 1087.99, 5e-3);
    EXPECT_NEAR(s.ba.toNumber(), 31.3461, 5e-5);
    EXPECT_NEAR(s.dmin.toNumber(), 5.59201, 5e-6);
    EXPECT_NEAR(s.a.toNumber(), 2.79601, 5e-6);
    EXPECT_NEAR(s.c.toNumber(), 1.8604, 5e-5);
    EXPECT_NEAR(s.b.toNumber(), 16.3784, 5e-5);
    EXPECT_EQ(s.tp.toNumber(), 2000);
}

TEST(Ustand, GivenBasalAreaReplacesTheTreeCount) {
    // 555 is deliberately at odds with the basal area. If it had any influence, the results would
    // differ from those of the stand without a count.
    Stand counted = withLive(20, 12, 555);
    counted.ba = 29.3067;
    counted.complete();
    Stand uncounted(20, 12);
    uncounted.ba = 29.3067;
    uncounted.complete();
    EXPECT_NE(counted.ts.toNumber(), 555);
    EXPECT_EQ(counted.ts.toNumber(), uncounted.ts.toNumber());
    EXPECT_EQ(counted.tp.toNumber(), uncounted.tp.toNumber());
    EXPECT_EQ(counted.ba.toNumber(), 29.3067);
    EXPECT_GT(counted.tp.toNumber(), counted.ts.toNumber());
}

// The range is tested last: basal area and the fitted parameters are already stored when the stop
// is thrown. Moving the test forward would leave a caller that catches the stop without them.
TEST(Ustand, BasalAreaAboveTheRangeStopsAfterTheFitAndItsResults) {
    Stand s = withLive(30, 15, 1000);
    try {
        s.complete();
        FAIL() << "no stop";
    } catch (const ModelRangeStop& stop) {
        EXPECT_EQ(stop.text, "Simulação fora dos limites do modelo!A simulação vai terminar.");
        EXPECT_EQ(stop.title, "Resultados Inconsistentes");
    }
    EXPECT_NEAR(s.ba.toNumber(), 54.17, 5e-3);
    EXPECT_TRUE(s.c.isSet());
    EXPECT_TRUE(s.b.isSet());
}

// Empty is not null, so the basal area counts as given and reads as 0, which the equations cannot
// use. Fields that are not known must be null.
TEST(Ustand, EmptyBasalAreaCountsAsAGivenZeroAndFails) {
    Stand s = withLive(20, 12, 1000);
    s.ba = SharedValue();
    EXPECT_THROW(s.complete(), ComputationFailure);
}

TEST(Ustand, NullAgeOrHeightAndNoTreesFail) {
    Stand nullAge = withLive(20, 12, 1000);
    // The constructor takes plain numbers, so a null can be put in only afterwards.
    nullAge.age = SharedValue::null();
    EXPECT_THROW(nullAge.complete(), ComputationFailure);
    Stand nullHeight = withLive(20, 12, 1000);
    nullHeight.hdom = SharedValue::null();
    EXPECT_THROW(nullHeight.complete(), ComputationFailure);
    Stand noTrees = withLive(20, 12, 0);
    EXPECT_THROW(noTrees.complete(), ComputationFailure);
}

}  // namespace
}  // namespace talvek
