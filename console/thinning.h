#pragma once
// Mechanical (row) and selective (from below) thinning. Each writes its line
// to the output file.

#include <ostream>

namespace talvek_console {

/// Removes the fraction FRAC of the trees of every class.
void ROW(float A, float B, float C, float TS, float BA, float FRAC, float& BAR, float& AR, float& BR, float& CR,
         float& TSR, std::ostream& file);

/// Thins from below to the residual basal area BAR (0 < BAR <= BA, m2/ha).
/// IFIRST = 1 for the first selective thinning of a never-thinned stand;
/// it is 0 afterwards.
void SELECT(float T, float SI, float A, float B, float C, float TS, float BA, float DMIN, int& IFIRST, float BAR,
            float& AR, float& BR, float& CR, float& TSR, std::ostream& file);

/// 1 when the tree density after the thinning nowhere exceeds the density
/// before, on a 0.2 cm grid up to 80 cm; 0 otherwise.
int CHECKP(float A, float B, float C, float TS, float AR, float BR, float CR, float TSR);

}  // namespace talvek_console
