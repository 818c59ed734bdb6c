#pragma once
// Fortran-style output fields for the console's fixed-width lines.
// Every number the console prints goes through these helpers.

#include <optional>
#include <string>
#include <string_view>

namespace talvek_console {

/// The integer a real shows as: x + 0.5 in single precision, fraction dropped
/// toward zero (14.5 -> 15, -9 -> -8). Empty when it has no integer value.
std::optional<long long> displayed_integer(float x);

/// Iw: right-aligned in w columns; w asterisks when too wide or empty.
std::string I(std::optional<long long> value, int w);

/// Iw of a real through its displayed integer.
std::string I_of(float x, int w);

/// Fw.d: the float's exact value rounded to d decimals (ties away from zero),
/// right-aligned; w asterisks when too wide, NaN or infinite.
std::string F(float x, int w, int d);

/// Aw: text right-aligned in w columns, or its first w characters.
std::string A(std::string_view text, int w);

/// nX: n blanks.
std::string X(int n);

/// n(c): the character c repeated n times.
std::string repeat(char c, int n);

}  // namespace talvek_console
