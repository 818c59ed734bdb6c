/*
 * Covers the conversion of a double to a 16-bit whole number: how it rounds, where its range ends
 * and how it fails. fitsWhole must foretell exactly whether toWhole throws.
 */
#include "model/whole_number.h"

#include "model/shared_state.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvek {
namespace {

TEST(WholeNumber, RoundsHalfToEvenWithin16Bits) {
    EXPECT_EQ(toWhole(2.5), 2);
    EXPECT_EQ(toWhole(3.5), 4);
    EXPECT_EQ(toWhole(1000.5), 1000);
    EXPECT_EQ(toWhole(1001.5), 1002);
    EXPECT_EQ(toWhole(-32768.4), -32768);
    EXPECT_EQ(toWhole(32767.4), 32767);
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while the tie 32767.5
    // goes to the even 32768 and overflows.
    EXPECT_THROW(toWhole(32767.5), ComputationFailure);
    EXPECT_THROW(toWhole(-32769), ComputationFailure);
}

TEST(WholeNumber, FitsExactlyWhatConverts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        bool fits;
    };
    // At the lower end the tie helps: -32768.5 rounds to the even -32768 and still fits.
    for (const Case& c :
         {Case{0, true}, Case{32767.4, true}, Case{32767.5, false}, Case{32766.5, true}, Case{-32768.5, true},
          Case{-32769.5, false}, Case{1e308, false}, Case{nan, false}, Case{inf, false}, Case{-inf, false}}) {
        EXPECT_EQ(fitsWhole(c.x), c.fits) << c.x;
        if (c.fits) EXPECT_NO_THROW(toWhole(c.x)) << c.x;
        else EXPECT_THROW(toWhole(c.x), ComputationFailure) << c.x;
    }
}

TEST(WholeNumber, OneOverflowTextForTheConversionAndTheSharedState) {
    // The unary plus turns both lambdas into plain function pointers of one type, which the braced
    // list needs.
    for (const auto& convert : {+[] { toWhole(40000); }, +[] { SharedValue::whole(40000); }}) {
        try {
            convert();
            ADD_FAILURE() << "no failure";
        } catch (const ComputationFailure& e) {
            EXPECT_STREQ(e.what(), "Overflow: the value does not fit a 16-bit whole number");
        }
    }
}

}  // namespace
}  // namespace talvek
