// Runs the real TalvekConsole on random answer sequences from a fixed seed: every run must end
// by itself (normally, with the input-error status or, for a file it cannot write, the
// file-error status), print no NaN or infinity, and leave an output file made of complete lines.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 2000;
constexpr int kInputErrorStatus = 2;
constexpr int kFileErrorStatus = 3;
constexpr auto kRunLimit = std::chrono::seconds(20);

const std::vector<std::string> kInRange = {"1",    "1",    "2",   "3",   "0",  "15", "20",  "25", "12", "10",
                                           "1000", "1500", "800", "600", "30", "5",  "100", "-9", "40", "18.5"};
const std::vector<std::string> kOutOfRange = {"1e30", "-1e30", "1e-30", "99999",    "-5",  "0.0001", "3e38",
                                              "-1",   "150",   "0.5",   "-0.00005", "1e5", "200",    "-32768"};
const std::vector<std::string> kNotNumbers = {"abc",  "",      "1,5", "--1",     "nan", "inf",  "1.2.3", " ",
                                              "12,5", "20 30", "1/2", "12 anos", "/",   "1e39", "0 1"};
// Numbers all the same, as typed by hand.
const std::vector<std::string> kOddlyWritten = {"+1", "1000.", " 20 ", "\t1", "1e-46", "2.5D1", "-0"};

struct FileName {
    std::string typed;
    std::string written;  ///< the file the run writes; empty when it can write none
};

// Most runs write fuzz.txt; the unwritable names end at once and are drawn less often.
const std::vector<FileName> kFileNames = {
    {"fuzz.txt", "fuzz.txt"},
    {"simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o.txt", "simula\xC3\xA7\xC3\xA3o_do_talh\xC3\xA3o."},
    {"/dev/full", ""},
    {"no_such_folder/fuzz.txt", ""},
};

template <typename T> const T& pickFrom(const std::vector<T>& pool, std::mt19937& rng) {
    return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
}

// The answers after the file name's line.
std::string randomAnswers(const FileName& name, std::mt19937& rng) {
    std::uniform_int_distribution<int> length(1, 90);
    std::uniform_int_distribution<int> pick(0, 99);
    std::ostringstream in;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) {
        const int p = pick(rng);
        const auto& pool = p < 75 ? kInRange : p < 93 ? kOutOfRange : p < 96 ? kNotNumbers : kOddlyWritten;
        in << pickFrom(pool, rng) << '\n';
    }
    std::string text = in.str();
    // An early end, never inside the name: a cut name could name another file.
    if (pick(rng) < 10) text.resize(std::uniform_int_distribution<size_t>(0, text.size())(rng));
    return name.typed + "\n" + text;
}

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// "nan" or "inf" standing as a word of its own ("DOMINANTE" holds "nan" inside a word).
bool showsNanOrInf(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string word : {"nan", "inf"}) {
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const bool letterAfter = at + 3 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 3])) &&
                                     text.compare(at, 8, "infinity") != 0;
            if (!letterBefore && !letterAfter) return true;
        }
    }
    return false;
}

enum class Ending { Normal, InputError, FileError, OtherStatus, Signal, Hang };

Ending runOnce(const fs::path& folder, const std::string& input) {
    std::ofstream(folder / "input", std::ios::binary) << input;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int in = open("input", O_RDONLY);
        const int out = open("screen", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("errors", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execl(TALVEK_CONSOLE_EXE, TALVEK_CONSOLE_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Ending::Hang;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFSIGNALED(status)) return Ending::Signal;
    const int code = WEXITSTATUS(status);
    if (code == 0) return Ending::Normal;
    if (code == kInputErrorStatus) return Ending::InputError;
    return code == kFileErrorStatus ? Ending::FileError : Ending::OtherStatus;
}

TEST(ConsoleFuzz, EveryRunEndsCleanlyWithoutNanOrInfinity) {
    std::string pattern = (fs::temp_directory_path() / "talvek_fuzz_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;

    std::mt19937 rng(20261221);
    std::map<std::string, int> endings;
    for (int run = 0; run < kRuns; ++run) {
        const FileName& name =
            std::uniform_int_distribution<int>(0, 99)(rng) < 85 ? kFileNames[0] : pickFrom(kFileNames, rng);
        if (!name.written.empty()) fs::remove(folder / name.written);
        const std::string input = randomAnswers(name, rng);
        const Ending ending = runOnce(folder, input);
        const char* names[] = {"normal end", "input error", "file error", "other status", "signal", "hang"};
        ++endings[names[static_cast<int>(ending)]];

        const std::string screen = readAll(folder / "screen");
        const fs::path written = folder / name.written;
        const std::string file = !name.written.empty() && fs::exists(written) ? readAll(written) : std::string();
        // A file it cannot write always ends the run with the file error, never as a success.
        const bool endedAsItShould = name.written.empty() ? ending == Ending::FileError
                                                          : ending == Ending::Normal || ending == Ending::InputError;
        const bool ok = endedAsItShould && !showsNanOrInf(screen) && !showsNanOrInf(file) &&
                        (file.empty() || file.back() == '\n') && (name.written.empty() || fs::exists(written));
        ASSERT_TRUE(ok) << "run " << run << " ended as " << names[static_cast<int>(ending)] << "\ninput:\n"
                        << input << "\nerrors:\n"
                        << readAll(folder / "errors");
    }
    std::cout << "console fuzz: " << kRuns << " runs;";
    for (const auto& [name, count] : endings) std::cout << ' ' << name << ' ' << count << ';';
    std::cout << '\n';
    fs::remove_all(folder);
}

}  // namespace
