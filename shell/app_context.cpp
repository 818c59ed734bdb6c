/*
 * Resets the shared state in place, so every window holding this context sees the cleared values
 * at once.
 */
#include "shell/app_context.h"

namespace talvek {

void clearSimulation(AppContext& ctx) {
    SharedState& s = ctx.state;
    s.gProjectado = "nao";
    s.gNovaSim = "Sim";
    s.gAno = SharedValue::null();
    s.gNTotais = -1;
    for (auto& row : s.gTotais) row.fill(SharedValue());
    for (SharedValue* v : {&s.gNdesb, &s.gIcasca, &s.gDmin,   &s.gDdesp, &s.gCmin, &s.gAltcorte, &s.gA,
                           &s.gB,     &s.gC,      &s.gDapMin, &s.gSI,    &s.gSa,   &s.gHtdc,     &s.gBA,
                           &s.gTS,    &s.gTP,     &s.gBAr,    &s.gAr,    &s.gBr,   &s.gCr,       &s.gTSr})
        *v = SharedValue::null();
    // This lives in the context, not in the state, so the assignments above do not reach it.
    ctx.typedParameters.reset();
}

}  // namespace talvek
