/*
 * Checks the fixed-width output fields: integers, reals, text and spacing. A number that does not
 * fit its width, or has no value to show, fills the field with asterisks, so columns stay aligned.
 * Reals shown as integers pass through displayed_integer, whose rounding differs from that of the
 * real field.
 */
#include "fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace talvek_console {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// 14.5 becomes 15.0 and shows 15, but -9.0 becomes -8.5 and shows -8, so negative whole numbers
// move up by one. 22.5 and 24.5 giving 23 and 25 rule out rounding halves to even.
TEST(DisplayedInteger, AddsAHalfAndDropsTheFractionTowardZero) {
    struct Case {
        float x;
        long long shown;
    };
    const Case cases[] = {{14.5f, 15}, {14.49f, 14}, {-9.0f, -8}, {22.5f, 23}, {22.4f, 22},   {24.5f, 25},
                          {23.5f, 24}, {-0.6f, 0},   {-1.6f, -1}, {0.0f, 0},   {999.5f, 1000}};
    for (const Case& c : cases) EXPECT_EQ(displayed_integer(c.x), c.shown) << c.x;
}

// The checks ask whether the optional holds a value, not whether it is zero; 1e30 is beyond the
// range of long long.
TEST(DisplayedInteger, HasNoValueForNonFiniteOrHugeReals) {
    EXPECT_FALSE(displayed_integer(kNaN));
    EXPECT_FALSE(displayed_integer(kInf));
    EXPECT_FALSE(displayed_integer(-kInf));
    EXPECT_FALSE(displayed_integer(1e30f));
}

// The sign counts toward the width, so -100 overflows three places where 999 fits. 1000.4 plus a
// half is cut to 1000 and just fills four.
TEST(IntegerField, RightAlignsOrFillsWithAsterisks) {
    EXPECT_EQ(I(5, 3), "  5");
    EXPECT_EQ(I(-8, 3), " -8");
    EXPECT_EQ(I(999, 3), "999");
    EXPECT_EQ(I(1000, 3), "***");
    EXPECT_EQ(I(-100, 3), "***");
    EXPECT_EQ(I(std::nullopt, 4), "****");
    EXPECT_EQ(I_of(12000.0f, 4), "****");
    EXPECT_EQ(I_of(1000.4f, 4), "1000");
    EXPECT_EQ(I_of(kNaN, 3), "***");
}

TEST(RealField, RoundsTheExactFloatValue) {
    struct Case {
        float x;
        int w;
        int d;
        const char* text;
    };
    const Case cases[] = {{6.0f, 5, 2, " 6.00"},
                          {15.0f, 5, 2, "15.00"},
                          {2.0f, 5, 2, " 2.00"},
                          {100.0f / 3.0f, 4, 1, "33.3"},
                          {100.0f / 6.0f, 4, 1, "16.7"},
                          {9.5f, 4, 1, " 9.5"},
                          {99.94f, 4, 1, "99.9"},
                          {0.0f, 15, 8, "     0.00000000"},
                          {-1.0f, 15, 8, "    -1.00000000"},
                          // Exact binary ties round away from zero.
                          {0.25f, 4, 1, " 0.3"},
                          {0.125f, 5, 2, " 0.13"},
                          {-2.5f, 4, 0, " -3."},
                          // The float's exact value decides, not its shortest decimal text.
                          {2.675f, 5, 2, " 2.67"},
                          {0.15f, 4, 1, " 0.2"},
                          {1.005f, 5, 2, " 1.00"},
                          {0.45f, 3, 1, "0.4"},
                          // No minus sign on a value shown as zero.
                          {-0.004f, 5, 2, " 0.00"},
                          {-1.5f, 5, 2, "-1.50"},
                          // The leading zero goes first when room is short.
                          {0.5f, 3, 2, ".50"},
                          {-0.5f, 4, 2, "-.50"},
                          {0.5f, 4, 2, "0.50"}};
    for (const Case& c : cases) EXPECT_EQ(F(c.x, c.w, c.d), c.text) << c.x << " F" << c.w << "." << c.d;
}

// The width covers sign, point and decimals: 100.0 and -10.0 both need five places.
TEST(RealField, FillsWithAsteriskWhenTooWideOrNotFinite) {
    EXPECT_EQ(F(100.0f, 4, 1), "****");
    EXPECT_EQ(F(99.96f, 4, 1), "****");  // rounds up to 100.0
    EXPECT_EQ(F(-10.0f, 4, 1), "****");
    EXPECT_EQ(F(1e10f, 10, 1), "**********");
    EXPECT_EQ(F(kNaN, 8, 2), "********");
    EXPECT_EQ(F(kInf, 10, 1), "**********");
    EXPECT_EQ(F(-kInf, 5, 2), "*****");
}

// Text that is too long loses its right end instead of turning into asterisks.
TEST(TextAndSpacingFields, PadOnTheLeftAndCutOnTheRight) {
    EXPECT_EQ(A("ABC", 5), "  ABC");
    EXPECT_EQ(A("ABCDEF", 3), "ABC");
    EXPECT_EQ(X(3), "   ");
    EXPECT_EQ(repeat('-', 4), "----");
    EXPECT_EQ(X(0), "");
}

}  // namespace
}  // namespace talvek_console
