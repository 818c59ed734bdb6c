#pragma once
// Projection of a stand to another age: basal area and diameters grow, the
// trees stay, and the Weibull distribution is fitted afresh.

#include <ostream>

namespace talvek_console {

/// From age T1 (BA m2/ha, TS trees/ha, site index SI, Weibull A, B, C) to age T2
/// (T1, T2 > 0): writes the projected BA2, TS2, DMIN2 and A2, B2, C2.
void PSTAND(float T1, float BA, float TS, float SI, float A, float B, float C, float T2, float& BA2, float& TS2,
            float& DMIN2, float& A2, float& B2, float& C2, std::ostream& file);

/// Acceptance of a projected fit: the walk of 0.2 cm steps from A2 must pass
/// 80 cm within 400 steps. The distributions themselves are not compared.
int CHECK(float A, float B, float C, float TS, float A2, float B2, float C2, float TS2);

}  // namespace talvek_console
