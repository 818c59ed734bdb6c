/*
 * Checks how typed answers become numbers, first with the parsing functions on bare strings and
 * then with Answers reading lines from a stream. The parsers return an empty result for text that
 * is not exactly one number, while Answers throws InputError with a message that quotes the line.
 * Each read uses up one line, so the order of calls in a test must match the order of lines in its
 * input.
 */
#include "answers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talvek_console {
namespace {

TEST(ParseWhole, TakesSignedDigitsOnly) {
    EXPECT_EQ(parse_whole("1"), 1);
    EXPECT_EQ(parse_whole("+2"), 2);
    EXPECT_EQ(parse_whole("-1"), -1);
    EXPECT_EQ(parse_whole("007"), 7);
    // The last entry is all digits but exceeds a 32-bit int, so it is refused rather than wrapped.
    for (const char* bad : {"1.5", "abc", "", "+", "-", "+-1", "1e2", "2x", "99999999999"})
        EXPECT_FALSE(parse_whole(bad)) << bad;
}

// Fortran writes exponents with D as well as E, so "2.5d-1" is 0.25. A missing digit on one side
// of the point is fine, but a lone point is not.
TEST(ParseReal, TakesFortranStyleReals) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {{"20", 20.0f}, {"12.5", 12.5f},  {".5", 0.5f},    {"5.", 5.0f},      {"-9", -9.0f},
                          {"+3", 3.0f},  {"1e3", 1000.0f}, {"1.5D0", 1.5f}, {"2.5d-1", 0.25f}, {"-0.00005", -0.00005f}};
    for (const Case& c : cases) EXPECT_EQ(parse_real(c.text), c.value) << c.text;
    for (const char* bad : {"abc", "1.2.3", "inf", "nan", "1e", "e5", ".", "", "1e50", "12,5", "0x10"})
        EXPECT_FALSE(parse_real(bad)) << bad;
}

TEST(ParseReal, ReadsAnUnderflowAs0AndRefusesAnOverflow) {
    // The value decides, not the exponent alone: "0.0001e-43" is 1e-47, below what a float can
    // hold. The last exponent is itself too large for an int and must still read as 0.
    for (const char* tiny : {"1e-46", "-1e-46", "1e-400", "0.0001e-43", "00.000001D-40", "1e-99999999999"})
        EXPECT_EQ(parse_real(tiny), 0.0f) << tiny;
    EXPECT_EQ(parse_real("1e-45"), 1e-45f);  // the smallest subnormal still reads
    EXPECT_EQ(parse_real("3.4028235e38"), 3.4028235e38f);
    // "1000000e33" and "0.01e41" both equal 1e39, past the largest float, though one exponent
    // looks harmless and the other too big.
    for (const char* huge : {"1e39", "-1e39", "3.5e38", "1000000e33", "0.01e41", "1e99999999999"})
        EXPECT_FALSE(parse_real(huge)) << huge;
}

TEST(Answers, TakeEachWholeLineLessItsSurroundingBlanks) {
    // Mixes tabs, blanks and "\r\n" endings; the carriage return has to go with the blanks.
    std::istringstream in("  7  \n\t+1\t\n2.5\r\n1000.\n 20 \r\n");
    Answers answers(in);
    EXPECT_EQ(answers.whole_number(), 7);
    EXPECT_EQ(answers.whole_number(), 1);
    EXPECT_EQ(answers.real_number(), 2.5f);
    EXPECT_EQ(answers.real_number(), 1000.0f);
    EXPECT_EQ(answers.real_number(), 20.0f);
}

TEST(Answers, RefuseALineThatIsNotExactlyOneNumber) {
    struct Case {
        const char* line;
        const char* shown;
    };
    const Case cases[] = {{"", ""},           {"   ", ""},    {"12,5", "12,5"},
                          {"20 30", "20 30"}, {"1/2", "1/2"}, {"12 anos", "12 anos"},
                          {"/", "/"},         {" 5, ", "5,"}, {"1\t2", "1\t2"}};
    for (const Case& c : cases) {
        // The line comes twice, once for each kind of read. The closing 3 is a trap: a reader that
        // skipped blank lines would reach it and return a number instead of throwing.
        std::istringstream in(std::string(c.line) + "\n" + c.line + "\n3\n");
        Answers answers(in);
        try {
            answers.real_number();
            ADD_FAILURE() << "real read from \"" << c.line << '"';
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("ERRO DE LEITURA: A RESPOSTA \"") + c.shown + "\" NAO E UM NUMERO");
        }
        EXPECT_THROW(answers.whole_number(), InputError) << c.line;
    }
}

TEST(Answers, EndTheRunOnAWrongKindOfAnswerOrTheEndOfInput) {
    // The refused "1.5" is used up, since the next read complains about "abc". After that the
    // input is at its end, and a text read throws there just as a number does.
    std::istringstream in("1.5\nabc\n");
    Answers answers(in);
    EXPECT_THROW(answers.whole_number(), InputError);
    try {
        answers.real_number();
        FAIL();
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what()).find("\"abc\""), std::string::npos);
    }
    EXPECT_THROW(answers.real_number(), InputError);
    EXPECT_THROW(answers.text_line(), InputError);
}

}  // namespace
}  // namespace talvek_console
