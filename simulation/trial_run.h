// A step that the model may not be able to compute for the stand on hand is tried first on a
// copy of the state, so that a refused step leaves the windows and the state as they were.
#pragma once

#include "model/shared_state.h"
#include "simulation/stand_table.h"

#include <QString>

#include <functional>

namespace talvek {

struct AppContext;

/// Runs the trial: false when it ends in a failure of the computation. A model-range stop
/// counts as sound: the real step raises it again where its stop belongs.
bool computesSoundly(const std::function<void()>& trial);

/// Builds the table of the stand a step would make, only to see that it can be built. A
/// Weibull scale not above 0 fails at once: no step may take such a stand.
void tryStandTable(const StandInputs& stand, const TableSources& sources);

/// True when the stand held by `trial` gives its stand table, or ends in a model-range stop
/// (the real table shows that stop). Options not confirmed yet count as 0, and both bark
/// choices are tried while none is made.
bool tableCanBeBuilt(const SharedState& trial);

/// The critical box of a refused step; the caller then leaves everything as it was.
void refuseStep(AppContext& ctx, const QString& text);

}  // namespace talvek
