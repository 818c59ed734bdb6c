// The 5-year step of both stand-table windows: the projected stand and making it current.
#pragma once

#include "model/shared_state.h"

#include <QString>

namespace talvek {

struct AppContext;

inline constexpr double kProjectionStep = 5;  ///< years

struct ProjectedStand {
    double sa;       ///< years
    double htdc;     ///< m
    double ba;       ///< m2/ha
    double ts;       ///< trees/ha
    double dapMin;   ///< cm
    double a, b, c;  ///< Weibull location (cm), scale (cm), shape
};

/// The year advances by the step (a typed year becomes a number here).
void advanceYear(SharedState& state);
/// The current stand projected by the step; the basal-area stop propagates.
ProjectedStand projectCurrentStand(const SharedState& state);
/// The step of the window tried on a copy of the state that holds the stand to project: the
/// year advanced, the projection, its table with the window's range check, and the record the
/// window makes of it. When the model cannot project the stand (a new scale not above 0, a
/// failing computation) or the results could not show its record, the refusal's box is shown
/// and true returned; a model-range stop is left to the real step.
bool projectionRefused(AppContext& ctx, SharedState trial, const QString& typedStumpHeight);
/// The projected stand becomes the current one.
void takeProjectedStand(SharedState& state, const ProjectedStand& p);

}  // namespace talvek
