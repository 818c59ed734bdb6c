// What a stand table reads from the shared state and the options dialog.
#pragma once

#include "simulation/stand_table.h"

namespace talvek {

struct AppContext;

/// The options' volume limits; an empty option counts as 0, a null one fails.
VolumeLimits volumeLimits(const SharedState& state);

/// Year, site index, the stump height as typed in the options dialog and the limits.
TableSources tableSources(AppContext& ctx);
/// The same, with the year, site index and limits of the given state (a trial copy).
TableSources tableSources(AppContext& ctx, const SharedState& state);

/// The bark flag of the volume functions: 0 without bark, 1 with.
int barkFlag(const SharedValue& icasca);

/// The stand given by shared values; each must be a number (null fails).
StandInputs standInputs(const SharedValue& sa, const SharedValue& htdc, const SharedValue& ts, const SharedValue& ba,
                        const SharedValue& a, const SharedValue& b, const SharedValue& c, const SharedValue& icasca);

} // namespace talvek
