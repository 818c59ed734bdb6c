/*
 * Checks numbers as text in both directions: formatFixed writes a double with a given count of
 * decimals, and readsAsNumber, readNumber and toNumber must agree on which texts are numbers, with
 * the point as the decimal mark.
 */
#include "shell/regional.h"
#include "model/number_text.h"
#include "model/shared_state.h"

#include <gtest/gtest.h>

using namespace talvek;

TEST(Regional, PatternsRoundExactTiesAwayFromZero) {
    struct Case {
        double x;
        int d;
        const char* text;
    };
    // The exact binary value decides: 12.25 is stored exactly, a true tie, and gives 12.3, while
    // 9.995 is stored slightly lower and gives 9.99. A result of zero loses its minus sign.
    const Case cases[] = {
        {12.25, 1, "12.3"},  {0.125, 2, "0.13"}, {2.675, 2, "2.67"},  // 2.675 is below the tie in binary
        {-0.004, 2, "0.00"}, {-0.4, 0, "0"},     {-1.5, 0, "-2"},    {2.5, 0, "3"},  {9.995, 2, "9.99"},
        {99.95, 1, "100.0"}, {1500, 0, "1500"},  {20, 1, "20.0"},    {0, 2, "0.00"}, {123456.789, 2, "123456.79"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.x, c.d).toStdString(), c.text) << c.x;
}

TEST(Regional, ReadsAsNumberIsTheOneReader) {
    // Only the start-up check reads through the regional settings; the dialogs take the point.
    for (const char* t : {"12.5", " -3 ", "1e3", ".5", "2010"}) {
        EXPECT_TRUE(readsAsNumber(t)) << t;
        EXPECT_EQ(toNumber(t), *readNumber(t)) << t;
    }
    for (const char* t : {"", "abc", "1.2.3", "2,001", "0,15", "1,5", "10,5", ".", "-.", "1 000", "0,5", "1\t000"}) {
        EXPECT_FALSE(readsAsNumber(t)) << t;
        EXPECT_THROW(toNumber(t), ComputationFailure) << t;
    }
    EXPECT_FALSE(readsAsNumber(QString::fromUtf8("١٢"))) << "digits of another script";
}
