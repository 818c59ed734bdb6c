#include "dialogue.h"

#include <cmath>
#include <sstream>

#include "answers.h"
#include "console_io.h"
#include "equations.h"
#include "file_name.h"
#include "fortran_format.h"
#include "projection.h"
#include "stand.h"
#include "stand_input.h"
#include "stand_table.h"
#include "thinning.h"

namespace talvek_console {

namespace {

using Cursor = Console::Cursor;

constexpr const char* kUnformable = "O MODELO NAO CONSEGUE FORMAR ESTE POVOAMENTO: INTRODUZA OUTRO VALOR";

/// A stand the table can be built from: finite values and a positive scale.
/// Extreme answers (a handful of trees, a projection far back in time) can
/// give a scale of 0 or below, whose powers have no value.
bool formable(const Stand& s) {
    return std::isfinite(s.A) && std::isfinite(s.C) && std::isfinite(s.BA) && std::isfinite(s.TS) &&
           std::isfinite(s.B) && s.B > 0.0f;
}

/// The name typed, cut to 20 characters, trailing blanks dropped; asked
/// again while it is empty.
std::string read_file_name(Answers& answers, std::ostream& screen) {
    for (;;) {
        // This prompt goes straight to the screen because no Console exists before the file is
        // open. It has no line end, so it is flushed to be seen before the wait.
        screen << "NOME DE FICHEIRO DE SAIDA: " << std::flush;
        std::string name = output_file_name(answers.text_line());
        if (!name.empty()) return name;
    }
}

void write_opening(Console& console) {
    console.both_lines("MODELO DE CRESCIMENTO E PRODUCAO PARA O PINHEIRO VESKO - MATA DE ORVELA" + blank_lines(5));
    console.both_lines("PARAMETROS INICIAIS DO POVOAMENTO");
    console.both_lines(" " + repeat('-', 10) + X(1) + repeat('-', 8) + X(1) + repeat('-', 2) + X(1) + repeat('-', 10));
}

void ask_site(Console& console, Stand& s) {
    console.screen_line(blank_lines(1) + "INTRODUZA CLASSE DE QUALIDADE OU ALTURA DOMINANTE");
    s.SI = console.ask_real(" " + X(5) + "CLASSE DE QUALIDADE ? ", Cursor::on_line);
    // A quality class above zero is enough for the site. Any other answer, such as 0, means that
    // the dominant height is given instead, and complete_site works out the missing one of the
    // two.
    if (!(s.SI > 0.0f))
        s.HD = console.ask_real_until(" " + X(5) + "ALTURA DOMINANTE ? ", Cursor::on_line, positive,
                                      "A ALTURA DOMINANTE DEVE SER SUPERIOR A ZERO");
}

/// Completes the site pair and writes it to the file.
void complete_site(Console& console, Stand& s) {
    // Both equations take the age, so it must have been asked before this call.
    if (s.SI > 0.0f) s.HD = HTDCF(s.T, s.SI);
    else s.SI = SF(s.T, s.HD);
    console.file_line("SI = " + I_of(s.SI, 3) + X(5) + "HD = " + F(s.HD, 4, 1));
}

/// Live trees, basal area or planted trees, asked again while none is above 0.
void ask_stocking(Console& console, Stand& s) {
    for (;;) {
        // Each round starts afresh: a figure of a refused round would win over this one's.
        s.TS = s.BA = s.TP = kMissing;
        console.screen_line("INTRODUZA ARVORES VIVAS OU AREA BASAL OU ARVORES PLANTADAS POR HECTARE");
        s.TS = console.ask_real(" " + X(5) + "ARVORES VIVAS ? ", Cursor::on_line);
        // The first figure above zero ends the questions. Those not yet asked stay missing, and
        // those already asked hold an answer of zero or below.
        if (s.TS > 0.0f) return;
        s.BA = console.ask_real(" " + X(5) + "AREA BASAL ? ", Cursor::next_line);
        if (s.BA > 0.0f) return;
        s.TP = console.ask_real(" " + X(5) + "ARVORES PLANTADAS ? ", Cursor::next_line);
        if (s.TP > 0.0f) return;
        console.screen_line("SEM ARVORES NEM AREA BASAL NAO HA POVOAMENTO: INTRODUZA UM VALOR SUPERIOR A ZERO");
    }
}

void write_stocking_echo(Console& console, const Stand& s) {
    // The tests follow the order of the questions, so the line shows the figure that the user
    // gave.
    if (s.TS > 0.0f) console.file_line("TS = " + I_of(s.TS, 4));
    else if (s.BA > 0.0f) console.file_line("BA = " + F(s.BA, 4, 1));
    else console.file_line("TP = " + I_of(s.TP, 4));
}

void print_stand(Console& console, const Stand& s, int ibark) {
    STABLE(console, s.T, s.HD, s.TS, s.BA, s.A, s.B, s.C, ibark);
}

void never_thinned_stand(Console& console, Stand& s, int ibark) {
    console.file_line(blank_lines(1) + "POVOAMENTO NAO DESBASTADO");
    complete_site(console, s);
    // USTAND completes a copy, so s goes on holding just the answers. A refused round can then be
    // asked again, and the echo below shows the typed figure rather than a computed one.
    Stand completed;
    for (;;) {
        ask_stocking(console, s);
        completed = s;
        USTAND(completed, console.file());
        // USTAND writes to the stream by itself, without the check that file_line makes, so the
        // check follows here.
        console.check_file();
        if (formable(completed)) break;
        console.screen_line(kUnformable);
    }
    write_stocking_echo(console, s);
    console.both_lines(blank_lines(5) + "CARACTERISTICAS DO POVOAMENTO NAO DESBASTADO");
    // The completed stand replaces the answers only after the echo, which still needs them as
    // typed.
    s = completed;
    print_stand(console, s, ibark);
}

void thinned_stand(Console& console, Stand& s, int ibark) {
    console.file_line(blank_lines(1) + "POVOAMENTO PREVIAMENTE DESBASTADO");
    complete_site(console, s);
    // The percentile serves only the call to ITINP; nothing later in this run reads it.
    float percentile = kMissing;
    ITINP(console, s, percentile);
    console.both_lines(blank_lines(5) + "CARACTERISTICAS DO POVOAMENTO DESBASTADO");
    print_stand(console, s, ibark);
}

struct RunState {
    Stand current;   ///< SI stays the initial stand's for the whole run
    int ibark = 1;   ///< 0: volumes without bark
    int ifirst = 1;  ///< 1 until the stand is known to be thinned from below
};

/// The fraction of rows removed, or 0 when every row question is answered no.
float ask_rows(Console& console) {
    static const char* const kQuestions[] = {"UMA EM CADA DUAS LINHAS ?", "UMA EM CADA TRES LINHAS ?",
                                             "UMA EM CADA QUATRO LINHAS ?", "UMA EM CADA CINCO LINHAS ?",
                                             "UMA EM CADA SEIS LINHAS ?"};
    // The first answer other than 0 settles the fraction and skips the remaining questions: a yes
    // to one row in three gives rows = 3 and returns 1/3.
    for (int rows = 2; rows <= 6; ++rows)
        if (console.ask_whole(kQuestions[rows - 2], Cursor::next_line) != 0) return 1.0f / static_cast<float>(rows);
    return 0.0f;
}

int ask_thinning_type(Console& console) {
    // An answer other than 1 or 2 brings the same question again, without a line of refusal.
    for (;;) {
        const int type =
            console.ask_whole("INTRODUZA DESBASTE MECANICO (1) OU DESBASTE SELECTIVO (2)", Cursor::next_line);
        if (type == 1 || type == 2) return type;
    }
}

/// Asks for a thinning and makes it; false when none was made.
bool thin(Console& console, RunState& run) {
    Stand& s = run.current;
    // The copy carries over the age, the site and the height, which a thinning leaves alone; the
    // stand figures are overwritten below.
    Stand thinned = s;
    if (ask_thinning_type(console) == 2) {
        const float current = s.BA;
        // The present basal area is itself allowed: with 30 standing, 30 is accepted and 30.1 is
        // refused.
        thinned.BA = console.ask_real_until(
            "INTRODUZA A AREA BASAL RESIDUAL", Cursor::next_line,
            [current](float bar) { return bar > 0.0f && bar <= current; },
            "A AREA BASAL RESIDUAL DEVE SER SUPERIOR A ZERO E NAO EXCEDER A ACTUAL");
        // Its file line is kept only for a thinning that leaves a stand.
        std::ostringstream line;
        // SELECT gets a copy of the flag, so a thinning that is refused leaves the run's own flag
        // unchanged for the next attempt.
        int ifirst = run.ifirst;
        SELECT(s.T, s.SI, s.A, s.B, s.C, s.TS, s.BA, s.DMIN, ifirst, thinned.BA, thinned.A, thinned.B, thinned.C,
               thinned.TS, line);
        if (!formable(thinned)) {
            console.screen_line("ESTE DESBASTE NAO E POSSIVEL NESTE POVOAMENTO");
            return false;
        }
        // The held-back line goes to the file now, ahead of the heading and table of the thinned
        // stand.
        console.file() << line.str();
        console.check_file();
        run.ifirst = ifirst;
    } else {
        const float fraction = ask_rows(console);
        // The comparison with zero is exact because ask_rows returns a plain 0 when no row
        // question was answered yes; its smallest other result is 1/6.
        if (fraction == 0.0f) {
            console.screen_line("SERA MELHOR REDEFINIR O SEU ESQUEMA DE DESBASTES");
            return false;
        }
        ROW(s.A, s.B, s.C, s.TS, s.BA, fraction, thinned.BA, thinned.A, thinned.B, thinned.C, thinned.TS,
            console.file());
        console.check_file();
    }
    console.both_lines(blank_lines(5) + "CARACTERISTICAS DO POVOAMENTO APOS DESBASTE");
    print_stand(console, thinned, run.ibark);
    // The current stand changes only here, so the returns above leave it as it was before the
    // thinning.
    s = thinned;
    return true;
}

/// An optional thinning; when none was made the thinning question comes again.
void maybe_thin(Console& console, RunState& run) {
    // Any answer but 1 goes on without a thinning. After a thinning that was not made the user can
    // still decline, so this loop does not trap them.
    while (console.ask_whole("QUER PROJECTAR COM DESBASTE ?", Cursor::next_line) == 1)
        if (thin(console, run)) return;
}

void project(Console& console, RunState& run) {
    Stand& s = run.current;
    console.screen_line(blank_lines(2) + "A IDADE ACTUAL DO POVOAMENTO   " + I_of(s.T, 3) + " ANOS");
    // All attempts start from the unchanged current stand; only the copy takes the new age and the
    // results, so a refused age leaves no trace in s.
    Stand projected = s;
    for (;;) {
        projected.T = console.ask_real_until("INTRODUZA A IDADE DE PROJECCAO DO POVOAMENTO", Cursor::next_line,
                                             positive, "A IDADE DE PROJECCAO DEVE SER SUPERIOR A ZERO");
        PSTAND(s.T, s.BA, s.TS, s.SI, s.A, s.B, s.C, projected.T, projected.BA, projected.TS, projected.DMIN,
               projected.A, projected.B, projected.C, console.file());
        console.check_file();
        if (formable(projected)) break;
        console.screen_line("O MODELO NAO CONSEGUE PROJECTAR O POVOAMENTO PARA ESSA IDADE");
    }
    console.both_lines(blank_lines(5) + "CARACTERISTICAS DO POVOAMENTO PROJECTADO");
    // The height is worked out after the loop, when the accepted age is known. It uses the site
    // index of the stand as it was first entered.
    projected.HD = HTDCF(projected.T, s.SI);
    print_stand(console, projected, run.ibark);
    s = projected;
}

void initial_stand(Console& console, RunState& run) {
    Stand& s = run.current;
    // Only the answer 1 asks for volumes with bark; any other whole number gives 0.
    run.ibark = console.ask_whole(blank_lines(1) + "VOLUMES COM CASCA ? ", Cursor::on_line) == 1 ? 1 : 0;
    s.T = console.ask_real_until(blank_lines(1) + "INTRODUZA A IDADE DO POVOAMENTO: ", Cursor::on_line, positive,
                                 "A IDADE DEVE SER SUPERIOR A ZERO");
    ask_site(console, s);
    if (console.ask_whole(blank_lines(1) + "O POVOAMENTO INICIAL E NAO DESBASTADO ? ", Cursor::on_line) == 1) {
        never_thinned_stand(console, s, run.ibark);
    } else {
        // A stand entered as already thinned must not count as unthinned in a later selective
        // thinning, so the flag is cleared before the first one can be asked for.
        run.ifirst = 0;
        thinned_stand(console, s, run.ibark);
    }
}

void converse(Console& console) {
    write_opening(console);
    RunState run;
    initial_stand(console, run);
    if (console.ask_whole(blank_lines(5) + "QUER TERMINAR ? ", Cursor::on_line) == 1) return;
    for (;;) {
        // The thinning comes before the projection, so the projection starts from what the
        // thinning left. After the projection the new stand is the current one for the next round.
        maybe_thin(console, run);
        project(console, run);
        if (console.ask_whole(blank_lines(5) + "QUER TERMINAR? ", Cursor::on_line) == 1) return;
    }
}

/// The message that ends the run, after all that the screen was given.
int end_with(std::ostream& screen, std::ostream& errors, const std::string& message, int status) {
    // The screen is flushed first so that the message does not appear ahead of text still in the
    // buffer.
    screen.flush();
    errors << message << '\n';
    return status;
}

/// A screen that refused any write makes the run no success. The run went on
/// to its end all the same, so that the output file is complete.
int screen_checked(std::ostream& screen, std::ostream& errors, int status) {
    screen.flush();
    if (screen) return status;
    errors << "NAO FOI POSSIVEL ESCREVER NO ECRA" << '\n';
    return kScreenError;
}

int converse_with_file(std::istream& in, std::ostream& screen, std::ostream& errors, const FileOpener& open_file,
                       const FileCloser& close_file) {
    Answers answers(in);
    std::string name;
    try {
        name = read_file_name(answers, screen);
    } catch (const InputError& error) {
        return end_with(screen, errors, error.what(), kInputError);
    }
    std::ostream* file = open_file(name);
    if (file == nullptr || !*file)
        return end_with(screen, errors, "NAO FOI POSSIVEL ABRIR O FICHEIRO DE SAIDA " + name, kFileError);
    int status = kFinished;
    try {
        Console console(answers, screen, *file);
        try {
            converse(console);
        } catch (const InputError& error) {
            status = end_with(screen, errors, error.what(), kInputError);
        }
        console.check_file();
        if (close_file && !close_file()) throw WriteError();
    } catch (const WriteError&) {
        return end_with(screen, errors, "NAO FOI POSSIVEL ESCREVER NO FICHEIRO DE SAIDA " + name, kFileError);
    }
    return status;
}

}  // namespace

int run_dialogue(std::istream& in, std::ostream& screen, std::ostream& errors, const FileOpener& open_file,
                 const FileCloser& close_file) {
    return screen_checked(screen, errors, converse_with_file(in, screen, errors, open_file, close_file));
}

}  // namespace talvek_console
