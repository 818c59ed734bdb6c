// Numbers as the user types and reads them. Nobody formats or parses numbers any other way.
#pragma once

#include <QString>

namespace talvek {

/// A text reads as a number when it is a decimal number written with a point, as
/// readNumber (model/number_text.h) takes it: no grouping, no comma; empty does not.
bool readsAsNumber(const QString& text);

/// The text converted to a number; throws ComputationFailure when it does not read as one.
double toNumber(const QString& text);

/// The patterns "0", "0.0", "0.00": decimals 0..2, point, no grouping. A tie of the exact
/// binary value rounds away from zero; a value that rounds to zero shows no minus sign.
QString formatFixed(double x, int decimals);

/// A number without a pattern: only the decimals it needs (2029, 22.5).
QString formatGeneral(double x);

}  // namespace talvek
