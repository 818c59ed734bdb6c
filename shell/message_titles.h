// Titles of the message boxes that more than one window shows.
#pragma once

namespace talvek {

/// The application's title: the about window's caption and the title of the run-time error box.
inline constexpr const char* kApplicationTitle = "Talvek";

/// Title of the refusals of typed data (options, stand data, both stand entries, the
/// thinning's trial runs), and the text of some.
inline constexpr const char* kInvalidData = "Dados Inválidos";
/// Title of the yes/no questions and reminders of the stand entries and the thinning (the
/// stand-data dialog's own title has no dots).
inline constexpr const char* kTitleMissingData = "Insuficiência de Dados...";

}  // namespace talvek
