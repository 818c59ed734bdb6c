/*
 * Moves the current stand five years on, tried on a copy before it is done for real. The real step
 * advances the year, projects the stand and takes the result; the trial repeats this on its own
 * state and adds the table and record checks.
 */
#include "simulation/five_year_projection.h"

#include "model/projection.h"
#include "model/site.h"
#include "results/table_sources.h"
#include "simulation/trial_run.h"

namespace talvek {

void advanceYear(SharedState& s) { s.gAno = s.gAno.toNumber() + kProjectionStep; }

ProjectedStand projectCurrentStand(const SharedState& s) {
    ProjectedStand p{};
    // Set first, since PSTAND and HTDCF below both take the new age: a stand aged 20 is projected
    // to 25.
    p.sa = s.gSa.toNumber() + kProjectionStep;
    PSTAND(s.gSa.toNumber(), s.gBA.toNumber(), s.gTS.toNumber(), s.gSI.toNumber(), s.gA.toNumber(), s.gB.toNumber(),
           s.gC.toNumber(), p.sa, p.ba, p.ts, p.dapMin, p.a, p.b, p.c);
    p.htdc = HTDCF(p.sa, s.gSI.toNumber());
    return p;
}

bool projectionRefused(AppContext& ctx, SharedState trial, const QString& typedStumpHeight) {
    const Trial found = runTrial([&] {
        trial.gProjectado = "sim";
        advanceYear(trial);
        const ProjectedStand p = projectCurrentStand(trial);
        const StandTable table =
            tryStandTable(StandInputs{p.sa, p.htdc, p.ts, p.ba, p.a, p.b, p.c, barkFlag(trial.gIcasca)},
                          tableSources(trial, typedStumpHeight));
        checkStandRange(table.sumG);  // its stop ends the program before the record
        // The record is tried on the projected stand, so the trial state has to take it over
        // first.
        takeProjectedStand(trial, p);
        tryResults(trial, table.grid, RecordCode::StandTable);
    });
    if (found == Trial::Sound) return false;
    refuseStep(ctx, found == Trial::NoResults
                        ? resultsTooLarge(QStringLiteral("do povoamento projectado")) +
                              QStringLiteral(": a projecção não foi feita.")
                        : QStringLiteral(
                              "O modelo não consegue projectar este povoamento a 5 anos: a projecção não foi feita."));
    return true;
}

// The site index stays as it was, and the year is left to advanceYear.
void takeProjectedStand(SharedState& s, const ProjectedStand& p) {
    s.gSa = p.sa;
    s.gHtdc = p.htdc;
    s.gBA = p.ba;
    s.gTS = p.ts;
    s.gDapMin = p.dapMin;
    s.gA = p.a;
    s.gB = p.b;
    s.gC = p.c;
}

}  // namespace talvek
