/*
 * Fixes the behaviour of the value type that carries shared model data and of the state built from
 * it. A value may be empty, null or set, and the difference matters to callers: empty converts
 * quietly to a default, whereas null throws on conversion. A fresh state holds empty values, so
 * reading one before it is filled gives 0 instead of an error.
 */
#include <gtest/gtest.h>

#include "model/shared_state.h"

namespace talvek {
namespace {

TEST(SharedValue, EmptyNullAndSet) {
    const SharedValue empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isSet());
    EXPECT_EQ(empty.toNumber(), 0.0);
    EXPECT_EQ(empty.toText(), "");

    const SharedValue null = SharedValue::null();
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(null.isSet());
    EXPECT_THROW(null.toNumber(), ComputationFailure);
    EXPECT_THROW(null.toText(), ComputationFailure);
    // Comparing a null is allowed where converting it is not: it answers false, even against 0.
    EXPECT_FALSE(null.equals(0));
}

// Both ends of the range are accepted, and one step beyond either end throws instead of wrapping
// round.
TEST(SharedValue, WholeNumbersAreSixteenBit) {
    EXPECT_EQ(SharedValue::whole(-32768).toNumber(), -32768);
    EXPECT_EQ(SharedValue::whole(32767).toNumber(), 32767);
    EXPECT_THROW(SharedValue::whole(32768), ComputationFailure);
    EXPECT_THROW(SharedValue::whole(-32769), ComputationFailure);
}

TEST(SharedValue, TextConversion) {
    struct Case {
        const char* text;
        double number;
    };
    const Case numbers[] = {{"2010", 2010}, {"22.5", 22.5}, {" 0.15 ", 0.15}, {"+7", 7}};
    for (const auto& k : numbers) EXPECT_EQ(SharedValue(k.text).toNumber(), k.number) << k.text;
    for (const char* bad : {"", "abc", "0,5", "1e999"})
        EXPECT_THROW(SharedValue(bad).toNumber(), ComputationFailure) << bad;
    // A whole double is written without a decimal part.
    EXPECT_EQ(SharedValue(2015.0).toText(), "2015");
    EXPECT_EQ(SharedValue(22.5).toText(), "22.5");
}

TEST(SharedState, StartsEmpty) {
    const SharedState s;
    for (const SharedValue* v : {&s.gAno, &s.gNdesb, &s.gIcasca, &s.gBA, &s.gTS, &s.gTSr}) EXPECT_TRUE(v->isEmpty());
    EXPECT_TRUE(s.gTotais[35][10].isEmpty());
}

}  // namespace
}  // namespace talvek
