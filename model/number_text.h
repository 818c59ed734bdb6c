// The one reader of numbers typed or held as text.
#pragma once

#include <optional>
#include <string_view>

namespace talvek {

/// The number a text reads as, if any: a decimal number written with a point (optional
/// sign, digits, optional point and decimals, optional exponent), with blanks, tabs or line
/// breaks around it (a pasted cell).
/// No digit grouping, no comma, not a lone point or sign; a value beyond a double is none.
std::optional<double> readNumber(std::string_view text);

/// The text converted to a number: readNumber's value; throws ComputationFailure
/// ("Type mismatch") when the text does not read as a number.
double numberFromText(std::string_view text);

}  // namespace talvek
