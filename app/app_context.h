// What every window of one run is handed: the shared state and the shell services.
#pragma once

#include "model/shared_state.h"

#include <QDir>
#include <QString>

namespace talvek {

class Forms;
class MessageBoxes;
class ProgramEnd;
class PrinterService;
class FileDialogs;

struct AppContext {
    SharedState& state;
    Forms& forms;
    MessageBoxes& boxes;
    ProgramEnd& end;
    PrinterService& printer;
    FileDialogs& dialogs;
    QString reportFolder;  ///< the program's folder in production, a temporary one in tests

    /// Full path of the current report file gFichSim.
    QString reportPath() const { return QDir(reportFolder).filePath(QString::fromStdString(state.gFichSim)); }
};

} // namespace talvek
