/*
 * Checks how numbers become text and text becomes numbers: fixed decimals, 16-bit whole numbers,
 * and reading by locale or from the start of a text. Two rounding rules live side by side:
 * formatted decimals send exact ties away from zero, while whole numbers send them to the even
 * neighbour, so 2.5 gives "3" in one and 2 in the other.
 */
#include "app/regional.h"
#include "model/shared_state.h"

#include <gtest/gtest.h>

using namespace talvek;

TEST(Regional, PatternsRoundExactTiesAwayFromZero) {
    struct Case { double x; int d; const char* text; };
    // 0.125 is exact in binary and is a true tie. A negative value that rounds to zero loses its
    // sign: -0.004 gives "0.00".
    const Case cases[] = {
        {12.25, 1, "12.3"}, {0.125, 2, "0.13"}, {2.675, 2, "2.67"},  // 2.675 is below the tie in binary
        {-0.004, 2, "0.00"}, {-0.4, 0, "0"}, {-1.5, 0, "-2"}, {2.5, 0, "3"}, {9.995, 2, "9.99"},
        {99.95, 1, "100.0"}, {1500, 0, "1500"}, {20, 1, "20.0"}, {0, 2, "0.00"}, {123456.789, 2, "123456.79"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.x, c.d).toStdString(), c.text) << c.x;
}

TEST(Regional, WholeNumbersRoundHalfToEvenWithin16Bits) {
    EXPECT_EQ(toWhole(2.5), 2);
    EXPECT_EQ(toWhole(3.5), 4);
    EXPECT_EQ(toWhole(1000.5), 1000);
    EXPECT_EQ(toWhole(1001.5), 1002);
    EXPECT_EQ(toWhole(-32768.4), -32768);
    EXPECT_EQ(toWhole(32767.4), 32767);
    // The range applies after rounding: 32767.4 becomes 32767 and fits, 32767.5 goes to the even
    // 32768 and throws.
    EXPECT_THROW(toWhole(32767.5), ComputationFailure);
    EXPECT_THROW(toWhole(-32769), ComputationFailure);
}

TEST(Regional, ReadsAsNumberFollowsTheRegionalNotation) {
    const QLocale point(QLocale::C);
    EXPECT_TRUE(readsAsNumber("12.5", point));
    EXPECT_TRUE(readsAsNumber(" -3 ", point));
    EXPECT_FALSE(readsAsNumber("", point));
    EXPECT_FALSE(readsAsNumber("abc", point));
    EXPECT_FALSE(readsAsNumber("1.2.3", point));
    EXPECT_DOUBLE_EQ(toNumber("0.5", point), 0.5);
    EXPECT_THROW(toNumber("x", point), ComputationFailure);
    // With a comma as decimal symbol a point only groups digits.
    const QLocale comma(QLocale::Portuguese, QLocale::Portugal);
    EXPECT_DOUBLE_EQ(toNumber("0,5", comma), 0.5);
    EXPECT_DOUBLE_EQ(toNumber("0.5", comma), 5.0);
}

TEST(Regional, LeadingNumberReadsWhatStartsTheText) {
    EXPECT_DOUBLE_EQ(leadingNumber("20.5 m2"), 20.5);
    EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber("-1.5e1x"), -15.0);
    // Blanks between digits are skipped, so the two digits join into 45.
    EXPECT_DOUBLE_EQ(leadingNumber("4 5"), 45.0);
}
