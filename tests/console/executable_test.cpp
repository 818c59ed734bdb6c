// Runs the real TalvekConsole with a piped standard input in a fresh folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "golden.h"

namespace talvek_console {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder, so output left by one run can neither satisfy nor disturb
// another.
class Executable : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's in place, so it needs a writable string,
        // which afterwards holds the real path.
        std::string pattern = (fs::temp_directory_path() / "talvek_console_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    /// Exit status of the program fed with `input`, its screen sent to `screen`.
    int run(const std::string& input, const std::string& screen = "screen") {
        // The temporary stream is closed at the end of this statement, so the input is complete on
        // disk before the program starts.
        std::ofstream(folder_ / "input", std::ios::binary) << input;
        // The program runs inside the folder, so a relative output name lands there. An absolute
        // screen path such as /dev/full still works after the cd.
        const std::string command =
            "cd '" + folder_.string() + "' && '" TALVEK_CONSOLE_EXE "' < input > '" + screen + "' 2> errors";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not the exit code. A program ended by a signal gives
        // -1, which no exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output(const std::string& name) { return read_bytes((folder_ / name).string()); }

    fs::path folder_;
};

TEST_F(Executable, ReplacesTheFileNamedByTheFirst20CharactersOfTheAnswer) {
    std::vector<std::string> lines = input_lines("never_thinned_projected_twice");
    lines[0] = "never_thinned_stand_run.txt";
    // The text already there must vanish completely; appending to it would break the comparison
    // below.
    std::ofstream(folder_ / "never_thinned_stand_", std::ios::binary) << "old content, longer than nothing\n";
    EXPECT_EQ(run(joined(lines)), 0);
    EXPECT_EQ(output("never_thinned_stand_"), golden("never_thinned_projected_twice", ".out"));
    EXPECT_EQ(output("screen"), golden("never_thinned_projected_twice", ".screen"));
    EXPECT_EQ(output("errors"), "");
}

TEST_F(Executable, EndsWithStatus2OnAnInputErrorKeepingTheFile) {
    EXPECT_EQ(run(golden("input_error", ".in")), 2);
    EXPECT_EQ(output("input_error.txt"), golden("input_error", ".out"));
    EXPECT_EQ(output("errors"), "ERRO DE LEITURA: A RESPOSTA \"abc\" NAO E UM NUMERO\n");
}

// /dev/full can be opened but refuses what is written to it, so this tests a failed write and not
// a failed opening.
TEST_F(Executable, EndsWithStatus3WhenTheFileRefusesItsFirstLine) {
    std::vector<std::string> lines = input_lines("never_thinned_projected_twice");
    lines[0] = "/dev/full";
    EXPECT_EQ(run(joined(lines)), 3);
    EXPECT_EQ(output("errors"), "NAO FOI POSSIVEL ESCREVER NO FICHEIRO DE SAIDA /dev/full\n");
    // The title reached the screen before the file refused it; nothing more is asked.
    EXPECT_EQ(output("screen"),
              "NOME DE FICHEIRO DE SAIDA: MODELO DE CRESCIMENTO E PRODUCAO PARA O PINHEIRO VESKO - MATA DE "
              "ORVELA\n\n\n\n\n\n");
}

// Only the screen fails here, so the run goes on to its end and the file is complete despite the
// status.
TEST_F(Executable, EndsWithStatus3WhenTheScreenIsOnAFullDisk) {
    EXPECT_EQ(run(golden("never_thinned_projected_twice", ".in"), "/dev/full"), 3);
    EXPECT_EQ(output("errors"), "NAO FOI POSSIVEL ESCREVER NO ECRA\n");
    EXPECT_EQ(output("never_thinned.txt"), golden("never_thinned_projected_twice", ".out"));
}

// The status is the same as for a failed write; only the message tells them apart. The name has
// exactly 20 characters, so it is quoted uncut.
TEST_F(Executable, EndsWithStatus3WhenTheFileCannotBeOpened) {
    EXPECT_EQ(run("no_such_folder/x.txt\n1\n"), 3);
    EXPECT_EQ(output("errors"), "NAO FOI POSSIVEL ABRIR O FICHEIRO DE SAIDA no_such_folder/x.txt\n");
}

// Checks that the cut name reaches the file system byte for byte.
TEST_F(Executable, NamesTheFileByItsFirst20Utf8Characters) {
    std::vector<std::string> lines = input_lines("never_thinned_projected_twice");
    lines[0] = "simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o.txt";
    EXPECT_EQ(run(joined(lines)), 0);
    EXPECT_EQ(output("simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o."), golden("never_thinned_projected_twice", ".out"));
}

// Index 10 asks for a real number, and a decimal comma does not make one.
TEST_F(Executable, EndsWithStatus2OnALineThatIsNotOneNumber) {
    std::vector<std::string> lines = input_lines("input_error");
    lines[10] = "12,5";
    EXPECT_EQ(run(joined(lines)), 2);
    EXPECT_EQ(output("input_error.txt"), golden("input_error", ".out"));
    EXPECT_EQ(output("errors"), "ERRO DE LEITURA: A RESPOSTA \"12,5\" NAO E UM NUMERO\n");
}

}  // namespace
}  // namespace talvek_console
