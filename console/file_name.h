#pragma once
// The output file's name from the answer typed for it.

#include <string>
#include <string_view>

namespace talvek_console {

/// Characters of the answer that name the file.
inline constexpr std::size_t kFileNameLength = 20;

/// The answer's first 20 characters, never cut inside one (UTF-8; the first
/// 20 bytes when the answer is not valid UTF-8), trailing blanks dropped.
std::string output_file_name(std::string_view typed);

}  // namespace talvek_console
