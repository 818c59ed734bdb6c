/*
 * Shows the stand left by a pending thinning and settles what becomes of it. The pending values
 * sit in the shared fields gBAr, gAr, gBr, gCr and gTSr: projecting copies them over the current
 * stand and then nulls them, while redefining the thinning only nulls them. Ending the simulation
 * records the thinning and leaves those fields alone. The report block and the record are taken
 * from the label and grid on show, so the table has to be filled before either is made.
 */
#include "simulation/after_thinning_window.h"

#include "results/record_table.h"
#include "results/table_sources.h"
#include "shell/simulation_end.h"
#include "simulation/five_year_projection.h"
#include "simulation/stand_table_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/thinning_dialog.h"

namespace talvek {

form7::form7(AppContext& ctx)
    : StandTableForm(ctx, QStringLiteral("Estrutura do Povoamento após Desbaste"),
                     QStringLiteral("Características do povoamento após desbaste")) {
    lblDesbasteMS = addPanelLine(panel_, QStringLiteral("Tipo e intensidade do desbaste:"), "lblDesbasteMS");
    cmdReDesbastar = commandButton("cmdReDesbastar", QStringLiteral("&Voltar a definir desbaste"));
    cmdVGrafico = chartButton("cmdVGrafico", QStringLiteral("Ver &gráfico do desbaste"));
    // This call creates cmdProjectar and cmdTerminar, so it has to run before their clicks are
    // connected below.
    addButtons(QStringLiteral("&Projectar"), cmdReDesbastar, cmdVGrafico);
    onClick(cmdProjectar, [this] { cmdProjectar_Click(); });
    onClick(cmdReDesbastar, [this] { cmdReDesbastar_Click(); });
    onClick(cmdTerminar, [this] { cmdTerminar_Click(); });
    onClick(cmdVGrafico, [this] { cmdVGrafico_Click(); });
}

void form7::formLoad() {
    const SharedState& s = ctx_.state;
    Stable2(standInputs(s.gSa, s.gHtdc, s.gTSr, s.gBAr, s.gAr, s.gBr, s.gCr, s.gIcasca));
}

void form7::showThinning() {
    const Form6* dialog = ctx_.forms.find<Form6>();  // not open: neither option selected
    if (dialog == nullptr) return;
    // The amount is quoted as typed: "30" under the mechanical option reads "Mecânico com 30% de
    // árvores a retirar". With neither option checked the label keeps its text.
    if (dialog->optDmecanico->isChecked())
        lblDesbasteMS->setText(QStringLiteral("Mecânico com ") + dialog->txtDmecanico->text() +
                               QStringLiteral("% de árvores a retirar"));
    else if (dialog->optDselectivo->isChecked())
        lblDesbasteMS->setText(QStringLiteral("Pelo baixo com ") + dialog->txtDselectivo->text() +
                               QStringLiteral(" m2 de área basal residual"));
}

void form7::Stable2(const StandInputs& stand) {
    showThinning();
    showTable(buildStandTable(stand, tableSources(ctx_.state, typedStumpHeight())));
}

void form7::TXToutput2() {
    appendReportLines(ctx_.reportPath(), afterThinningBlock(lblDesbasteMS->text(), reportPanel(), Grelha));
}

void form7::TotalArray2() { recordState(ctx_.state, ctx_.boxes, Grelha, RecordCode::AfterThinning); }

void form7::EmptyGlobalsR(SharedValue& bar, SharedValue& ar, SharedValue& br, SharedValue& cr, SharedValue& tsr) {
    for (SharedValue* v : {&bar, &ar, &br, &cr, &tsr}) *v = SharedValue::null();
}

// Age and dominant height are not copied, because the thinned table itself was built with the
// current gSa and gHtdc.
void form7::takeThinnedStand(SharedState& s) {
    s.gTS = s.gTSr;
    s.gBA = s.gBAr;
    s.gA = s.gAr;
    s.gB = s.gBr;
    s.gC = s.gCr;
}

void form7::cmdProjectar_Click() {
    // The whole step is tried on a copy first, so a refusal returns before this window has changed
    // the shared state or written its block.
    SharedState trial = ctx_.state;
    recordTrialState(trial, Grelha, RecordCode::AfterThinning);
    takeThinnedStand(trial);
    if (projectionRefused(ctx_, trial, typedStumpHeight())) return;
    SharedState& s = ctx_.state;
    s.gProjectado = "sim";
    // Recorded before the thinned values replace the current ones and the year moves on, in the
    // same order as the trial.
    recordThinning();
    takeThinnedStand(s);
    advanceYear(s);
    ctx_.forms.unload<Form5>();
    takeProjectedStand(s, projectCurrentStand(s));
    ctx_.forms.showWithOwner<Form5>();  // opened afresh: table, block and "AD" row
    EmptyGlobalsR(s.gBAr, s.gAr, s.gBr, s.gCr, s.gTSr);
    ctx_.forms.unload<form7>();
}

void form7::cmdReDesbastar_Click() {
    ctx_.forms.showWithOwner<Form5>();
    ctx_.forms.unload<Form6>();
    ctx_.forms.unload<form7>();
    SharedState& s = ctx_.state;
    // The current stand was not overwritten while the thinning was pending, so nulling these five
    // values is enough to discard it.
    EmptyGlobalsR(s.gBAr, s.gAr, s.gBr, s.gCr, s.gTSr);
}

void form7::recordThinning() {
    if (thinningRecorded_) return;
    TXToutput2();
    TotalArray2();
    thinningRecorded_ = true;
}

void form7::cmdTerminar_Click() {
    recordThinning();
    ctx_.forms.putAway(this);  // the simulation is over: no chart brings this window back
    ctx_.simulationEnd.showEndWindowWithOwner();
}

void form7::cmdVGrafico_Click() { ctx_.forms.showWithOwner<Form9>(); }

}  // namespace talvek
