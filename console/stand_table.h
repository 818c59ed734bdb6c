#pragma once
// The printed stand: its characteristics, then the table by 5 cm diameter
// class with trees, basal area, height and volumes, and a totals line.

#include "console_io.h"

namespace talvek_console {

/// T years, HD m, TS trees/ha, BA m2/ha, Weibull A, B, C; IBARK 0 = volumes
/// without bark.
void STABLE(Console& console, float T, float HD, float TS, float BA, float A, float B, float C, int IBARK);

}  // namespace talvek_console
