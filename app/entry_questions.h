// The question both stand entries ask when confirmed with nothing entered.
#pragma once

#include <QString>

namespace talvek {

struct AppContext;

/// Asks whether to leave; after a No shows the reminder, whose answer is not used.
/// True when the user chose to leave.
bool askToLeave(AppContext& ctx, const QString& question);

}  // namespace talvek
