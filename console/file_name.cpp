#include "file_name.h"

#include <algorithm>

namespace talvek_console {

namespace {

/// Bytes of the well-formed UTF-8 character that starts at i; 0 when none does
/// (a stray or missing continuation byte, an overlong form, a surrogate, or
/// beyond U+10FFFF).
std::size_t character_at(std::string_view s, std::size_t i) {
    const auto byte = [s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

/// Bytes of the first `characters` characters of valid UTF-8 text; the
/// byte count itself when the text is not valid UTF-8.
std::size_t prefix_bytes(std::string_view text, std::size_t characters) {
    std::size_t cut = 0;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = character_at(text, i);
        if (length == 0) return std::min(characters, text.size());
        i += length;
        if (++counted == characters) cut = i;
    }
    return counted < characters ? text.size() : cut;
}

}  // namespace

std::string output_file_name(std::string_view typed) {
    std::string name(typed.substr(0, prefix_bytes(typed, kFileNameLength)));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace talvek_console
