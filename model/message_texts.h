// Titles and texts of the model-range stops, which the model, the stand table and the entry
// windows raise alike.
#pragma once

namespace talvek {

// Texts of the stops. Two pairs differ only by the blank after "!".
inline constexpr const char* kTitleResultsInconsistent = "Resultados Inconsistentes";
inline constexpr const char* kTitleDataInconsistent = "Dados Inconsistentes";
inline constexpr const char* kStopOutOfRange = "Simulação fora dos limites do modelo!A simulação vai terminar.";
inline constexpr const char* kStopOutOfRangeBlank = "Simulação fora dos limites do modelo! A simulação vai terminar.";
inline constexpr const char* kStopNoConvergence =
    "Os dados introduzidos não permitem a convergência do modelo!A simulação vai terminar.";
inline constexpr const char* kStopNoConvergenceBlank =
    "Os dados introduzidos não permitem a convergência do modelo! A simulação vai terminar.";

}  // namespace talvek
