// Small builders shared by the windows: fixed dialog frames, labelled boxes, option groups.
#pragma once

#include <QString>

#include <initializer_list>

class QGridLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace talvek {

/// A fixed dialog frame: close box, no minimise or maximise, its size set by its layout.
void makeFixedDialog(QWidget* window);

/// A label (with its access key) left of a new text box in the next row of grid; the
/// label is the box's buddy.
QLineEdit* labelledBox(QWidget* parent, QGridLayout* grid, const char* name, const QString& label,
                       const QString& text = {});

/// Leaves none of the buttons of a group selected.
void clearSelection(std::initializer_list<QRadioButton*> options);

/// The first time window is shown it is centred on its owner (or on the screen when it
/// has none, or when onScreen).
void centreOnFirstShow(QWidget* window, bool onScreen);

}  // namespace talvek
