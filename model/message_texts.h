// Titles and texts of the message boxes that more than one place shows: the model-range
// stops and the refusals of typed data.
#pragma once

namespace talvek {

/// The application's title: the about window's caption and the title of the run-time error box.
inline constexpr const char* kApplicationTitle = "Talvek";

// Texts of the stops. Two pairs differ only by the blank after "!".
inline constexpr const char* kTitleResultsInconsistent = "Resultados Inconsistentes";
inline constexpr const char* kTitleDataInconsistent = "Dados Inconsistentes";
inline constexpr const char* kStopOutOfRange = "Simulação fora dos limites do modelo!A simulação vai terminar.";
inline constexpr const char* kStopOutOfRangeBlank = "Simulação fora dos limites do modelo! A simulação vai terminar.";
inline constexpr const char* kStopNoConvergence =
    "Os dados introduzidos não permitem a convergência do modelo!A simulação vai terminar.";
inline constexpr const char* kStopNoConvergenceBlank =
    "Os dados introduzidos não permitem a convergência do modelo! A simulação vai terminar.";

/// Title of the refusals of typed data (options, stand data, both stand entries, the
/// thinning's trial runs), and the text of some.
inline constexpr const char* kInvalidData = "Dados Inválidos";
/// Title of the yes/no questions and reminders of the stand entries and the thinning (the
/// stand-data dialog's own title has no dots).
inline constexpr const char* kTitleMissingData = "Insuficiência de Dados...";

}  // namespace talvek
