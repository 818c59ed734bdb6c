/*
 * Turns the state's shared values into the plain numbers and texts a stand table takes, without
 * changing the state; the stump height passes through as text, while the limits take the cutting
 * height from the state.
 */
#include "results/table_sources.h"

namespace talvek {

VolumeLimits volumeLimits(const SharedState& s) {
    return {s.gAltcorte.toNumber(), s.gDmin.toNumber(), s.gDdesp.toNumber()};
}

TableSources tableSources(const SharedState& s, const QString& typedStumpHeight) {
    return {QString::fromStdString(s.gAno.toText()), s.gSI.toNumber(), typedStumpHeight, volumeLimits(s)};
}

// Any value but 0 gives 1, so -1 and 2 both count as with bark.
int barkFlag(const SharedValue& icasca) { return icasca.toNumber() == 0 ? 0 : 1; }

StandInputs standInputs(const SharedValue& sa, const SharedValue& htdc, const SharedValue& ts, const SharedValue& ba,
                        const SharedValue& a, const SharedValue& b, const SharedValue& c, const SharedValue& icasca) {
    return {sa.toNumber(), htdc.toNumber(), ts.toNumber(), ba.toNumber(),
            a.toNumber(),  b.toNumber(),    c.toNumber(),  barkFlag(icasca)};
}

}  // namespace talvek
