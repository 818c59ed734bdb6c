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
  for (const char* bad : {"1.5", "abc", "", "+", "-", "+-1", "1e2", "2x", "99999999999"})
    EXPECT_FALSE(parse_whole(bad)) << bad;
}

TEST(ParseReal, TakesFortranStyleReals) {
  struct Case { const char* text; float value; };
  const Case cases[] = {{"20", 20.0f},  {"12.5", 12.5f}, {".5", 0.5f},    {"5.", 5.0f},
                        {"-9", -9.0f},  {"+3", 3.0f},    {"1e3", 1000.0f}, {"1.5D0", 1.5f},
                        {"2.5d-1", 0.25f}, {"-0.00005", -0.00005f}};
  for (const Case& c : cases) EXPECT_EQ(parse_real(c.text), c.value) << c.text;
  for (const char* bad : {"abc", "1.2.3", "inf", "nan", "1e", "e5", ".", "", "1e50", "12,5", "0x10"})
    EXPECT_FALSE(parse_real(bad)) << bad;
}

TEST(Answers, ReadTheFirstValueOfTheNextLineThatHoldsOne) {
  std::istringstream in("  7 8\n\n   \n5,3\n2.5\r\n1/\n");
  Answers answers(in);
  EXPECT_EQ(answers.whole_number(), 7);
  EXPECT_EQ(answers.whole_number(), 5);
  EXPECT_EQ(answers.real_number(), 2.5f);
  EXPECT_EQ(answers.whole_number(), 1);
}

TEST(Answers, EndTheRunOnAWrongKindOfAnswerOrTheEndOfInput) {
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
