/*
 * Pins down which texts count as a number and which are refused. Accepted texts go through
 * readNumber, which returns an optional, and numberFromText, which returns the number itself, and
 * both must agree; a refused text gives an empty optional from the first and a ComputationFailure
 * from the second. SharedValue is then held to the same rule.
 */
#include <gtest/gtest.h>

#include "model/number_text.h"
#include "model/shared_state.h"

#include <cmath>

namespace talvek {
namespace {

TEST(NumberText, ReadsADecimalNumberWrittenWithAPoint) {
    struct Case {
        const char* text;
        double number;
    };
    // The last ones are cells pasted from a spreadsheet, with a tab or a line break.
    const Case cases[] = {
        {"2001", 2001},     {"12.5", 12.5},     {" 0.15 ", 0.15},
        {"+7", 7},          {"-3", -3},         {"5.", 5},
        {".5", 0.5},        {"-.5", -0.5},      {"1e3", 1000},
        {"2.5E-2", 0.025},  {"1e+2", 100},      {"1e308", 1e308},
        {"1e-300", 1e-300}, {"-0", 0},          {"007", 7},
        {"1000\n", 1000},   {"1000\r\n", 1000}, {"\t1000", 1000},
        {"\t5", 5},         {"5\t", 5},         {" \t12.5\r\n ", 12.5},
    };
    for (const Case& c : cases) {
        const std::optional<double> x = readNumber(c.text);
        // The assertion ends the test before an empty optional is dereferenced on the next line.
        ASSERT_TRUE(x.has_value()) << c.text;
        EXPECT_EQ(*x, c.number) << c.text;
        EXPECT_EQ(numberFromText(c.text), c.number) << c.text;
    }
}

TEST(NumberText, RefusesGroupingCommasAndLoneSigns) {
    // White space is skipped at the ends but not between digits: "1000\n" reads as 1000, "1\n000"
    // is refused. Size counts too: 1e999 lies above the range of a double and 1e-400 below it, and
    // neither may turn into infinity or 0.
    const char* refused[] = {
        "2,001",  "0,15",   "1,5",  "10,5",   ".",      "-.",    "+.",  "1 000",   "",        "   ",
        "-",      "+",      "abc",  "1.2.3",  "1e",     "1e+",   "e5",  "1,000.5", "1.000,5", "1e999",
        "-1e999", "1e-400", "inf",  "nan",    "0x10",   "+-5",   "--5", "5-",      "12a",     "1_000",
        "1'000",  "\t",     "\r\n", "1\t000", "1\n000", "1,5\n", ".\t", "\n-\n",
    };
    for (const char* t : refused) {
        EXPECT_FALSE(readNumber(t).has_value()) << t;
        EXPECT_THROW(numberFromText(t), ComputationFailure) << t;
    }
}

TEST(NumberText, ASharedTextReadsWithTheSameRule) {
    for (const char* t : {"2,001", "0,15", ".", "-.", "1 000"})
        EXPECT_THROW(SharedValue(t).toNumber(), ComputationFailure) << t;
    EXPECT_EQ(SharedValue(".5").toNumber(), 0.5);
    EXPECT_EQ(SharedValue(" 2010.5 ").toNumber(), 2010.5);
}

}  // namespace
}  // namespace talvek
