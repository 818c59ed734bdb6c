/*
 * Reads console answers line by line and turns them into ints or single-precision floats. Answers
 * takes a line from its stream, trims it and passes it to parse_whole or parse_real, which return
 * nullopt for a token they refuse. Answers turns that nullopt, like the end of the input, into an
 * InputError. The parsers check a token's shape themselves first and leave only the conversion to
 * std::from_chars.
 */
#include "answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace talvek_console {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The cast matters for bytes above 127, such as accented letters: std::isdigit is undefined for a
// negative char.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view without_plus(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    return token;
}

/// True when the token has the shape [sign] digits [. digits] [(E|D) [sign] digits].
bool has_real_shape(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
    // are refused.
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (std::toupper(static_cast<unsigned char>(t[i])) != 'E' && std::toupper(static_cast<unsigned char>(t[i])) != 'D')
        return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++exponent_digits;
    return exponent_digits > 0 && i == t.size();
}

/// Power of ten of the first nonzero digit of the digits and point from i
/// on ("0.05" gives -2), leaving i behind them.
long long leading_power(std::string_view t, std::size_t& i) {
    while (i < t.size() && t[i] == '0') ++i;
    // Starts at -1 so that one digit before the point gives 0: "250" ends at 2, "0.5" stays at -1.
    long long power = -1;
    while (i < t.size() && is_digit(t[i])) ++i, ++power;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (power < 0)
            for (; i < t.size() && t[i] == '0'; ++i) --power;
        while (i < t.size() && is_digit(t[i])) ++i;
    }
    return power;
}

/// The exponent after E or D at i, held within a billion either way.
long long exponent_at(std::string_view t, std::size_t i) {
    if (i >= t.size()) return 0;
    ++i;  // E or D
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    long long exponent = 0;
    // The cap is applied at every digit, so a very long exponent cannot overflow the long long.
    for (; i < t.size(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000'000LL);
    return negative ? -exponent : exponent;
}

/// Whether a real of that shape lies below 1 in magnitude: out of single
/// precision, that tells an underflow from an overflow.
bool below_one(std::string_view t) {
    // Needs a token that has_real_shape accepted: t[0] is read without a length check.
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const long long power = leading_power(t, i);
    return power + exponent_at(t, i) < 0;
}

}  // namespace

std::optional<int> parse_whole(std::string_view token) {
    const std::size_t first_digit = (!token.empty() && (token[0] == '+' || token[0] == '-')) ? 1 : 0;
    if (token.size() == first_digit) return std::nullopt;
    for (std::size_t i = first_digit; i < token.size(); ++i)
        if (!is_digit(token[i])) return std::nullopt;
    // std::from_chars accepts a leading minus but not a plus.
    const std::string_view t = without_plus(token);
    int value = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // Digits beyond the range of int, such as "3000000000", end here.
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> parse_real(std::string_view token) {
    // Also keeps out "inf" and "nan", which std::from_chars would accept.
    if (!has_real_shape(token)) return std::nullopt;
    std::string t(without_plus(token));
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'e';
    float value = 0.0f;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // std::from_chars reports too small and too large with the same error. "1e-60" gives 0 - 60 <
    // 0 and reads as 0; "1e60" gives 60 and is refused below.
    if (result.ec == std::errc::result_out_of_range && below_one(t)) return 0.0f;
    if (result.ec != std::errc() || result.ptr != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Answers::text_line() {
    std::string line;
    if (!std::getline(in_, line)) throw InputError("ERRO DE LEITURA: FIM DOS DADOS DE ENTRADA");
    // std::getline removes only the line feed, so a line ended by CR LF still carries its CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first_line_ && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    first_line_ = false;
    return line;
}

std::string Answers::next_answer() {
    const std::string line = text_line();
    const auto begin = line.find_first_not_of(" \t");
    // A blank line becomes an empty answer, which both parsers refuse.
    if (begin == std::string::npos) return {};
    return line.substr(begin, line.find_last_not_of(" \t") + 1 - begin);
}

int Answers::whole_number() {
    const std::string answer = next_answer();
    if (const auto value = parse_whole(answer)) return *value;
    throw InputError("ERRO DE LEITURA: A RESPOSTA \"" + answer + "\" NAO E UM NUMERO INTEIRO");
}

float Answers::real_number() {
    const std::string answer = next_answer();
    if (const auto value = parse_real(answer)) return *value;
    throw InputError("ERRO DE LEITURA: A RESPOSTA \"" + answer + "\" NAO E UM NUMERO");
}

}  // namespace talvek_console
