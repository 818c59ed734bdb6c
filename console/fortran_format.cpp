#include "fortran_format.h"

#include <charconv>
#include <cmath>

namespace talvek_console {

namespace {

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string right_aligned(const std::string& text, int w) {
    if (static_cast<int>(text.size()) > w) return asterisks(w);
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

/// Digits of |x| exactly, split at the point (a float has at most 39 integer and
/// 149 fractional digits).
void exact_digits(float x, std::string& whole, std::string& fraction) {
    char buffer[256];
    const double exact = std::fabs(static_cast<double>(x));  // float -> double is exact
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exact, std::chars_format::fixed, 160);
    const std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    whole = text.substr(0, point);
    fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
}

/// Adds one to the last digit of a string of decimal digits, carrying left.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// |x| with d decimals, the exact value rounded half away from zero.
std::string rounded_magnitude(float x, int d, bool& all_zero) {
    std::string whole, fraction;
    exact_digits(x, whole, fraction);
    fraction.resize(static_cast<std::size_t>(d) + 1, '0');
    const bool round_up = fraction.back() >= '5';
    fraction.pop_back();
    std::string digits = whole + fraction;
    if (round_up) increment(digits);
    all_zero = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t whole_size = digits.size() - static_cast<std::size_t>(d);
    std::string integer_part = digits.substr(0, whole_size);
    integer_part.erase(0, std::min(integer_part.find_first_not_of('0'), integer_part.size()));
    if (d == 0) return integer_part.empty() ? "0." : integer_part + ".";
    return integer_part + "." + digits.substr(whole_size);
}

}  // namespace

std::optional<long long> displayed_integer(float x) {
    const float shifted = x + 0.5f;
    if (!std::isfinite(shifted) || std::fabs(shifted) >= 9.0e18f) return std::nullopt;
    return static_cast<long long>(std::trunc(shifted));
}

std::string I(std::optional<long long> value, int w) {
    if (!value) return asterisks(w);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return right_aligned(std::string(buffer, result.ptr), w);
}

std::string I_of(float x, int w) { return I(displayed_integer(x), w); }

std::string F(float x, int w, int d) {
    if (!std::isfinite(x)) return asterisks(w);
    bool all_zero = false;
    std::string magnitude = rounded_magnitude(x, d, all_zero);
    // A value that rounds to zero shows no minus sign.
    const std::string sign = (std::signbit(x) && !all_zero) ? "-" : "";
    const int room = w - static_cast<int>(sign.size());
    // The leading zero of a pure fraction is the first thing given up for room.
    if (magnitude[0] == '.') magnitude.insert(magnitude.begin(), '0');
    if (static_cast<int>(magnitude.size()) > room && magnitude.rfind("0.", 0) == 0) magnitude.erase(0, 1);
    return right_aligned(sign + magnitude, w);
}

std::string A(std::string_view text, int w) {
    if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + std::string(text);
}

std::string X(int n) { return repeat(' ', n); }

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace talvek_console
