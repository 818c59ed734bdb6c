#include "model/number_text.h"

#include "model/shared_state.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace talvek {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Moves i past a run of digits; true when there was at least one.
bool skipDigits(std::string_view s, size_t& i) {
    const size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > start;
}

/// True when the whole of s is sign, digits, point, decimals and exponent in that shape.
bool isDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = skipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits = skipDigits(s, i) || digits;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!skipDigits(s, i)) return false;
    }
    return i == s.size();
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    // Blanks, tabs and line breaks around the number: a cell pasted from a spreadsheet.
    constexpr std::string_view kAround = " \t\r\n";
    const size_t b = text.find_first_not_of(kAround);
    if (b == std::string_view::npos) return std::nullopt;
    const std::string_view s = text.substr(b, text.find_last_not_of(kAround) - b + 1);
    if (!isDecimal(s)) return std::nullopt;
    const char* first = s.data() + (s.front() == '+' ? 1 : 0);  // from_chars takes no plus sign
    double x = 0;
    const auto [p, ec] = std::from_chars(first, s.data() + s.size(), x, std::chars_format::general);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

double numberFromText(std::string_view text) {
    if (const std::optional<double> x = readNumber(text)) return *x;
    throw ComputationFailure("Type mismatch: \"" + std::string(text) + "\" is not a number");
}

}  // namespace talvek
