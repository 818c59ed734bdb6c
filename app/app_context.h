// What every window of one run is handed: the shared state and the shell services.
#pragma once

#include "app/report_folder.h"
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
    ReportClaim claim{};   ///< the report name this copy holds in reportFolder

    /// Full path of the current report file gFichSim.
    QString reportPath() const { return QDir(reportFolder).filePath(QString::fromStdString(state.gFichSim)); }
};

} // namespace talvek
