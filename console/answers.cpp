#include "answers.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace talvek_console {

namespace {

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

std::string_view without_plus(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  return token;
}

/// True when the token has the shape [sign] digits [. digits] [(E|D) [sign] digits].
bool has_real_shape(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i == t.size()) return true;
  if (std::toupper(static_cast<unsigned char>(t[i])) != 'E' &&
      std::toupper(static_cast<unsigned char>(t[i])) != 'D')
    return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t exponent_digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exponent_digits;
  return exponent_digits > 0 && i == t.size();
}

}  // namespace

std::optional<int> parse_whole(std::string_view token) {
  const std::size_t first_digit = (!token.empty() && (token[0] == '+' || token[0] == '-')) ? 1 : 0;
  if (token.size() == first_digit) return std::nullopt;
  for (std::size_t i = first_digit; i < token.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(token[i]))) return std::nullopt;
  const std::string_view t = without_plus(token);
  int value = 0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<float> parse_real(std::string_view token) {
  if (!has_real_shape(token)) return std::nullopt;
  std::string t(without_plus(token));
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'e';
  float value = 0.0f;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  if (result.ec != std::errc() || result.ptr != t.data() + t.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string Answers::text_line() {
  std::string line;
  if (!std::getline(in_, line)) throw InputError("ERRO DE LEITURA: FIM DOS DADOS DE ENTRADA");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string Answers::next_token() {
  for (;;) {
    const std::string line = text_line();
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos) continue;
    auto end = begin;
    while (end < line.size() && !is_separator(line[end])) ++end;
    return line.substr(begin, end - begin);
  }
}

int Answers::whole_number() {
  const std::string token = next_token();
  if (const auto value = parse_whole(token)) return *value;
  throw InputError("ERRO DE LEITURA: A RESPOSTA \"" + token + "\" NAO E UM NUMERO INTEIRO");
}

float Answers::real_number() {
  const std::string token = next_token();
  if (const auto value = parse_real(token)) return *value;
  throw InputError("ERRO DE LEITURA: A RESPOSTA \"" + token + "\" NAO E UM NUMERO");
}

}  // namespace talvek_console
