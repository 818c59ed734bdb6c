// Start-up and run-time measurements: each program against its baseline, as a ratio of
// medians over repeated runs. Measurements only; nothing here passes or fails.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// An odd number of runs has a true middle: of 21 sorted times, index 10 has ten on either side.
constexpr int kRuns = 21;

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

double median(const std::string& program, const std::string& input, const std::string& folder) {
    std::vector<double> t;
    for (int i = 0; i < kRuns; ++i) t.push_back(timeOnce(program, input, folder));
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void compare(const char* what, const std::string& program, const std::string& baseline, const std::string& input,
             const std::string& folder) {
    const double m = median(program, input, folder);
    const double b = median(baseline, input, folder);
    std::printf("%-44s median %8.2f ms   baseline %8.2f ms   ratio %6.2f   (%d runs each)\n", what, m, b, m / b, kRuns);
}

}  // namespace

int main() {
    // mkdtemp writes the folder's name over the X letters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/talvek_measure_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    // The last argument 0 keeps a platform that the caller's environment has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    compare("Talvek: process start to start window shown", TALVEK_STARTUP_EXE, BARE_WINDOW_EXE, "", folder);
    compare("TalvekConsole: a complete scripted run", TALVEK_CONSOLE_EXE, TRIVIAL_PROGRAM_EXE, CONSOLE_RUN_INPUT,
            folder);
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
