/*
 * Runs a computation as a rehearsal and turns its failure into a plain yes or no, so that a caller
 * can refuse a step before storing anything. Exceptions other than the two types caught here pass
 * on to the caller.
 */
#include "simulation/trial_run.h"

#include "shell/app_context.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "simulation/table_sources.h"

namespace talvek {

namespace {

double orZero(const SharedValue& v) { return v.isSet() ? v.toNumber() : 0.0; }

}  // namespace

bool computesSoundly(const std::function<void()>& trial) {
    try {
        trial();
    } catch (const ComputationFailure&) {
        return false;
    } catch (const ModelRangeStop&) {}
    return true;
}

void tryStandTable(const StandInputs& stand, const TableSources& sources) {
    // Written as a negation so that NaN is refused as well; a test for b <= 0 would let it
    // through.
    if (!(stand.b > 0)) throw ComputationFailure("Weibull scale not above 0");
    buildStandTable(stand, sources);
}

bool tableCanBeBuilt(const SharedState& t) {
    for (int bark : {0, 1}) {
        // A choice already made limits the loop to its own flag: with gIcasca at 1 only bark 1 is
        // tried. While it is unset, both must succeed.
        if (t.gIcasca.isSet() && barkFlag(t.gIcasca) != bark) continue;
        const bool builds = computesSoundly([&] {
            StandInputs stand = standInputs(t.gSa, t.gHtdc, t.gTS, t.gBA, t.gA, t.gB, t.gC, SharedValue(bark));
            const TableSources sources{QString(), t.gSI.toNumber(), QString(),
                                       VolumeLimits{orZero(t.gAltcorte), orZero(t.gDmin), orZero(t.gDdesp)}};
            tryStandTable(stand, sources);
        });
        if (!builds) return false;
    }
    return true;
}

void refuseStep(AppContext& ctx, const QString& text) { ctx.boxes.critical(kInvalidData, text); }

}  // namespace talvek
