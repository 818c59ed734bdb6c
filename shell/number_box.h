// The text box every number is typed into.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace talvek {

/// A text box that drops the tabs and line breaks a cell pasted from a spreadsheet brings at
/// either end, so that they never reach a caption or a report line. Blanks stay as typed.
QLineEdit* numberBox(QWidget* parent, const char* name, const QString& text = {});

}  // namespace talvek
