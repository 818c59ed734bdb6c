// What a stand table reads from the shared state, and the stump height as typed in the
// options dialog, which its window reads there.
#pragma once

#include "results/stand_table.h"

namespace talvek {

/// The options' volume limits; an empty option counts as 0, a null one fails.
VolumeLimits volumeLimits(const SharedState& state);

/// Year, site index and limits of the state (the current one or a trial copy), with the
/// stump height as typed in the options dialog.
TableSources tableSources(const SharedState& state, const QString& typedStumpHeight);

/// The bark flag of the volume functions: 0 without bark, 1 with.
int barkFlag(const SharedValue& icasca);

/// The stand given by shared values; each must be a number (null fails).
StandInputs standInputs(const SharedValue& sa, const SharedValue& htdc, const SharedValue& ts, const SharedValue& ba,
                        const SharedValue& a, const SharedValue& b, const SharedValue& c, const SharedValue& icasca);

}  // namespace talvek
