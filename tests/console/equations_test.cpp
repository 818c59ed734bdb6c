/*
 * Checks the stand equations one at a time against worked values in single precision. A table
 * pairs each call with its expected result and an absolute tolerance, and one parameterised test
 * runs them all. Equations that need an output stream for messages get a shared one that is never
 * read. The tests after the table cover the edges: a gamma argument not above 0, the basal area
 * density at the location, and a stem too thin to hold small wood.
 */
#include "equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace talvek_console {
namespace {

// At namespace scope, so the lambdas in the table can use it without a capture.
std::ostringstream sink;

// The value is a function, so the equation runs inside its test and not while the table is being
// built.
struct Worked {
    const char* name;
    std::function<float()> value;
    float expected;
    float tolerance;  ///< absolute
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

class WorkedValue : public testing::TestWithParam<Worked> {};

// With a tolerance of 0 the result must equal the expected float exactly.
TEST_P(WorkedValue, HoldsInSinglePrecision) {
    const Worked& w = GetParam();
    EXPECT_NEAR(w.value(), w.expected, w.tolerance) << w.name;
}

// Height at which the stem narrows to the diameter `top`, from the coefficient CALCA gives. It can
// be negative: a 20 cm stem without bark gives -3.7853 for a top of 20, so it holds no timber and
// VM is 0.
float timber_height(float d, float h, int ibark, float top) {
    const float b = CALCA(d, h, ibark);
    return HTM(d, h, b, -2.0f * b, b, top);
}

// Several values can be checked by hand. WCDF at 10 with location 0 and scale 10 is 1 - 1/e =
// 0.6321206, and DQF(0,10,1) is the square root of 200, 14.142136. GAMMA(20) is 19!, about 1.2e17,
// and is divided by 1e17 so that a small absolute tolerance has a meaning. The CFIND results are
// written out in full with tolerance 0, so even reordering the arithmetic can break them. Tests
// are labelled by index because names with brackets and commas are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Equations, WorkedValue,
    testing::Values(Worked{"SF(50,15)", [] { return SF(50, 15); }, 15.00003f, 2e-5f},
                    Worked{"HTDCF(50,15)", [] { return HTDCF(50, 15); }, 14.99997f, 2e-5f},
                    Worked{"SF(25,12)", [] { return SF(25, 12); }, 17.258f, 5e-4f},
                    Worked{"HTDCF(25,17.258277)", [] { return HTDCF(25, 17.258277f); }, 12.000f, 5e-4f},
                    Worked{"HTDCF(20,19)", [] { return HTDCF(20, 19); }, 11.411f, 5e-4f},
                    Worked{"HTDCF(30,7)", [] { return HTDCF(30, 7); }, 5.423f, 5e-4f},
                    Worked{"HTF d20", [] { return HTF(40, 15, 30, 1000, 20); }, 12.471f, 5e-4f},
                    Worked{"HTF d7.5", [] { return HTF(40, 15, 30, 1000, 7.5f); }, 4.602f, 5e-4f},
                    Worked{"HTF d12.5", [] { return HTF(20, 10, 20, 1500, 12.5f); }, 6.983f, 5e-4f},
                    // The shift to 20 sums 19 logarithms in single precision: a few 1e-6.
                    Worked{"GAMMA(1)", [] { return GAMMA(1, sink); }, 1.0f, 1e-5f},
                    Worked{"GAMMA(0.5)", [] { return GAMMA(0.5f, sink); }, 1.7724539f, 2e-5f},
                    Worked{"GAMMA(5)", [] { return GAMMA(5, sink); }, 24.0f, 2e-4f},
                    Worked{"GAMMA(20)/1e17", [] { return GAMMA(20, sink) / 1e17f; }, 1.2164510f, 1e-5f},
                    Worked{"WCDF", [] { return WCDF(0, 10, 2, 10); }, 0.6321206f, 1e-6f},
                    Worked{"WPDF", [] { return WPDF(0, 10, 2, 10); }, 0.0735759f, 1e-7f},
                    Worked{"FBA", [] { return FBA(0, 10, 2, 1000, 10); }, 0.5778577f, 1e-6f},
                    Worked{"DQF(0,10,1)", [] { return DQF(0, 10, 1, sink); }, 14.142136f, 2e-4f},
                    Worked{"DQF(5,10,2)", [] { return DQF(5, 10, 2, sink); }, 14.615837f, 2e-4f},
                    Worked{"BADAP", [] { return BADAP(0, 10, 1000, 0, 10, 2); }, 2.0753184f, 1e-6f},
                    Worked{"CFIND(25,800,8,30)", [] { return CFIND(25, 800, 8, 30, sink); }, 1.924713134765625f, 0.0f},
                    // A stand whose shape moves with the last bit of the coefficient's rounding.
                    Worked{"CFIND(36.5,1050,14.4,26)", [] { return CFIND(36.5f, 1050, 14.4f, 26, sink); },
                           2.338897705078125f, 0.0f},
                    Worked{"CFIND without a root", [] { return CFIND(10, 500, 10, 12, sink); }, 29.996429443359375f,
                           0.0f},
                    Worked{"CALCA bark", [] { return CALCA(20, 15, 1); }, 1.297105f, 1e-6f},
                    Worked{"timber height", [] { return timber_height(20, 15, 1, 20); }, 1.8295f, 1e-4f},
                    Worked{"small-wood height", [] { return timber_height(20, 15, 1, 7); }, 10.3903f, 1e-4f},
                    Worked{"VM bark", [] { return VM(20, 15, 1); }, 0.059776f, 1e-6f},
                    Worked{"VR bark", [] { return VR(20, 15, VM(20, 15, 1), 1); }, 0.132009f, 1e-6f},
                    Worked{"VL bark", [] { return VL(20, 15, 123.0f, 1); }, 0.197698f, 1e-6f},
                    Worked{"CALCA no bark", [] { return CALCA(20, 15, 0); }, 0.637596f, 1e-6f},
                    Worked{"timber below stump", [] { return timber_height(20, 15, 0, 20); }, -3.7853f, 1e-4f},
                    Worked{"VM no timber", [] { return VM(20, 15, 0); }, 0.0f, 0.0f},
                    Worked{"VR from stump", [] { return VR(20, 15, 0, 0); }, 0.088744f, 1e-6f},
                    Worked{"VL no bark", [] { return VL(20, 15, 0, 0); }, 0.097179f, 1e-6f},
                    Worked{"CALCA d30", [] { return CALCA(30, 20, 0); }, 0.668134f, 1e-6f},
                    Worked{"VM d30", [] { return VM(30, 20, 0); }, 0.137001f, 1e-6f},
                    Worked{"VR d30", [] { return VR(30, 20, VM(30, 20, 0), 0); }, 0.163495f, 1e-6f},
                    Worked{"VL d30", [] { return VL(30, 20, 0, 0); }, 0.307820f, 1e-6f},
                    // Any bark flag but 0 means with bark.
                    Worked{"CALCA flag 2", [] { return CALCA(20, 15, 2); }, 1.297105f, 1e-6f}),
    [](const testing::TestParamInfo<Worked>& info) { return "case" + std::to_string(info.index); });

// A bad argument does not stop the calculation: the function gives 0 and leaves a line in the
// file. The number fills 16 columns, so the minus sign takes the place of a blank.
TEST(Gamma, OfAnArgumentNotAbove0WritesItsLineAndGives0) {
    std::ostringstream file;
    EXPECT_EQ(GAMMA(0, file), 0.0f);
    EXPECT_EQ(GAMMA(-1, file), 0.0f);
    EXPECT_EQ(file.str(),
              "0          ARGUMENTO DADO A FUNCAO GAMA .LE. ZERO, ARGUMENTO =      0.00000000\n"
              "0          ARGUMENTO DADO A FUNCAO GAMA .LE. ZERO, ARGUMENTO =     -1.00000000\n");
}

// The Weibull density has the factor ((x - A) / B) to the power C - 1, which at x = A is 0 for a
// shape above 1, 1 for a shape of 1 and infinite below 1. With shape 1 and scale 10 the density is
// 0.1, and the squared diameter is 25.
TEST(BasalAreaDensity, AtTheLocationDependsOnTheShape) {
    EXPECT_EQ(FBA(5, 10, 2, 1000, 5), 0.0f);
    EXPECT_FLOAT_EQ(FBA(5, 10, 1, 1000, 5), 1000 * kTreeArea * 25 * 0.1f);
    EXPECT_TRUE(std::isinf(FBA(5, 10, 0.9f, 1000, 5)));
    // A class beginning at the location then has no finite basal area.
    EXPECT_FALSE(std::isfinite(BADAP(5, 7.5f, 1000, 5, 10, 0.9f)));
    // With shape 1 the density at the lower limit is finite, so the same class has a finite basal
    // area.
    EXPECT_TRUE(std::isfinite(BADAP(5, 7.5f, 1000, 5, 10, 1.0f)));
}

TEST(SmallWood, IsNoneWhenItsTopLiesBelowTheStump) {
    // A 7 cm tree without bark is thinner than 7 cm at the stump already.
    EXPECT_LT(timber_height(7, 5, 0, 7), kStump);
    // The third argument is a timber volume, as VM gives it. The result must be 0 whether that
    // volume is 0 or not, and not a negative number.
    EXPECT_EQ(VR(7, 5, 0, 0), 0.0f);
    EXPECT_EQ(VR(7, 5, 1.0f, 0), 0.0f);
}

}  // namespace
}  // namespace talvek_console
