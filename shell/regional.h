// Numbers as the user types and reads them. Nobody formats or parses numbers any other way.
#pragma once

#include <QString>

#include <cstdint>

namespace talvek {

/// A text reads as a number when it is a decimal number written with a point, as
/// readNumber (model/number_text.h) takes it: no grouping, no comma; empty does not.
bool readsAsNumber(const QString& text);

/// The text converted to a number; throws ComputationFailure when it does not read as one.
double toNumber(const QString& text);

/// Rounds half to even (2.5 gives 2, 3.5 gives 4); throws on NaN or infinity.
double roundHalfEven(double x);

/// Half to even into a 16-bit whole number; throws ComputationFailure beyond -32768..32767.
std::int16_t toWhole(double x);

/// The patterns "0", "0.0", "0.00": decimals 0..2, point, no grouping. A tie of the exact
/// binary value rounds away from zero; a value that rounds to zero shows no minus sign.
QString formatFixed(double x, int decimals);

/// A number without a pattern: only the decimals it needs (2029, 22.5).
QString formatGeneral(double x);

}  // namespace talvek
