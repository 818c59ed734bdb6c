/*
 * Reads a scenario's recorded answers and expected outputs from CONSOLE_DATA_DIR; a test can split
 * the answers with input_lines, change one and rebuild the input with joined.
 */
#pragma once
// Golden files of whole console runs.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace talvek_console {

// Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty string.
inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string golden(const std::string& scenario, const std::string& extension) {
    return read_bytes(std::string(CONSOLE_DATA_DIR) + "/" + scenario + extension);
}

inline std::vector<std::string> input_lines(const std::string& scenario) {
    std::vector<std::string> lines;
    std::istringstream in(golden(scenario, ".in"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace talvek_console
