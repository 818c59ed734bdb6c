/*
 * Checks how a stand is built from what is known of it. USTAND completes a never thinned stand in
 * place from partial values, while STINP, WPINP and SAINP each ask a console for another kind of
 * description, with ITINP choosing among them. The tests feed a StringConsole through enter(),
 * then compare the stand, the echo in the file and the messages on the screen. A refused value
 * must be asked again without reaching the file.
 */
#include "stand_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "console_fixture.h"
#include "equations.h"
#include "stand_table.h"

namespace talvek_console {
namespace {

// In the given stand, kMissing marks a value that USTAND has to find.
struct Completion {
    const char* name;
    Stand given;
    Stand expected;  ///< kMissing: not checked
};

void PrintTo(const Completion& c, std::ostream* os) { *os << c.name; }

class NeverThinnedCompletion : public testing::TestWithParam<Completion> {};

// The tolerance is relative, one part in 10000: an expected 1000 allows 0.1. The marker is tested
// first, so that it is never compared as if it were a result.
void expect_close(float actual, float expected, const char* what) {
    if (expected == kMissing) return;
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-4f) << what;
}

TEST_P(NeverThinnedCompletion, GivesTheWorkedStand) {
    const Completion& c = GetParam();
    // USTAND fills in the stand it is given, so it works on a copy of the constant parameter.
    Stand s = c.given;
    std::ostringstream file;
    USTAND(s, file);
    expect_close(s.TS, c.expected.TS, "TS");
    expect_close(s.BA, c.expected.BA, "BA");
    expect_close(s.TP, c.expected.TP, "TP");
    expect_close(s.DMIN, c.expected.DMIN, "DMIN");
    expect_close(s.A, c.expected.A, "A");
    expect_close(s.B, c.expected.B, "B");
    expect_close(s.C, c.expected.C, "C");
    // Completing a stand must leave nothing in the file, not even a line from GAMMA.
    EXPECT_EQ(file.str(), "");
}

// Fields that are not set here keep the defaults of Stand.
Stand given(float T, float HD, float TS, float BA, float TP) {
    Stand s;
    s.T = T, s.HD = HD, s.TS = TS, s.BA = BA, s.TP = TP;
    return s;
}

Stand expected(float TS, float BA, float TP, float DMIN, float A, float B, float C) {
    Stand s;
    s.TS = TS, s.BA = BA, s.TP = TP, s.DMIN = DMIN, s.A = A, s.B = B, s.C = C;
    return s;
}

using InputMode = void (*)(Console&, Stand&, float&);

/// The stand an input mode makes of the console's answers; P gets its percentile.
Stand enter(InputMode mode, StringConsole& c, float& P) {
    Stand s;
    // Reset before the call, so a value left from an earlier mode cannot pass for the result of
    // this one. Callers may therefore hand over an uninitialised variable.
    P = kMissing;
    mode(c.console, s, P);
    return s;
}

// In these stands A is half of DMIN, as in 5.92596 / 2 = 2.96298. The last two cases expect the
// same stand, which proves that the count of 500 is ignored. Their basal area, 29.3067, is what
// 1000 trees give in the first case, yet it leads to 1466.06 trees here: the two ways of
// completing a stand are not inverses of each other.
INSTANTIATE_TEST_SUITE_P(
    Stands, NeverThinnedCompletion,
    testing::Values(Completion{"live_trees", given(20, 12, 1000, kMissing, kMissing),
                               expected(1000, 29.3067f, 1824.80f, 5.92596f, 2.96298f, 16.3034f, 1.8176f)},
                    Completion{"planted_trees", given(20, 12, kMissing, kMissing, 2000),
                               expected(1087.99f, 31.3461f, 2000, 5.59201f, 2.79601f, 16.3784f, 1.8604f)},
                    Completion{"older_stand", given(25, 10, 800, kMissing, kMissing),
                               expected(800, 18.2350f, kMissing, 5.14396f, kMissing, 15.1649f, 2.4960f)},
                    // A basal area given with a tree count wins: the count is recomputed.
                    Completion{"basal_area_wins", given(20, 12, 500, 29.3067f, kMissing),
                               expected(1466.06f, 29.3067f, 2765.88f, 4.55493f, 2.27747f, 11.7126f, 1.23203f)},
                    Completion{"basal_area_alone", given(20, 12, kMissing, 29.3067f, kMissing),
                               expected(1466.06f, 29.3067f, 2765.88f, 4.55493f, 2.27747f, 11.7126f, 1.23203f)}),
    [](const testing::TestParamInfo<Completion>& info) { return info.param.name; });

// The age and dominant height are known but the site class is not. USTAND has to fill it in, with
// the value the equation tests expect from SF(50,15).
TEST(NeverThinnedCompletion, CompletesAMissingSitePair) {
    Stand s = given(50, 15, 1000, kMissing, kMissing);
    std::ostringstream file;
    USTAND(s, file);
    EXPECT_NEAR(s.SI, 15.00003f, 2e-5f);
}

// The counts belong to the classes 5, 10, 15 and 20, each 5 cm wide. 90% of the 600 trees is 540;
// 400 lie below 17.5, so the point is 17.5 + 140 / 200 * 5 = 21. The first class with trees is 10,
// which begins at 7.5, and A is 0.9 * 7.5 = 6.75. The basal area takes each tree at its class
// middle.
TEST(ClassList, GivesTreesPercentileBasalAreaAndMinimumDiameter) {
    StringConsole c("0\n100\n300\n200\n-9\n");
    float P;
    Stand s = enter(STINP, c, P);
    EXPECT_FLOAT_EQ(s.TS, 600.0f);
    EXPECT_FLOAT_EQ(P, 21.0f);
    EXPECT_NEAR(s.BA, 12.3699f, 1e-4f);
    EXPECT_FLOAT_EQ(s.DMIN, 7.5f);
    EXPECT_FLOAT_EQ(s.A, 6.75f);
    EXPECT_EQ(c.file.str(), "INTRODUZIDAS TS/CLASSE DE DAP\n");
    // The zero for the first class still uses up a question, so the end mark answers the fifth.
    EXPECT_NE(c.screen.str().find("      1 -A   CLASSE DE DIAMETRO DE 5 CTMS. ?\n"), std::string::npos);
    EXPECT_NE(c.screen.str().find("      5 -A   CLASSE DE DIAMETRO DE 5 CTMS. ?\n"), std::string::npos);
}

// The list has two ends: a mark below -0.0001, or the fiftieth class, after which no mark is
// needed.
TEST(ClassList, EndsAfterFiftyClassesOrAtAMarkBelowMinus0_0001) {
    // -0.00005 is a count, not an end mark.
    StringConsole marked("100\n-0.00005\n50\n-1\n");
    float P;
    Stand s = enter(STINP, marked, P);
    EXPECT_FLOAT_EQ(s.TS, 150.0f - 0.00005f);

    std::string fifty;
    for (int k = 0; k < 50; ++k) fifty += "1\n";
    // The line after the fiftieth count is no number, so it must stay unread.
    StringConsole full(fifty + "garbage\n");
    EXPECT_FLOAT_EQ(enter(STINP, full, P).TS, 50.0f);
    EXPECT_NE(full.screen.str().find("     50 -A"), std::string::npos);
    EXPECT_EQ(full.screen.str().find("     51 -A"), std::string::npos);
}

// The first list is only the end mark and the second holds nothing but zeros, so both are refused.
// The third must start from nothing, and the heading is written once, for the accepted list.
TEST(ClassList, WithoutTreesIsAskedAgain) {
    StringConsole c("-9\n0\n0\n-9\n0\n100\n300\n200\n-9\n");
    float P;
    Stand s = enter(STINP, c, P);
    EXPECT_FLOAT_EQ(s.TS, 600.0f);
    EXPECT_FLOAT_EQ(s.DMIN, 7.5f);
    const std::string screen = c.screen.str();
    const std::string refusal = "A LISTA NAO TEM ARVORES: INTRODUZA-A DE NOVO\n";
    const auto first = screen.find(refusal);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(screen.find(refusal, first + 1), std::string::npos);
    EXPECT_EQ(c.file.str(), "INTRODUZIDAS TS/CLASSE DE DAP\n");
}

// The minimum diameter comes from the location, 6 / 0.9 = 6.666666. The mean squared diameter is
// 36 + 2 * 6 * 15 * 0.886227 + 225 = 420.52, with 0.886227 as the gamma function at 1.5; for 1000
// trees that makes a basal area of 33.027.
TEST(WeibullInput, DerivesMinimumDiameterAndBasalArea) {
    StringConsole c("1000\n6\n15\n2\n");
    float P;
    Stand s = enter(WPINP, c, P);
    EXPECT_NEAR(s.DMIN, 6.666666f, 1e-5f);
    EXPECT_NEAR(s.BA, 33.027f, 1e-3f);
    EXPECT_EQ(c.file.str(),
              "INTRODUZIDOS OS PAR\xC2METROS DE WEIBUL\n"
              "TS =1000     A = 6.00     B =15.00     C = 2.00\n");
}

// The gamma function is needed at 1 + 1/C and 1 + 2/C, and each argument not above 0 writes a
// line. For -1.5 they are 0.333 and -0.333, one line; for -0.5 they are -1 and -3, two lines; for
// -3 both are positive. As GAMMA then gives 0, the basal area stays finite.
TEST(WeibullInput, ANegativeShapeWritesTheGammaLineOnceOrTwice) {
    struct Case {
        const char* shape;
        int lines;
    };
    for (const Case& k : {Case{"-1.5", 1}, Case{"-0.5", 2}, Case{"-3", 0}}) {
        StringConsole c(std::string("1000\n6\n15\n") + k.shape + "\n");
        float P;
        Stand s = enter(WPINP, c, P);
        int lines = 0;
        // Counts the lines by searching again from just after each match.
        for (std::size_t at = c.file.str().find("ARGUMENTO DADO"); at != std::string::npos;
             at = c.file.str().find("ARGUMENTO DADO", at + 1))
            ++lines;
        EXPECT_EQ(lines, k.lines) << k.shape;
        EXPECT_TRUE(std::isfinite(s.BA)) << k.shape;
    }
}

// A is 0.9 times the minimum diameter of 10. B is not free once the shape is fitted, so it is
// checked against the fitted C and not against a stored number.
TEST(StandParameters, FitTheShapeToThePercentile) {
    StringConsole c("800\n20\n10\n30\n");
    float P;
    Stand s = enter(SAINP, c, P);
    EXPECT_FLOAT_EQ(s.A, 9.0f);
    EXPECT_FLOAT_EQ(P, 30.0f);
    EXPECT_NEAR(s.B, (30.0f - 9.0f) / power(2.99573f, 1.0f / s.C), 1e-4f);
    EXPECT_EQ(c.file.str(),
              "INTRODUZIDOS OS PAR\xC2METROS DO POVOAMENTO\n"
              "TS = 800     BA =20.0     DMIN =10.0     P90 =30.0\n");
}

// A stand whose shape lies on the last bit of its fit's coefficient: the table follows it.
TEST(StandParameters, GiveTheTableOfTheShapeFitAsWritten) {
    StringConsole c("1050\n36.5\n16\n26\n");
    float P;
    Stand s = enter(SAINP, c, P);
    // An exact comparison: the equation tests expect the same number from
    // CFIND(36.5,1050,14.4,26), where 14.4 is 0.9 * 16.
    EXPECT_EQ(s.C, 2.338897705078125f);
    StringConsole table;
    // The table goes to a console of its own, so its file holds no echo of the input. It gets the
    // unrounded parameters, though it prints them with two decimals.
    STABLE(table.console, 20, 12, s.TS, s.BA, s.A, s.B, s.C, 1);
    const std::string file = table.file.str();
    EXPECT_NE(file.find("PARAM. DE WEIBUL: A =14.40   B = 7.26   C = 2.34\n"), std::string::npos) << file;
    // The four rows add up to 1049.8 of the 1050 trees and to the whole basal area of 36.5.
    EXPECT_NE(file.find("  15      134.2         2.9         8.6        9.32        8.75        0.00\n"
                        "  20      627.7        19.9        10.5       87.92       57.12       28.24\n"
                        "  25      268.5        12.4        11.8       63.43       22.56       39.86\n"
                        "  30       19.4         1.3        12.8        6.94        1.49        5.38\n"),
              std::string::npos)
        << file;
}

// Only 2 and 3 select another mode; zero, negative and larger answers all fall through to the
// class list.
TEST(ThinnedStandMenu, RunsTheClassListForAnyAnswerBut2Or3) {
    struct Case {
        const char* answer;
        const char* file_start;
    };
    const Case cases[] = {{"1", "INTRODUZIDAS TS"},
                          {"0", "INTRODUZIDAS TS"},
                          {"4", "INTRODUZIDAS TS"},
                          {"-2", "INTRODUZIDAS TS"},
                          {"2", "INTRODUZIDOS OS PAR\xC2METROS DE WEIBUL"},
                          {"3", "INTRODUZIDOS OS PAR\xC2METROS DO POVOAMENTO"}};
    for (const Case& k : cases) {
        // One set of answers serves all three modes. The class list reads four counts and the end
        // mark, the other two read four values that they accept and leave the -9 unread.
        StringConsole c(std::string(k.answer) + "\n800\n20\n10\n30\n-9\n");
        float P;
        enter(ITINP, c, P);
        // rfind with position 0 tests whether the file begins with the text, without searching
        // further.
        EXPECT_EQ(c.file.str().rfind(k.file_start, 0), 0u) << k.answer;
    }
}

// The dialogue tests have a type of the same name; the unnamed namespaces keep the two apart.
struct Refusal {
    const char* name;
    InputMode mode;
    const char* input;
    const char* message;
    const char* echo;  ///< the file line of the accepted values
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class InputRefusal : public testing::TestWithParam<Refusal> {};

// A value the model cannot work with is asked again; the file keeps only the
// accepted values.
TEST_P(InputRefusal, AsksAgainAfterItsMessage) {
    const Refusal& r = GetParam();
    StringConsole c(r.input);
    float P;
    enter(r.mode, c, P);
    EXPECT_NE(c.screen.str().find(std::string(r.message) + "\n"), std::string::npos);
    // The newline in front requires the echo to be a line of its own after the heading, with the
    // accepted values and not the refused one.
    EXPECT_NE(c.file.str().find(std::string("\n") + r.echo + "\n"), std::string::npos) << c.file.str();
}

// The cases of a mode share one echo, because each adds a single refused value to the same
// accepted answers.
constexpr const char* kWeibullEcho = "TS =1000     A = 6.00     B =15.00     C = 2.00";
constexpr const char* kParametersEcho = "TS = 800     BA =20.0     DMIN =10.0     P90 =30.0";

// The refused value stands just before the good one for the same question. A percentile of 10 is
// refused because it only equals the minimum diameter. For the Weibull shape only 0 is tried, as a
// negative shape is accepted.
INSTANTIATE_TEST_SUITE_P(Modes, InputRefusal,
                         testing::Values(Refusal{"weibull_trees", WPINP, "0\n1000\n6\n15\n2\n",
                                                 "O NUMERO DE ARVORES DEVE SER SUPERIOR A ZERO", kWeibullEcho},
                                         Refusal{"weibull_location", WPINP, "1000\n-1\n6\n15\n2\n",
                                                 "O PARAMETRO A NAO PODE SER NEGATIVO", kWeibullEcho},
                                         Refusal{"weibull_scale", WPINP, "1000\n6\n0\n15\n2\n",
                                                 "O PARAMETRO B DEVE SER SUPERIOR A ZERO", kWeibullEcho},
                                         Refusal{"weibull_shape", WPINP, "1000\n6\n15\n0\n2\n",
                                                 "O PARAMETRO C NAO PODE SER ZERO", kWeibullEcho},
                                         Refusal{"parameters_trees", SAINP, "-5\n800\n20\n10\n30\n",
                                                 "O NUMERO DE ARVORES DEVE SER SUPERIOR A ZERO", kParametersEcho},
                                         Refusal{"parameters_basal_area", SAINP, "800\n0\n20\n10\n30\n",
                                                 "A AREA BASAL DEVE SER SUPERIOR A ZERO", kParametersEcho},
                                         Refusal{"parameters_minimum", SAINP, "800\n20\n-1\n10\n30\n",
                                                 "O DIAMETRO MINIMO NAO PODE SER NEGATIVO", kParametersEcho},
                                         Refusal{"parameters_percentile", SAINP, "800\n20\n10\n10\n30\n",
                                                 "O PERCENTIL DEVE SER SUPERIOR AO DIAMETRO MINIMO", kParametersEcho}),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
}  // namespace talvek_console
