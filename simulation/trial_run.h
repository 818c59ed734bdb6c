// A step that the model may not be able to compute for the stand on hand is tried first on a
// copy of the state, so that a refused step leaves the windows and the state as they were.
#pragma once

#include <QString>

#include <functional>

namespace talvek {

struct AppContext;

/// Runs the trial: false when it ends in a failure of the computation. A model-range stop
/// counts as sound: the real step raises it again where its stop belongs.
bool computesSoundly(const std::function<void()>& trial);

/// The critical box of a refused step; the caller then leaves everything as it was.
void refuseStep(AppContext& ctx, const QString& text);

}  // namespace talvek
