// Printing the whole report file of the simulation.
#pragma once

class QWidget;

namespace talvek {

struct AppContext;

/// The printer dialog, then every line of the report file as one printed line. A cancel,
/// a missing file or a printer failure ends it silently.
void PrintReport(AppContext& ctx, QWidget* parent);

}  // namespace talvek
