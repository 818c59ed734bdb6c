/*
 * Throws failures of several types through runGuarded and checks what the user and the process
 * see: a critical box in Portuguese with a failing exit status, or the exception's own box with a
 * normal one. The first two tests run in this process on a ShellSession, whose recorded boxes and
 * program end can be read once runGuarded returns. The last test puts the real QtProgramEnd in
 * their place, so each of its cases runs in a child process and the exit code is the result.
 */
#include "shell/guard.h"
#include "shell/message_boxes.h"
#include "shell/program_end.h"
#include "shell/run_time_error.h"
#include "tests/support/fresh_process.h"
#include "tests/support/shell_session.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using namespace talvek;
using namespace talvek::testing;

namespace {

// fail throws inside the guard; text is the whole box text expected, so one changed accent or full
// stop fails the case.
struct FailureCase {
    std::function<void()> fail;
    const char* text;
};

}  // namespace

TEST(Guard, EveryFailureGivesThePortugueseRunTimeErrorBoxAndAFailingExit) {
    // "Invalid procedure call: something new" keeps only the translated part before the colon,
    // while "Subscript out of range" matches nothing and gives the general "falha do cálculo". For
    // the standard exceptions the box depends on the type, and their own English text does not
    // appear in it.
    const std::vector<FailureCase> cases = {
        {[] { throw std::out_of_range("vector::_M_range_check: __n (which is 36) >= this->size()"); },
         "Erro de execução: valor fora do intervalo permitido."},
        {[] { throw std::bad_alloc(); }, "Erro de execução: memória insuficiente."},
        {[] { throw std::logic_error("unexpected"); }, "Erro de execução: erro interno do programa."},
        {[] { throw ComputationFailure("Type mismatch: \"2,001\" is not a number"); },
         "Erro de execução: tipo incompatível: \"2,001\" não é um número."},
        {[] { throw ComputationFailure("Type mismatch: empty text"); },
         "Erro de execução: tipo incompatível: texto vazio."},
        {[] { throw ComputationFailure("Overflow"); }, "Erro de execução: capacidade excedida."},
        {[] { throw ComputationFailure("Overflow: the value does not fit a 16-bit whole number"); },
         "Erro de execução: capacidade excedida: o valor não cabe num número inteiro de 16 bits."},
        {[] { throw ComputationFailure("Division by zero"); }, "Erro de execução: divisão por zero."},
        {[] { throw ComputationFailure("Invalid use of Null"); },
         "Erro de execução: utilização inválida de um valor nulo."},
        {[] { throw ComputationFailure("Invalid procedure call: square root of a negative number"); },
         "Erro de execução: chamada de procedimento inválida: raiz quadrada de um número negativo."},
        {[] { throw ComputationFailure("Invalid procedure call: basal area not above 0"); },
         "Erro de execução: chamada de procedimento inválida: área basal não superior a 0."},
        {[] { throw ComputationFailure("Invalid procedure call: something new"); },
         "Erro de execução: chamada de procedimento inválida."},
        {[] { throw ComputationFailure("Subscript out of range"); }, "Erro de execução: falha do cálculo."},
    };
    for (const FailureCase& c : cases) {
        // A new session for each case keeps both counts at 1; a shared one would carry over the
        // boxes and ends of the cases before.
        ShellSession run;
        runGuarded(run.ctx, c.fail);
        // Asserted, not just expected, because shown[0] below needs a box to be there.
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(run.boxes.shown[0].title.toStdString(), "Talvek");
        EXPECT_EQ(run.boxes.shown[0].text.toStdString(), c.text);
        EXPECT_EQ(run.end.count, 1);
        EXPECT_EQ(run.end.lastStatus, ExitStatus::RunTimeError) << c.text;
    }
}

TEST(Guard, AModelRangeStopKeepsItsBoxAndItsNormalExit) {
    ShellSession run;
    // The text travels in the exception and is shown as it stands, without the "Erro de execução"
    // beginning.
    runGuarded(run.ctx, [] { throw ModelRangeStop{"Fora do domínio. A simulação vai terminar.", "Aviso"}; });
    ASSERT_EQ(run.boxes.shown.size(), 1u);
    EXPECT_EQ(run.boxes.shown[0].text.toStdString(), "Fora do domínio. A simulação vai terminar.");
    EXPECT_EQ(run.end.lastStatus, ExitStatus::Normal);
}

namespace {

/// The real end of the program after a guarded failure; the box is the recording one.
[[noreturn]] void endAfterGuarded(const std::function<void()>& fail) {
    SharedState state;
    Forms forms;
    RecordingMessageBoxes boxes;
    QtProgramEnd end;
    RecordingPrinter printer;
    ScriptedFileDialogs dialogs;
    NoWindowsAbove links;
    QTemporaryDir dir;
    AppContext ctx{state, forms, boxes, end, printer, dialogs, links, links, dir.path()};
    runGuarded(ctx, fail);
    std::fprintf(stderr, "the guard returned\n");
    // Reached only if runGuarded returns. Status 3 is neither the 0 nor the 1 that the test
    // expects, so a guard that returns cannot pass for a proper end.
    std::_Exit(3);
}

}  // namespace

TEST(Guard, TheProgramEndsWithAFailingStatusAfterARunTimeErrorOnly) {
    // The threadsafe style starts the test program anew for each child instead of only forking it,
    // so the child does not carry on from a copy of a process that may have running threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endAfterGuarded([] { throw std::bad_alloc(); }), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(endAfterGuarded([] { throw ComputationFailure("Overflow"); }), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(endAfterGuarded([] {
                    throw ModelRangeStop{"Fora do domínio.", "Aviso"};
                }),
                ::testing::ExitedWithCode(0), "");
}
