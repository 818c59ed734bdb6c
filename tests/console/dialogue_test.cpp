/*
 * Plays whole console sessions in memory through run_dialogue and compares exit status, file name,
 * screen, file and error text with golden texts. Most tests go through run(), which turns a string
 * of answers into a RunResult; those that need a failing stream or a close callback call
 * run_dialogue themselves. The suites on bad answers take a golden input, replace or insert lines
 * by index and expect the golden file again, so they depend on the order of the answers in those
 * inputs. FailingAfter plays the full disk, for the file or for the screen.
 */
#include "dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "golden.h"

namespace talvek_console {
namespace {

// Base run for the tests that change answers by index. The golden texts are looked up by this
// name, so it has to match theirs.
const char* const kNever = "never_thinned_projected_twice";

// What one run leaves behind. The file name is set only by the opening callback, so it stays empty
// if the run ends before a file is opened.
struct RunResult {
    int status = -1;
    std::string file_name;
    std::string screen, file, errors;
};

// Runs the dialogue with every stream in memory. The callback hands out the address of a local
// stream, which is valid because the texts are copied out before the function returns.
RunResult run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream screen, errors, file;
    RunResult result;
    // Opening never fails here. The callback records the name as the dialogue passes it, already
    // cut, which is how the FileName tests see the cut.
    result.status = run_dialogue(in, screen, errors, [&](const std::string& name) -> std::ostream* {
        result.file_name = name;
        return &file;
    });
    result.screen = screen.str();
    result.file = file.str();
    result.errors = errors.str();
    return result;
}

// One golden run. The name finds the golden texts and also labels the test, so it may hold only
// letters, digits and underscores.
struct Scenario {
    const char* name;
    const char* file_name;
    int status;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the bytes
// of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Two TEST_P bodies share this suite, so a scenario added to the list is run once as it is and
// again for each line of its file.
class WholeRun : public testing::TestWithParam<Scenario> {};

// The error text is not compared here; the tests on input errors check it.
TEST_P(WholeRun, MatchesItsGoldenScreenAndFile) {
    const Scenario& s = GetParam();
    const RunResult r = run(golden(s.name, ".in"));
    EXPECT_EQ(r.status, s.status);
    EXPECT_EQ(r.file_name, s.file_name);
    EXPECT_EQ(r.screen, golden(s.name, ".screen"));
    EXPECT_EQ(r.file, golden(s.name, ".out"));
}

// A new entry needs golden .in, .screen and .out texts under its first name. The second name is
// the one expected after the cut to 20 characters.
INSTANTIATE_TEST_SUITE_P(Scenarios, WholeRun,
                         testing::Values(Scenario{"never_thinned_projected_twice", "never_thinned.txt", kFinished},
                                         Scenario{"thinned_by_classes", "by_classes.txt", kFinished},
                                         Scenario{"thinned_by_weibull_ended_at_once", "by_weibull.txt", kFinished},
                                         Scenario{"thinned_by_parameters_selective", "by_parameters.txt", kFinished},
                                         Scenario{"selective_thinning", "selective.txt", kFinished},
                                         Scenario{"mechanical_after_five_no", "mechanical.txt", kFinished},
                                         Scenario{"input_error", "input_error.txt", kInputError}),
                         [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// What was written before the bad answer must stay in the file, whether the run stops on a wrong
// answer or on the end of the input.
TEST(InputError, EndsTheRunKeepingTheFileWrittenSoFar) {
    std::vector<std::string> lines = input_lines("input_error");
    const RunResult wrong = run(joined(lines));
    EXPECT_EQ(wrong.errors, "ERRO DE LEITURA: A RESPOSTA \"abc\" NAO E UM NUMERO\n");

    // The input ending at the same answer leaves the same file.
    lines.resize(9);
    // Only answers 0 to 8 are left, so the run meets the end of the input when it asks for the one
    // at index 9.
    const RunResult ended = run(joined(lines));
    EXPECT_EQ(ended.status, kInputError);
    EXPECT_EQ(ended.errors, "ERRO DE LEITURA: FIM DOS DADOS DE ENTRADA\n");
    EXPECT_EQ(ended.file, golden("input_error", ".out"));
}

// A single line of input is enough, because the file is opened as soon as its name is read; how
// the run ends afterwards does not matter here. Leading blanks belong to the name, trailing ones
// do not.
TEST(FileName, IsCutTo20CharactersWithTrailingBlanksDropped) {
    EXPECT_EQ(run("a_very_long_output_file_name.txt\n").file_name, "a_very_long_output_f");
    EXPECT_EQ(run("  lead   \n").file_name, "  lead");
}

// The limit counts characters when the name is valid UTF-8 and bytes when it is not, so a valid
// name is never cut in the middle of a character.
TEST(FileName, IsCutAt20CharactersNeverInsideOne) {
    struct Case {
        std::string typed, name;
    };
    // The first name keeps 20 characters in 23 bytes, as three of them take two bytes. In the case
    // ending in a lone 0xC3 the name is not UTF-8, so 20 bytes are kept: the two of the first
    // letter and 18 times 'a'. In the last case characters 19 and 20 are blanks, dropped after the
    // cut. "bc" sits in a literal of its own because b and c are hex digits and would be read as
    // part of the escape before them.
    const Case cases[] = {{"simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o.txt", "simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o."},
                          {"\xE2\x82\xAC" + std::string(19, 'a') + "bcd", "\xE2\x82\xAC" + std::string(19, 'a')},
                          {std::string(19, 'a') + "\xF0\x9F\x8C\xB2.txt", std::string(19, 'a') + "\xF0\x9F\x8C\xB2"},
                          {"\xC3\xA7\xC3\xA3o.txt", "\xC3\xA7\xC3\xA3o.txt"},
                          // Not UTF-8 (a lone 0xE7, an overlong form, a surrogate): the first 20 bytes.
                          {"simula\xE7\xE3o_do_talh\xE3o_1.txt", "simula\xE7\xE3o_do_talh\xE3o_"},
                          {std::string(19, 'a') + "\xC0\xAF" + "bc", std::string(19, 'a') + "\xC0"},
                          {std::string(18, 'a') + "\xED\xA0\x80" + "bc", std::string(18, 'a') + "\xED\xA0"},
                          {"\xC3\xA7" + std::string(18, 'a') + "\xC3", "\xC3\xA7" + std::string(18, 'a')},
                          {"\xC3\xA7" + std::string(17, 'a') + "   x", "\xC3\xA7" + std::string(17, 'a')}};
    for (const Case& c : cases) EXPECT_EQ(run(c.typed + "\n").file_name, c.name) << c.typed;
}

// The mark is dropped once, at the very start of the input, and does not count towards the 20
// characters.
TEST(FileName, LeavesOutAByteOrderMarkOpeningTheInput) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string typed, name;
    };
    // The second case would keep only 19 letters if the mark were counted. In the last one the
    // first mark goes and the second stays as part of the name.
    const Case cases[] = {{mark + "s1.txt", "s1.txt"},
                          {mark + std::string(20, 'a') + "bc", std::string(20, 'a')},
                          // Anywhere else it is read as any other character.
                          {"s1" + mark + ".txt", "s1" + mark + ".txt"},
                          {mark + mark + "s1.txt", mark + "s1.txt"}};
    for (const Case& c : cases) EXPECT_EQ(run(c.typed + "\n").file_name, c.name) << c.typed;

    // Dropping the mark must not shift or spoil the answers after the name, so a whole marked run
    // has to equal the unmarked one.
    const RunResult marked = run(mark + golden(kNever, ".in"));
    EXPECT_EQ(marked.status, kFinished);
    EXPECT_EQ(marked.file_name, "never_thinned.txt");
    EXPECT_EQ(marked.screen, golden(kNever, ".screen"));
    EXPECT_EQ(marked.file, golden(kNever, ".out"));
}

// A null stream from the callback means that the file could not be opened. The screen holds the
// first prompt alone, so neither the title nor another question follows, although an answer is
// still waiting.
TEST(FileName, ThatCannotBeOpenedEndsTheRunBeforeTheTitle) {
    std::istringstream in("x.txt\n1\n");
    std::ostringstream screen, errors;
    EXPECT_EQ(run_dialogue(in, screen, errors, [](const std::string&) { return nullptr; }), kFileError);
    EXPECT_EQ(screen.str(), "NOME DE FICHEIRO DE SAIDA: ");
    EXPECT_EQ(errors.str(), "NAO FOI POSSIVEL ABRIR O FICHEIRO DE SAIDA x.txt\n");
}

/// Takes the first `lines` lines, then refuses every character, as a full
/// disk would.
class FailingAfter : public std::streambuf {
public:
    // No buffer area is set, so each character written reaches overflow() and is counted at once.
    // With 0 the very first character is refused.
    explicit FailingAfter(std::size_t lines) : left_(lines) {}
    std::string taken;

protected:
    // Returning eof is the refusal: the stream above then sets its badbit. With a limit of 2, the
    // text "a\nb\nc" leaves "a\nb\n" in taken and is refused at the c.
    int_type overflow(int_type c) override {
        // A call with eof carries no character to store, so it succeeds even when no line is left.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (left_ == 0) return traits_type::eof();
        taken += traits_type::to_char_type(c);
        // Counted after the newline is stored, so the last accepted line is kept whole, with its
        // end.
        if (traits_type::to_char_type(c) == '\n') --left_;
        return c;
    }

private:
    // Lines still accepted. Nothing raises it again, so once it is 0 the refusal is permanent.
    std::size_t left_;
};

// Text up to and including the newline that ends line number `lines`: for "a\nb\nc" and 2, end
// goes 0, 2, 4 and the result is "a\nb\n". The text must hold at least that many newlines, because
// the search result is used without a test for "not found"; the callers count the newlines first.
std::string first_lines(const std::string& text, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t k = 0; k < lines; ++k) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// Whatever line the file refuses, the run ends there with the file error.
TEST_P(WholeRun, EndsWithTheFileErrorAtAnyLineTheFileRefuses) {
    const Scenario& s = GetParam();
    const std::string out = golden(s.name, ".out");
    const std::string screen_run = golden(s.name, ".screen");
    const auto lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
    // k stops one short of the line count, so at least one line is refused in each round. The
    // streams are made anew each time, since a stream that has failed stays failed and an input
    // that has been read is used up.
    for (std::size_t k = 0; k < lines; ++k) {
        std::istringstream in(golden(s.name, ".in"));
        std::ostringstream screen, errors;
        FailingAfter buffer(k);
        std::ostream file(&buffer);
        const int status = run_dialogue(in, screen, errors, [&](const std::string&) { return &file; });
        EXPECT_EQ(status, kFileError) << "after " << k << " lines";
        EXPECT_EQ(errors.str(), std::string("NAO FOI POSSIVEL ESCREVER NO FICHEIRO DE SAIDA ") + s.file_name + "\n");
        // The refusal falls on the first character of a line, so the file holds exactly k whole
        // lines and no part of the next.
        EXPECT_EQ(buffer.taken, first_lines(out, k));
        // Shorter than the full screen and equal to its beginning: the dialogue stopped at the
        // refused line, asked nothing more and showed nothing else there.
        EXPECT_LT(screen.str().size(), screen_run.size()) << "after " << k << " lines";
        EXPECT_EQ(screen_run.compare(0, screen.str().size(), screen.str()), 0) << "after " << k << " lines";
    }
}

// A close that reports failure outranks both a finished run and an input error, since the file can
// no longer be relied on. The input message still comes first and the file message is added after
// it.
TEST(FileClose, ThatFailsIsTheFileErrorEvenAfterAnInputError) {
    for (const char* scenario : {"never_thinned_projected_twice", "input_error"}) {
        std::istringstream in(golden(scenario, ".in"));
        std::ostringstream screen, errors, file;
        int closes = 0;
        // The last argument is the close callback. The comma expression counts the call and then
        // returns false, for failure; the count proves that the file is closed once, after an
        // input error too.
        const int status = run_dialogue(
            in, screen, errors, [&](const std::string&) { return &file; }, [&] { return ++closes, false; });
        EXPECT_EQ(status, kFileError) << scenario;
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(file.str(), golden(scenario, ".out"));
        const std::string name = std::string(scenario) == "input_error" ? "input_error.txt" : "never_thinned.txt";
        const std::string input_message =
            std::string(scenario) == "input_error" ? "ERRO DE LEITURA: A RESPOSTA \"abc\" NAO E UM NUMERO\n" : "";
        EXPECT_EQ(errors.str(), input_message + "NAO FOI POSSIVEL ESCREVER NO FICHEIRO DE SAIDA " + name + "\n");
    }
}

// A successful close must not hide the earlier error: the status stays that of the input error and
// no message is added.
TEST(FileClose, ThatSucceedsEndsTheRunAsBefore) {
    std::istringstream in(golden("input_error", ".in"));
    std::ostringstream screen, errors, file;
    int closes = 0;
    EXPECT_EQ(run_dialogue(
                  in, screen, errors, [&](const std::string&) { return &file; }, [&] { return ++closes, true; }),
              kInputError);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(errors.str(), "ERRO DE LEITURA: A RESPOSTA \"abc\" NAO E UM NUMERO\n");
}

// Whatever line the screen refuses, the run goes on to its end and then fails.
TEST(ScreenRefusal, LetsTheRunGoOnAndThenFailsWithItsLine) {
    for (const char* scenario : {"never_thinned_projected_twice", "input_error"}) {
        const std::string screen_run = golden(scenario, ".screen");
        const auto lines = static_cast<std::size_t>(std::count(screen_run.begin(), screen_run.end(), '\n'));
        const std::string input_message =
            std::string(scenario) == "input_error" ? "ERRO DE LEITURA: A RESPOSTA \"abc\" NAO E UM NUMERO\n" : "";
        // A screen that ends in a prompt: the last round refuses that prompt only.
        const std::size_t rounds = lines + (screen_run.back() == '\n' ? 0 : 1);
        // With k equal to the number of newlines, all full lines pass and only a closing prompt
        // can be refused. On a screen ending in a newline that round would refuse nothing, so it
        // is left out.
        for (std::size_t k = 0; k < rounds; ++k) {
            std::istringstream in(golden(scenario, ".in"));
            std::ostringstream errors, file;
            FailingAfter buffer(k);
            std::ostream screen(&buffer);
            const int status = run_dialogue(in, screen, errors, [&](const std::string&) { return &file; });
            // The screen error outranks the input error in the status, while the messages keep
            // their order, input first.
            EXPECT_EQ(status, kScreenError) << scenario << " after " << k << " lines";
            EXPECT_EQ(errors.str(), input_message + "NAO FOI POSSIVEL ESCREVER NO ECRA\n")
                << scenario << " after " << k;
            EXPECT_EQ(buffer.taken, first_lines(screen_run, k)) << scenario << " after " << k;
            // Unlike a refused file line, a refused screen line does not stop the run, so the file
            // is complete.
            EXPECT_EQ(file.str(), golden(scenario, ".out")) << scenario << " after " << k;
        }
    }
}

// Both streams refuse their first character. The file error decides the status, and the screen
// message comes last although the screen failed first, at the opening prompt.
TEST(ScreenRefusal, AfterTheFileErrorAddsItsLine) {
    std::istringstream in(golden(kNever, ".in"));
    std::ostringstream errors;
    FailingAfter screen_buffer(0), file_buffer(0);
    std::ostream screen(&screen_buffer), file(&file_buffer);
    EXPECT_EQ(run_dialogue(in, screen, errors, [&](const std::string&) { return &file; }), kFileError);
    EXPECT_EQ(errors.str(),
              "NAO FOI POSSIVEL ESCREVER NO FICHEIRO DE SAIDA never_thinned.txt\nNAO FOI POSSIVEL ESCREVER NO ECRA\n");
}

// A line put in place of a good answer, with the parts of the error message it must cause.
struct LineAnswer {
    const char* name;
    std::size_t at;  ///< index of the answer replaced in the input_error run
    const char* answer;
    const char* shown;  ///< what the message quotes
    const char* kind;   ///< "" for a real, " INTEIRO" for a whole number
};

void PrintTo(const LineAnswer& a, std::ostream* os) { *os << a.name; }

class NotOneNumber : public testing::TestWithParam<LineAnswer> {};

// Index 9 asks a whole number (the thinning question), index 10 a real (the
// projection age); nothing reaches the file between them.
TEST_P(NotOneNumber, IsAnInputErrorKeepingTheFile) {
    const LineAnswer& a = GetParam();
    std::vector<std::string> lines = input_lines("input_error");
    // Replacing, not inserting, keeps the positions of the other answers, so the index still names
    // the question that reads this line.
    lines[a.at] = a.answer;
    const RunResult r = run(joined(lines));
    EXPECT_EQ(r.status, kInputError);
    EXPECT_EQ(r.errors, std::string("ERRO DE LEITURA: A RESPOSTA \"") + a.shown + "\" NAO E UM NUMERO" + a.kind + "\n");
    EXPECT_EQ(r.file, golden("input_error", ".out"));
}

// The whole line has to be one number: "12,5" is not read as 12, nor "0 1" as 0. Blanks around an
// answer are dropped before it is quoted, so a blank line shows as "". 1e39 is refused because it
// lies above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Lines, NotOneNumber,
    testing::Values(LineAnswer{"empty_real", 10, "", "", ""}, LineAnswer{"blank_real", 10, "  \t ", "", ""},
                    LineAnswer{"decimal_comma", 10, "12,5", "12,5", ""},
                    LineAnswer{"two_numbers", 10, "20 30", "20 30", ""}, LineAnswer{"fraction", 10, "1/2", "1/2", ""},
                    LineAnswer{"number_and_word", 10, "12 anos", "12 anos", ""}, LineAnswer{"slash", 10, "/", "/", ""},
                    LineAnswer{"overflow", 10, "1e39", "1e39", ""}, LineAnswer{"empty_whole", 9, "", "", " INTEIRO"},
                    LineAnswer{"two_wholes", 9, "0 1", "0 1", " INTEIRO"},
                    LineAnswer{"whole_and_comma", 9, "0,", "0,", " INTEIRO"}),
    [](const testing::TestParamInfo<LineAnswer>& info) { return info.param.name; });

// The same numbers spelt in other ways must give the same run. The screen can be compared as well,
// because the spelling of an answer does not show on it.
TEST(OneAnswerPerLine, TakesSignsPointsAndSurroundingBlanks) {
    std::vector<std::string> lines = input_lines(kNever);
    lines[1] = "+1";     // bark: a whole number
    lines[2] = " 20 ";   // age
    lines[6] = "1000.";  // live trees
    lines[7] = "\t0\t";  // end question
    const RunResult r = run(joined(lines));
    EXPECT_EQ(r.status, kFinished) << r.errors;
    EXPECT_EQ(r.file, golden(kNever, ".out"));
    EXPECT_EQ(r.screen, golden(kNever, ".screen"));
}

// 1e-46 is less than half the smallest float above 0, about 1.4e-45, so it rounds to 0. A number
// too small is accepted this way, while one too large is an input error.
TEST(OneAnswerPerLine, ReadsAnUnderflowingRealAs0) {
    // The site class typed there is 0, which asks for the dominant height:
    // 1e-46 reads as 0 and runs the same.
    std::vector<std::string> lines = input_lines(kNever);
    lines[3] = "1e-46";
    const RunResult r = run(joined(lines));
    EXPECT_EQ(r.status, kFinished) << r.errors;
    EXPECT_EQ(r.file, golden(kNever, ".out"));
}

// Answers that must be refused and where they go in a golden run. The extra answers have to fill
// whole rounds of questions, so that the next golden answer meets the question it was written for.
struct Refusal {
    const char* name;
    const char* scenario;            ///< the run it is inserted into
    std::size_t before;              ///< index of the answer it comes before
    std::vector<std::string> extra;  ///< the refused answers
    std::string screen_shows;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedAnswer : public testing::TestWithParam<Refusal> {};

// A refused answer is asked again on the screen; the file is that of the run
// without it.
TEST_P(RefusedAnswer, IsAskedAgainAndLeavesTheFileAlone) {
    const Refusal& r = GetParam();
    std::vector<std::string> lines = input_lines(r.scenario);
    // The index counts in the list before insertion. The good answer moves back behind the refused
    // ones and answers the repeated question.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(r.before), r.extra.begin(), r.extra.end());
    const RunResult result = run(joined(lines));
    EXPECT_EQ(result.status, kFinished) << result.errors;
    EXPECT_NE(result.screen.find(r.screen_shows), std::string::npos) << result.screen;
    // An unchanged file shows that no refused value was written or carried into the later
    // calculations.
    EXPECT_EQ(result.file, golden(r.scenario, ".out"));
}

const char* const kSelective = "selective_thinning";
const char* const kType = "INTRODUZA DESBASTE MECANICO (1) OU DESBASTE SELECTIVO (2)\n";

// Where one text can prove how often a question was asked, the expected screen holds it repeated.
// Two empty names give the prompt three times before the title, and types 3 and 0 give the type
// question three times before the next one.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAnswer,
    testing::Values(
        Refusal{"empty_file_name",
                kNever,
                0,
                {"", "    "},
                "NOME DE FICHEIRO DE SAIDA: NOME DE FICHEIRO DE SAIDA: NOME DE FICHEIRO DE SAIDA: MODELO"},
        Refusal{"age_not_above_0", kNever, 2, {"0", "-5"}, "A IDADE DEVE SER SUPERIOR A ZERO\n"},
        Refusal{"dominant_height_not_above_0", kNever, 4, {"0"}, "A ALTURA DOMINANTE DEVE SER SUPERIOR A ZERO\n"},
        Refusal{"no_stocking_above_0",
                kNever,
                6,
                {"0", "-3", "0"},
                "SEM ARVORES NEM AREA BASAL NAO HA POVOAMENTO: INTRODUZA UM VALOR SUPERIOR A ZERO\n"},
        Refusal{"too_few_trees_to_form_a_stand",
                kNever,
                6,
                {"1"},
                "O MODELO NAO CONSEGUE FORMAR ESTE POVOAMENTO: INTRODUZA OUTRO VALOR\n"},
        // The basal area of the refused round must not outlive it.
        Refusal{"refused_basal_area_then_trees",
                kNever,
                6,
                {"0", "1e-10"},
                "O MODELO NAO CONSEGUE FORMAR ESTE POVOAMENTO: INTRODUZA OUTRO VALOR\n"},
        Refusal{"projection_age_not_above_0", kNever, 9, {"0"}, "A IDADE DE PROJECCAO DEVE SER SUPERIOR A ZERO\n"},
        Refusal{
            "projection_far_back", kNever, 9, {"15"}, "O MODELO NAO CONSEGUE PROJECTAR O POVOAMENTO PARA ESSA IDADE\n"},
        Refusal{"thinning_type_not_1_or_2",
                kSelective,
                9,
                {"3", "0"},
                std::string(kType) + kType + kType + "INTRODUZA A AREA BASAL RESIDUAL\n"},
        Refusal{"residual_basal_area_out_of_range",
                kSelective,
                10,
                {"35", "0", "-1"},
                "A AREA BASAL RESIDUAL DEVE SER SUPERIOR A ZERO E NAO EXCEDER A ACTUAL\n"},
        Refusal{"class_list_without_trees",
                "thinned_by_classes",
                6,
                {"0", "-9"},
                "A LISTA NAO TEM ARVORES: INTRODUZA-A DE NOVO\n"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Answers 2, 1000, 20, 0.5 and 2 describe the stand by its Weibull parameters. The later 1, 2 and
// 5 ask for a selective thinning down to a basal area of 5; once that is refused, 0 and 35 project
// the stand unthinned.
TEST(SelectiveThinning, ThatLeavesNoStandIsRefusedWithoutAFileLine) {
    // A narrow distribution high up: the thinned location passes the percentile.
    const RunResult r = run("narrow.txt\n1\n30\n20\n0\n2\n1000\n20\n0.5\n2\n0\n1\n2\n5\n0\n35\n1\n");
    EXPECT_EQ(r.status, kFinished);
    // The two lines must follow each other directly: the refusal leads straight back to the
    // thinning question, not to an error.
    EXPECT_NE(r.screen.find("ESTE DESBASTE NAO E POSSIVEL NESTE POVOAMENTO\nQUER PROJECTAR COM DESBASTE ?\n"),
              std::string::npos);
    EXPECT_EQ(r.file.find("DESBASTE SELECTIVO"), std::string::npos);
    EXPECT_NE(r.file.find("CARACTERISTICAS DO POVOAMENTO PROJECTADO"), std::string::npos);
}

}  // namespace
}  // namespace talvek_console
