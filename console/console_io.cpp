/*
 * Sends text to the screen and the output file and reads the answers to prompts. Its own writes
 * are flushed at once, and those to the file are also checked, so a failed write soon shows as a
 * WriteError. The ask methods write the prompt before they wait for Answers, whose InputError
 * passes through them.
 */
#include "console_io.h"

namespace talvek_console {

std::string blank_lines(int count) { return std::string(static_cast<std::size_t>(count), '\n'); }

void Console::screen_line(std::string_view text) {
    screen_ << text << '\n';
    screen_.flush();
}

void Console::file_line(std::string_view text) {
    file_ << text << '\n';
    check_file();
}

void Console::check_file() {
    // The flush comes first because a buffered write can fail without the stream knowing it yet.
    // An earlier failure is found as well, since the stream stays in its failed state.
    file_.flush();
    if (!file_) throw WriteError();
}

void Console::both_lines(std::string_view text) {
    screen_line(text);
    file_line(text);
}

void Console::prompt_on_line(std::string_view text) {
    screen_ << text;
    screen_.flush();
}

void Console::prompt(std::string_view text, Cursor cursor) {
    if (cursor == Cursor::on_line) prompt_on_line(text);
    else screen_line(text);
}

int Console::ask_whole(std::string_view text, Cursor cursor) {
    prompt(text, cursor);
    return answers_.whole_number();
}

float Console::ask_real(std::string_view text, Cursor cursor) {
    prompt(text, cursor);
    return answers_.real_number();
}

float Console::ask_real_until(std::string_view text, Cursor cursor, const std::function<bool(float)>& accept,
                              std::string_view refusal) {
    // There is no limit on attempts; the loop ends with an accepted value or with an exception
    // from reading.
    for (;;) {
        const float value = ask_real(text, cursor);
        if (accept(value)) return value;
        screen_line(refusal);
    }
}

}  // namespace talvek_console
