// The 16-bit whole numbers that the shared state, the tables and the entries hold.
#pragma once

#include <cstdint>

namespace talvek {

/// The failure of a value that does not fit a 16-bit whole number.
inline constexpr const char* kWholeOverflow = "Overflow: the value does not fit a 16-bit whole number";

/// Rounds half to even (2.5 gives 2, 3.5 gives 4); throws ComputationFailure on NaN or infinity.
double roundHalfEven(double x);

/// True when x, rounded half to even, lies within -32768..32767; NaN and infinity do not.
bool fitsWhole(double x);

/// x rounded half to even into a 16-bit whole number; throws ComputationFailure when it does not fit.
std::int16_t toWhole(double x);

}  // namespace talvek
