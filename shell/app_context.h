// What every window of one run is handed: the shared state and the shell services.
#pragma once

#include "model/shared_state.h"
#include "shell/program_end.h"
#include "shell/report_folder.h"

#include <QDir>
#include <QString>

#include <optional>

namespace talvek {

class Forms;
class MessageBoxes;
class PrinterService;
class FileDialogs;
class OptionTexts;
class SimulationEnd;

/// What the thinned-stand dialog confirmed when the stand was entered by its parameters.
struct TypedParameters {
    double basalArea;   ///< m2/ha, the typed basal area
    double percentile;  ///< cm, the typed 95th percentile
};

struct AppContext {
    SharedState& state;
    Forms& forms;
    MessageBoxes& boxes;
    ProgramEnd& end;
    PrinterService& printer;
    FileDialogs& dialogs;
    OptionTexts& options;          ///< the options dialog's typed texts, for the captions
    SimulationEnd& simulationEnd;  ///< the end window, in the layer above the simulation
    QString reportFolder;          ///< the program's folder in production, a temporary one in tests
    ReportClaim claim{};           ///< the report name this copy holds in reportFolder
    /// Set by the stand entry last confirmed when it was by parameters, whatever windows are
    /// open since.
    std::optional<TypedParameters> typedParameters = std::nullopt;

    /// Full path of the current report file gFichSim.
    QString reportPath() const { return QDir(reportFolder).filePath(QString::fromStdString(state.gFichSim)); }

    /// Every end the program chooses: this copy's report goes first when nothing was written to it.
    void endProgram(ExitStatus status = ExitStatus::Normal) {
        claim.releaseRemovingIfEmpty();
        end.endProgram(status);
    }
};

/// What a new simulation starts from: no stand, no options, no records, not projected, and
/// the start window's close box then shows it again instead of ending the program.
void clearSimulation(AppContext& ctx);

}  // namespace talvek
