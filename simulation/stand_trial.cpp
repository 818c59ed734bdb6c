/*
 * Finds out whether a stand can be tabulated by building its table and throwing the result away.
 * Only a computation failure counts against the stand.
 */
#include "simulation/stand_trial.h"

#include "simulation/stand_table.h"
#include "simulation/table_sources.h"

namespace talvek {

namespace {

double orZero(const SharedValue& v) { return v.isSet() ? v.toNumber() : 0.0; }

bool builds(const StandInputs& stand, const TableSources& sources) {
    try {
        buildStandTable(stand, sources);
    } catch (const ComputationFailure&) {
        return false;
    } catch (const ModelRangeStop&) {}
    return true;
}

}  // namespace

bool tableCanBeBuilt(const SharedState& t) {
    try {
        // The bark value 1.0 is a filler: the loop below sets icasca before each build.
        StandInputs stand = standInputs(t.gSa, t.gHtdc, t.gTS, t.gBA, t.gA, t.gB, t.gC, SharedValue(1.0));
        const TableSources sources{QString(), t.gSI.toNumber(), QString(),
                                   VolumeLimits{orZero(t.gAltcorte), orZero(t.gDmin), orZero(t.gDdesp)}};
        for (int bark : {0, 1}) {
            // A bark choice already made leaves one pass. Without one both passes run, and a
            // failure in either rejects the stand.
            if (t.gIcasca.isSet() && barkFlag(t.gIcasca) != bark) continue;
            stand.icasca = bark;
            if (!builds(stand, sources)) return false;
        }
    } catch (const ComputationFailure&) {
        return false;  // a stand value that is no number
    }
    return true;
}

}  // namespace talvek
