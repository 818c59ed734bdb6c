// Start-up and run-time measurements: each program against its baseline, as a ratio of
// medians over repeated runs. Measurements only; nothing here passes or fails.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 21;
constexpr int kEarlierReports = 1000;

std::string freshFolder() {
    char pattern[] = "/tmp/talvek_measure_XXXXXX";
    return mkdtemp(pattern);
}

/// Talvek keeps its reports beside the program file: a copy of it in folder makes folder its own.
std::string copyInto(const std::string& program, const std::string& folder) {
    const std::filesystem::path copy = std::filesystem::path(folder) / std::filesystem::path(program).filename();
    std::filesystem::copy_file(program, copy);
    return copy.string();
}

std::filesystem::path reportPath(const std::string& folder, int i) {
    std::ostringstream name;
    name << "Simulacao" << i << ".temp";
    return std::filesystem::path(folder) / name.str();
}

/// The report files that earlier simulations leave until a "Sair".
void addEarlierReports(const std::string& folder, int count) {
    for (int i = 1; i <= count; ++i) std::ofstream(reportPath(folder, i)) << "\r\n";
}

/// Every run meets the same folder, even after a run that left its report behind.
void removeReportsAbove(const std::string& folder, int count) {
    for (int i = count + 1; std::filesystem::remove(reportPath(folder, i)); ++i) {}
}

/// Wall time in ms of one run of program, standard input from inputFile (or /dev/null).
double timeOnce(const std::string& program, const std::string& inputFile, const std::string& folder) {
    // The clock runs from before the fork until the wait is over, so creating and loading the
    // process counts for the program and its baseline alike.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The change of folder comes before the open, so a relative input path is looked up in
        // folder. The child leaves by _exit, which does not flush stream buffers copied from the
        // parent.
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int in = open(inputFile.empty() ? "/dev/null" : inputFile.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    // The time of a crashed or failed run would mean nothing, so one such run ends the whole
    // measurement.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << program << " did not end normally\n";
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(const std::string& program, const std::string& input, const std::string& folder, int reports) {
    std::vector<double> t;
    for (int i = 0; i < kRuns; ++i) {
        t.push_back(timeOnce(program, input, folder));
        removeReportsAbove(folder, reports);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void compare(const char* what, const std::string& program, const std::string& baseline, const std::string& input,
             const std::string& folder, int reports = 0) {
    const double m = median(program, input, folder, reports);
    const double b = median(baseline, input, folder, reports);
    std::printf("%-44s median %8.2f ms   baseline %8.2f ms   ratio %6.2f   (%d runs each)\n", what, m, b, m / b, kRuns);
}

}  // namespace

int main() {
    const std::string empty = freshFolder();
    const std::string earlier = freshFolder();
    addEarlierReports(earlier, kEarlierReports);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    compare("Talvek: start window shown, empty folder", copyInto(TALVEK_STARTUP_EXE, empty), BARE_WINDOW_EXE, "",
            empty);
    compare("Talvek: start window shown, 1,000 reports", copyInto(TALVEK_STARTUP_EXE, earlier), BARE_WINDOW_EXE, "",
            earlier, kEarlierReports);
    compare("TalvekConsole: a complete scripted run", TALVEK_CONSOLE_EXE, TRIVIAL_PROGRAM_EXE, CONSOLE_RUN_INPUT,
            empty);
    std::filesystem::remove_all(empty);
    std::filesystem::remove_all(earlier);
    return 0;
}
