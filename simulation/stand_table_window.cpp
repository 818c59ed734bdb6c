/*
 * Puts the current stand on the window as a table and carries the same result to the report file
 * and the record. Loading and projecting share three steps in a fixed order: Stable builds, checks
 * and shows the table, then TXToutput and TotalArray read back the frame title, the panel and
 * Grelha that Stable has just filled. A projection first moves the shared state on, so a loaded
 * window and a projected one differ in where the stand comes from, not in how it is shown.
 */
#include "simulation/stand_table_window.h"

#include "results/record_table.h"
#include "results/table_sources.h"
#include "shell/simulation_end.h"
#include "simulation/five_year_projection.h"
#include "simulation/thinning_dialog.h"
#include "simulation/tree_charts_window.h"

namespace talvek {

Form5::Form5(AppContext& ctx) : StandTableForm(ctx, QStringLiteral("Estrutura do Povoamento"), QString()) {
    cmdDesbastar = commandButton("cmdDesbastar", QStringLiteral("Realizar &desbaste"));
    cmdVGraficos = chartButton("cmdVGraficos", QStringLiteral("Ver &gráficos"));
    addButtons(QStringLiteral("&Projectar sem desbaste"), cmdDesbastar, cmdVGraficos);
    onClick(cmdProjectar, [this] { cmdProjectar_Click(); });
    onClick(cmdDesbastar, [this] { cmdDesbastar_Click(); });
    onClick(cmdTerminar, [this] { cmdTerminar_Click(); });
    onClick(cmdVGraficos, [this] { cmdVGraficos_Click(); });
}

void Form5::formLoad() {
    const SharedState& s = ctx_.state;
    Stable(standInputs(s.gSa, s.gHtdc, s.gTS, s.gBA, s.gA, s.gB, s.gC, s.gIcasca));
    TXToutput();
    TotalArray();
}

/// The typed parameters of a stand entered by them and not thinned from below since.
const TypedParameters* Form5::enteredByParameters() const {
    if (!ctx_.state.gNdesb.equals(0) || !ctx_.typedParameters) return nullptr;
    return &*ctx_.typedParameters;
}

// Runs before showTable, so a stop thrown here leaves the labels, Grelha, the report and the
// record as they were. The typed basal area is compared only while gProjectado is not "sim",
// because a projected stand no longer has the basal area that was typed.
void Form5::checkTable(const StandTable& table) {
    checkStandRange(table.sumG);
    const TypedParameters* typed = enteredByParameters();
    if (ctx_.state.gProjectado != "sim" && typed) checkTypedBasalArea(typed->basalArea, table.sumG);
}

void Form5::Stable(const StandInputs& stand) {
    const StandTable table = buildStandTable(stand, tableSources(ctx_.state, typedStumpHeight()));
    checkTable(table);
    Frame1->setTitle(ctx_.state.gNdesb.equals(1) ? QStringLiteral("Características do povoamento sem desbaste prévio")
                                                 : QStringLiteral("Características do povoamento com desbaste prévio"));
    showTable(table);
}

void Form5::TXToutput() {
    const SharedState& s = ctx_.state;
    std::optional<InitialParameters> initial;
    if (const TypedParameters* typed = enteredByParameters())
        initial = InitialParameters{s.gTS.toNumber(), s.gBA.toNumber(), s.gDapMin.toNumber(), typed->percentile};
    appendReportLines(ctx_.reportPath(), standTableBlock(Frame1->title(), reportPanel(), Grelha, initial));
}

void Form5::TotalArray() { recordState(ctx_.state, ctx_.boxes, Grelha, RecordCode::StandTable); }

// A refusal returns before the state changes. After that the order matters: gProjectado is set
// first so that checkTable skips the typed basal area, and the projected values go straight into
// Stable. takeProjectedStand stores them only once the table has passed its checks, and before the
// report and the record are written.
void Form5::cmdProjectar_Click() {
    if (projectionRefused(ctx_, ctx_.state, typedStumpHeight())) return;
    SharedState& s = ctx_.state;
    s.gProjectado = "sim";
    advanceYear(s);
    const ProjectedStand p = projectCurrentStand(s);
    Stable(StandInputs{p.sa, p.htdc, p.ts, p.ba, p.a, p.b, p.c, barkFlag(s.gIcasca)});
    takeProjectedStand(s, p);
    TXToutput();
    TotalArray();
}

void Form5::cmdDesbastar_Click() { ctx_.forms.showWithOwner<Form6>(); }

void Form5::cmdVGraficos_Click() { ctx_.forms.showWithoutOwner<Form8>(); }

void Form5::formUnload() {
    // A thinning dialog left open would thin a stand whose window is gone, and its Ok would load
    // this window afresh, appending its table again. A confirmed one stays, hidden, for its thinning.
    if (const Form6* thinning = ctx_.forms.find<Form6>(); thinning && thinning->isVisible()) ctx_.forms.unload<Form6>();
}

void Form5::cmdTerminar_Click() {
    ctx_.forms.unload<Form5>();
    ctx_.simulationEnd.showEndWindowWithOwner();
}

}  // namespace talvek
