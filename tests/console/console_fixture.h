#pragma once
// A console on strings: answers in, screen and output file captured.

#include <sstream>
#include <string>

#include "answers.h"
#include "console_io.h"

namespace talvek_console {

struct StringConsole {
    explicit StringConsole(const std::string& input = "") : in(input), answers(in) {}
    std::istringstream in;
    Answers answers;
    std::ostringstream screen;
    std::ostringstream file;
    Console console{answers, screen, file};
};

}  // namespace talvek_console
