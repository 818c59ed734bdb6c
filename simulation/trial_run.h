// A step that the model may not be able to compute for the stand on hand is tried first on a
// copy of the state, so that a refused step leaves the windows and the state as they were.
// The trial goes as far as the step's results: the record its table makes, as the summary and
// the charts by class later show it.
#pragma once

#include "model/shared_state.h"
#include "results/grid.h"
#include "results/record_table.h"
#include "results/stand_table.h"

#include <QString>

#include <functional>
#include <optional>

namespace talvek {

struct AppContext;

/// What the trial of a step found.
enum class Trial {
    Sound,      ///< the step can be taken (a model-range stop counts: the real step raises it)
    NoTable,    ///< the computation of the stand or of its table fails
    NoResults,  ///< the table is built, but the summary or a chart could not show its record
};

/// Runs the trial and tells what it found.
Trial runTrial(const std::function<void()>& trial);

/// Builds the table of the stand a step would make, only to see that it can be built. A
/// Weibull scale not above 0 fails at once: no step may take such a stand.
StandTable tryStandTable(const StandInputs& stand, const TableSources& sources);

/// Records `table` in the trial copy of the state as the step would, then builds the summary
/// and the charts of the table as their windows would: the charts by class, or the thinning
/// chart when `thinnedFrom` holds the table the thinning started from. Whatever they cannot
/// convert makes the trial end with Trial::NoResults.
void tryResults(SharedState trial, const Grid& table, RecordCode code, const Grid* thinnedFrom = nullptr);

/// The trial of an entered stand held by `trial`: its stand table, the window's checks of it
/// (the basal area typed, when given, included) and the record the window makes of it.
/// Options not confirmed yet count as 0, and both bark choices are tried while none is made.
Trial tryEnteredStand(const SharedState& trial, std::optional<double> typedBasalArea);

/// The start of the refusal of a stand whose record the results could not show, for the stand
/// named by `ofStand` ("deste povoamento"); each step adds what became of it.
QString resultsTooLarge(const QString& ofStand);

/// The refusal of an entered stand that failed its trial, ending with what to review
/// (": reveja ...").
QString enteredStandRefusal(Trial found, const QString& review);

/// The critical box of a refused step; the caller then leaves everything as it was.
void refuseStep(AppContext& ctx, const QString& text);

}  // namespace talvek
