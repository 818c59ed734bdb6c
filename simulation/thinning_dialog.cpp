/*
 * Turns a typed percentage or residual basal area into a thinned stand. Ok leads to one of two
 * thinnings, which check the entry and wrap the model call in a lambda that fills a local
 * ThinnedStand. tryThinning runs that lambda together with everything later windows will build
 * from it. Only a sound trial lets the thinning run for real, and takeThinning then stores it and
 * opens form7. A refused entry leaves the shared state unchanged and the dialog open.
 */
#include "simulation/thinning_dialog.h"

#include "model/thinning.h"
#include "model/whole_number.h"
#include "results/stand_table.h"
#include "results/table_sources.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/number_box.h"
#include "shell/option_texts.h"
#include "shell/regional.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/trial_run.h"

#include <QGridLayout>
#include <QLabel>

namespace talvek {

namespace {

constexpr double kMinPercent = 15;  ///< % of the trees, mechanical
constexpr double kMaxPercent = 50;
constexpr double kMinResidual = 0.5;  ///< of the basal area, from below
constexpr double kMaxResidual = 0.75;

const QString kTitleInvalid = QStringLiteral("Dados inválidos");

// Called in the trial, where the stop counts as sound, and again in takeThinning, where it takes
// effect. A basal area equal to the maximum passes.
void checkThinnedRange(double bar) {
    if (bar > kMaxBasalArea) throw ModelRangeStop{kStopOutOfRange, kTitleResultsInconsistent};
}

}  // namespace

Form6::Form6(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Desbaste"));
    optDmecanico = new QRadioButton(QStringLiteral("Desbaste &mecânico"), this);
    optDmecanico->setObjectName(QStringLiteral("optDmecanico"));
    optDselectivo = new QRadioButton(QStringLiteral("Desbaste  pelo &baixo"), this);
    optDselectivo->setObjectName(QStringLiteral("optDselectivo"));
    optInvisivel = new QRadioButton(this);  // selected at creation so that neither visible option is
    optInvisivel->setObjectName(QStringLiteral("optInvisivel"));
    optInvisivel->setChecked(true);
    optInvisivel->hide();
    txtDmecanico = numberBox(this, "txtDmecanico");
    txtDselectivo = numberBox(this, "txtDselectivo");
    auto* lblMecanico = new QLabel(QStringLiteral("% de árvores a re&tirar"), this);
    lblMecanico->setBuddy(txtDmecanico);
    auto* lblSelectivo = new QLabel(QStringLiteral("Área basal resi&dual (m2/ha)"), this);
    lblSelectivo->setBuddy(txtDselectivo);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(optDmecanico, 0, 0, 1, 2);
    g->addWidget(lblMecanico, 1, 0);
    g->addWidget(txtDmecanico, 1, 1);
    g->addWidget(optDselectivo, 2, 0, 1, 2);
    g->addWidget(lblSelectivo, 3, 0);
    g->addWidget(txtDselectivo, 3, 1);
    g->addWidget(cmdOk, 4, 1, Qt::AlignRight);

    onSelected(optDmecanico, [this] { optDmecanico_Click(); });
    onSelected(optDselectivo, [this] { optDselectivo_Click(); });
    onClick(cmdOk, [this] { cmdOK_Click(); });
}

void Form6::formLoad() {
    txtDmecanico->setEnabled(false);
    txtDselectivo->setEnabled(false);
}

// The other thinning's box is cleared as well as disabled, so a value typed for one type can't
// linger after switching to the other.
void Form6::optDmecanico_Click() {
    if (!optDmecanico->isChecked()) return;
    txtDmecanico->setEnabled(true);
    txtDselectivo->clear();
    txtDselectivo->setEnabled(false);
}

void Form6::optDselectivo_Click() {
    if (!optDselectivo->isChecked()) return;
    txtDmecanico->clear();
    txtDmecanico->setEnabled(false);
    txtDselectivo->setEnabled(true);
}

// While neither visible option is chosen, the hidden optInvisivel holds the selection and Ok ends
// in askToLeave.
void Form6::cmdOK_Click() {
    if (optDmecanico->isChecked()) thinMechanically();
    else if (optDselectivo->isChecked()) thinFromBelow();
    else askToLeave();
}

// The window is activated again after the message box, and the focus goes to the entry to be
// corrected.
void Form6::refuse(QLineEdit* entry, const QString& title, const QString& text) {
    ctx_.boxes.exclamation(title, text);
    activateWindow();
    entry->setFocus();
}

void Form6::thinMechanically() {
    const QString t = txtDmecanico->text();
    const QString message = QStringLiteral("A % de árv. a retirar deve ter valores entre 15 e 50 %");
    // Text that isn't a number is turned away before toNumber sees it.
    if (!readsAsNumber(t)) return refuse(txtDmecanico, kTitleInvalid, message);
    const double p = toNumber(t);
    // Both limits are allowed: 15 and 50 pass, 14.9 and 50.1 are refused.
    if (p < kMinPercent || p > kMaxPercent) return refuse(txtDmecanico, kTitleInvalid, message);
    const SharedState& s = ctx_.state;
    ThinnedStand thinned;
    // ROW takes a fraction, so an entry of 30 is passed as 0.3. It gives the residual basal area
    // as a result, unlike SELECT, which is told it.
    const auto thin = [&] {
        ROW(s.gA.toNumber(), s.gB.toNumber(), s.gC.toNumber(), s.gTS.toNumber(), s.gBA.toNumber(), p / 100, thinned.bar,
            thinned.ar, thinned.br, thinned.cr, thinned.tsr);
    };
    if (const Trial found = tryThinning(thin, thinned); found != Trial::Sound)
        return refuseThinning(txtDmecanico, found);
    // runTrial swallows a ModelRangeStop and still reports Sound. Running the thinning again
    // outside the trial lets such a stop reach the caller, and otherwise gives the values that are
    // stored.
    thin();
    takeThinning(thinned);
}

void Form6::thinFromBelow() {
    const QString t = txtDselectivo->text();
    if (!readsAsNumber(t))
        return refuse(txtDselectivo, kTitleInvalid, QStringLiteral("A área basal residual tem dados inválidos"));
    const double r = toNumber(t);
    const SharedState& s = ctx_.state;
    // The limits follow the current stand: with a basal area of 30 m2/ha the entry must lie from
    // 15 to 22.5, both included.
    const double lo = kMinResidual * s.gBA.toNumber();
    const double hi = kMaxResidual * s.gBA.toNumber();
    if (r < lo || r > hi)
        return refuse(
            txtDselectivo,
            QStringLiteral("Dados inválidos - A AB residual deve ter valores entre 50 e 75 % da AB do povoamento"),
            QStringLiteral("Neste caso, a área basal residual deve ter valores entre ") + formatFixed(lo, 2) +
                QStringLiteral(" e ") + formatFixed(hi, 2) + QStringLiteral(" m2/ha"));
    ThinnedStand thinned;
    // Here the residual basal area is the input, so it is set by hand; the trial and takeThinning
    // read it from thinned.
    thinned.bar = r;
    const auto thin = [&] {
        // Read from the state on each call. SELECT may change first, and the lambda runs twice, so
        // a variable kept outside it would start the second run from the result of the first.
        int first = toWhole(s.gNdesb.toNumber());
        SELECT(s.gSa.toNumber(), s.gSI.toNumber(), s.gA.toNumber(), s.gB.toNumber(), s.gC.toNumber(), s.gTS.toNumber(),
               s.gBA.toNumber(), s.gDapMin.toNumber(), first, r, thinned.ar, thinned.br, thinned.cr, thinned.tsr);
        thinned.first = first;
    };
    if (const Trial found = tryThinning(thin, thinned); found != Trial::Sound)
        return refuseThinning(txtDselectivo, found);
    thin();
    takeThinning(thinned);
}

/// The thinning, the table of the thinned stand and the record the after-thinning window makes
/// of it, tried before anything is stored.
Trial Form6::tryThinning(const std::function<void()>& thin, const ThinnedStand& thinned) {
    const SharedState& s = ctx_.state;
    // Null when Form5 isn't loaded; tryResults then tries the charts by class instead of the
    // before-and-after chart.
    const Form5* opener = ctx_.forms.find<Form5>();
    return runTrial([&] {
        // Must come first: thinned refers to the caller's struct, which this call fills and the
        // table below reads. gSa and gHtdc still come from the current stand, as neither thinning
        // computes new ones.
        thin();
        const StandTable table =
            tryStandTable(StandInputs{s.gSa.toNumber(), s.gHtdc.toNumber(), thinned.tsr, thinned.bar, thinned.ar,
                                      thinned.br, thinned.cr, barkFlag(s.gIcasca)},
                          tableSources(ctx_.state, ctx_.options.typedStumpHeight()));
        checkThinnedRange(thinned.bar);  // its stop ends the program before the record
        tryResults(s, table.grid, RecordCode::AfterThinning, opener ? &opener->Grelha : nullptr);
    });
}

// Both callers have already ruled out Sound, so the second text stands for NoTable. Nothing has
// been stored at this point, and another value can be tried at once.
void Form6::refuseThinning(QLineEdit* entry, Trial found) {
    const QString choose = QStringLiteral("Escolha outro tipo ou intensidade de desbaste.");
    refuseStep(
        ctx_,
        found == Trial::NoResults
            ? resultsTooLarge(QStringLiteral("do povoamento depois deste desbaste")) + QStringLiteral(". ") + choose
            : QStringLiteral("O modelo não consegue calcular o povoamento depois deste desbaste. ") + choose);
    activateWindow();
    entry->setFocus();
}

/// The thinned stand becomes the pending one; the basal-area stop comes after it is stored.
void Form6::takeThinning(const ThinnedStand& thinned) {
    SharedState& s = ctx_.state;
    s.gBAr = thinned.bar;
    s.gAr = thinned.ar;
    s.gBr = thinned.br;
    s.gCr = thinned.cr;
    s.gTSr = thinned.tsr;
    if (thinned.first) s.gNdesb = SharedValue::whole(*thinned.first);
    checkThinnedRange(thinned.bar);
    showThinnedStand();
}

// Form5 is kept because the thinning chart reads its Grelha. This dialog is hidden, not unloaded,
// and Form5's formUnload leaves a hidden one in place.
void Form6::showThinnedStand() {
    if (Form5* table = ctx_.forms.find<Form5>()) ctx_.forms.putAway(table);  // until the thinning is left
    hide();
    ctx_.forms.showWithoutOwner<form7>();
}

void Form6::askToLeave() {
    if (ctx_.boxes.question(kTitleMissingData,
                            QStringLiteral("Não fez a opção de desbaste. Deseja sair deste ecran?"))) {
        ctx_.forms.unload<Form6>();
        return;
    }
    // The answer is ignored: either button returns to the dialog.
    ctx_.boxes.question(kTitleMissingData,
                        QStringLiteral("Para continuar necessita de escolher um tipo e intensidade de desbaste."));
}

}  // namespace talvek
