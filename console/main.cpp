// TalvekConsole: the terminal growth-and-yield simulator.

#include <fstream>
#include <iostream>
#include <memory>

#include "dialogue.h"

int main() {
  std::unique_ptr<std::ofstream> file;
  const auto open_file = [&file](const std::string& name) -> std::ostream* {
    // Binary: the file holds single bytes and LF line ends, nothing translated.
    file = std::make_unique<std::ofstream>(name, std::ios::binary | std::ios::trunc);
    return file->is_open() ? file.get() : nullptr;
  };
  return talvek_console::run_dialogue(std::cin, std::cout, std::cerr, open_file);
}
