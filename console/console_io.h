#pragma once
// The console's three channels: answers in, the screen and the output file.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "answers.h"

namespace talvek_console {

/// The output file did not take what was written to it.
class WriteError : public std::runtime_error {
public:
    WriteError() : std::runtime_error("output file write failed") {}
};

/// Blank lines ahead of a text: the leading slashes of a line layout.
std::string blank_lines(int count);

class Console {
public:
    Console(Answers& answers, std::ostream& screen, std::ostream& file)
        : answers_(answers), screen_(screen), file_(file) {}

    void screen_line(std::string_view text);  ///< the line to the screen
    void file_line(std::string_view text);    ///< the line to the output file, checked
    void both_lines(std::string_view text);   ///< screen first, then file
    /// A prompt that leaves the cursor behind its last character.
    void prompt_on_line(std::string_view text);

    /// Where the cursor waits for the answer to a prompt.
    enum class Cursor { on_line, next_line };
    int ask_whole(std::string_view prompt, Cursor cursor);
    int read_whole() { return answers_.whole_number(); }
    float ask_real(std::string_view prompt, Cursor cursor);
    /// Asks again, after the refusal line, until the answer is accepted.
    float ask_real_until(std::string_view prompt, Cursor cursor, const std::function<bool(float)>& accept,
                         std::string_view refusal);
    /// For routines that write their own lines: check_file() after them.
    std::ostream& file() { return file_; }
    /// Flushes the output file; throws WriteError when it failed any write.
    void check_file();

private:
    void prompt(std::string_view text, Cursor cursor);
    Answers& answers_;
    std::ostream& screen_;
    std::ostream& file_;
};

}  // namespace talvek_console
