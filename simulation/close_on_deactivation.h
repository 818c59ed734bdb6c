// Results windows close themselves when another window of the program becomes active.
#pragma once

class QWidget;

namespace talvek {

/// Closes window (through its close handling) once it has been active and another
/// top-level window of the program takes over. Its own dialogs and message boxes, any
/// modal window, and a switch to another application do not count.
void closeWhenAnotherWindowActivates(QWidget* window);

}  // namespace talvek
