// What both stand entries ask and check alike: the question when confirmed with nothing
// entered, and the test of each typed figure.
#pragma once

#include <QString>

namespace talvek {

struct AppContext;

/// Asks whether to leave; after a No shows the reminder, whose answer is not used.
/// True when the user chose to leave.
bool askToLeave(AppContext& ctx, const QString& question);

/// A typed figure the entries take further: it reads as a number and is not negative.
bool readsAsNonNegative(const QString& text);

}  // namespace talvek
