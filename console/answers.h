#pragma once
// The user's answers, one a line, read as a Fortran list-directed read would:
// the first value of the line counts, blank lines are passed over, and an
// answer that is not a number of the kind asked ends the run.

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvek_console {

/// A run that cannot go on for want of a readable answer.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A whole number: optional sign and digits only.
std::optional<int> parse_whole(std::string_view token);
/// A real: optional sign, digits with at most one point, optional exponent
/// (E or D, as Fortran writes it); nothing else, and finite in single precision.
std::optional<float> parse_real(std::string_view token);

class Answers {
 public:
  explicit Answers(std::istream& in) : in_(in) {}
  /// One whole line as text, without its line end.
  std::string text_line();
  int whole_number();
  float real_number();

 private:
  /// The first value of the next line that holds one.
  std::string next_token();
  std::istream& in_;
};

}  // namespace talvek_console
