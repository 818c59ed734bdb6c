// TalvekConsole: the terminal growth-and-yield simulator.

#include <fstream>
#include <iostream>

#include "dialogue.h"

int main() {
    std::ofstream file;
    const auto open_file = [&file](const std::string& name) -> std::ostream* {
        // Binary: the file holds single bytes and LF line ends, nothing translated.
        file.open(name, std::ios::binary | std::ios::trunc);
        return file.is_open() ? &file : nullptr;
    };
    const auto close_file = [&file] {
        file.close();
        return !file.fail();
    };
    return talvek_console::run_dialogue(std::cin, std::cout, std::cerr, open_file, close_file);
}
