#pragma once
// The user's answers, one a line: the whole line, less the blanks around it,
// is the answer, and an answer that is not one number of the kind asked
// (an empty line, "12,5", "20 30") ends the run.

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
/// (E or D, as Fortran writes it); nothing else. Too small for single
/// precision it reads as 0; too large, it is no number.
std::optional<float> parse_real(std::string_view token);

class Answers {
public:
    explicit Answers(std::istream& in) : in_(in) {}
    /// One whole line as text, without its line end. A UTF-8 byte-order mark
    /// that opens the input, as some editors save it, is no part of it.
    std::string text_line();
    int whole_number();
    float real_number();

private:
    /// The next line less its surrounding blanks.
    std::string next_answer();
    std::istream& in_;
    bool first_line_ = true;
};

}  // namespace talvek_console
