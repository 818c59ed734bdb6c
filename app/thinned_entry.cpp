/*
 * Takes the data of a thinned stand, either as four stand parameters or as tree counts per
 * diameter class, and turns both into the same fitted diameter distribution. Each way checks its
 * boxes, fills a copy of the shared state, has fits add shape and scale, and passes the copy to
 * take, which tries the stand before storing it. A refused entry thus leaves the shared state
 * unchanged and the dialog open. Success ends in finish, which locks the age and site in Form2 and
 * marks the stocking as entered.
 */
#include "app/thinned_entry.h"

#include "app/controls.h"
#include "app/entry_questions.h"
#include "app/stand_data_dialog.h"
#include "model/class_stand.h"
#include "model/weibull.h"
#include "model/whole_number.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/regional.h"
#include "simulation/trial_run.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvek {

Form4::Form4(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Dados do Povoamento Desbastado"));
    // Shares its parent, and so its exclusive group, with the two visible options. It is checked
    // until the user picks one, which is how cmdOK_Click can tell that no kind of entry was
    // chosen.
    optInvisivel = new QRadioButton(this);
    optInvisivel->setObjectName("optInvisivel");
    optInvisivel->setChecked(true);
    optInvisivel->hide();
    optPPovoamento = new QRadioButton(QStringLiteral("&Parâmetros do povoamento"), this);
    optPPovoamento->setObjectName("optPPovoamento");
    optCDap = new QRadioButton(QStringLiteral("Árvores vivas por &classe de DAP(nº/ha)"), this);
    optCDap->setObjectName("optCDap");
    buildParameters();
    buildClasses();
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName("cmdOk");

    auto* grid = new QGridLayout(this);
    grid->addWidget(optPPovoamento, 0, 0);
    grid->addWidget(frmPPovoamento, 1, 0, Qt::AlignTop);
    grid->addWidget(optCDap, 0, 1);
    grid->addWidget(frmCDap, 1, 1);
    grid->addWidget(cmdOk, 2, 1, Qt::AlignRight);

    onSelected(optPPovoamento, [this] { optPPovoamento_Click(); });
    onSelected(optCDap, [this] { optCDap_Click(); });
    onClick(cmdOk, [this] { cmdOK_Click(); });
    makeFixedDialog(this);
    centreOnFirstShow(this, false);
}

void Form4::buildParameters() {
    frmPPovoamento = new QGroupBox(this);
    frmPPovoamento->setObjectName("frmPPovoamento");
    auto* grid = new QGridLayout(frmPPovoamento);
    txtAvivas = labelledBox(frmPPovoamento, grid, "txtAvivas", QStringLiteral("Nº de árvores &vivas (nº/ha)"));
    txtAbasal = labelledBox(frmPPovoamento, grid, "txtAbasal", QStringLiteral("Área &basal (m2/ha)"));
    txtDmin = labelledBox(frmPPovoamento, grid, "txtDmin", QStringLiteral("DAP &mínimo (cm)"));
    txtDp93 = labelledBox(frmPPovoamento, grid, "txtDp93", QStringLiteral("95º p&ercentil"));
    for (QLineEdit* b : {txtAvivas, txtAbasal, txtDmin, txtDp93}) b->setMaximumWidth(80);
}

void Form4::buildClasses() {
    frmCDap = new QGroupBox(this);
    frmCDap->setObjectName("frmCDap");
    auto* grid = new QGridLayout(frmCDap);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Classe DAP"), frmCDap), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nº Árvores"), frmCDap), 0, 1);
    for (int k = 0; k < kClasses; ++k) {
        const QString name = QStringLiteral("txt1(%1)").arg(k);
        // The boxes stand for diameters in steps of 5: k = 0 is labelled 5 and k = 2 is labelled
        // 15. The bytes from toLatin1 live only until the end of this statement, so the name
        // pointer must not be kept.
        txt1[k] = labelledBox(frmCDap, grid, name.toLatin1().constData(), formatFixed(5.0 * (k + 1), 0));
        txt1[k]->setMaximumWidth(80);
    }
}

// Neither group can be filled in until its option is chosen.
void Form4::formLoad() {
    frmPPovoamento->setEnabled(false);
    frmCDap->setEnabled(false);
}

// Empties the other group's boxes, as optCDap_Click does in turn, so only the chosen kind of entry
// can hold texts.
void Form4::optPPovoamento_Click() {
    frmPPovoamento->setEnabled(true);
    for (QLineEdit* b : txt1) b->clear();
    frmCDap->setEnabled(false);
}

void Form4::optCDap_Click() {
    frmPPovoamento->setEnabled(false);
    for (QLineEdit* b : {txtAvivas, txtAbasal, txtDmin, txtDp93}) b->clear();
    frmCDap->setEnabled(true);
}

void Form4::cmdOK_Click() {
    if (optPPovoamento->isChecked()) confirmParameters();
    else if (optCDap->isChecked()) confirmClasses();
    else if (askToLeave(ctx_, QStringLiteral("Como não introduziu dados,quer sair deste ecran?")))
        ctx_.forms.unload<Form4>();
}

void Form4::confirmParameters() {
    // All four boxes are checked before the first is converted; an empty or negative one ends the
    // entry with a single message.
    for (QLineEdit* b : {txtAvivas, txtAbasal, txtDmin, txtDp93}) {
        if (!readsAsNonNegative(b->text())) {
            refuse(QStringLiteral("Parâmetros do povoamento Inválidos"));
            return;
        }
    }
    const double trees = toNumber(txtAvivas->text());
    const double basalArea = toNumber(txtAbasal->text());
    // Raised as a stop and not as a refusal, before anything has been stored.
    if (basalArea > kMaxBasalArea) throw ModelRangeStop{kStopNoConvergence, kTitleDataInconsistent};
    const double dmin = toNumber(txtDmin->text());
    const double percentile = toNumber(txtDp93->text());
    if (parametersRefused(trees, basalArea, dmin, percentile)) return;

    // Works on a copy, because the fit or the trial of the stand may still fail.
    SharedState trial = ctx_.state;
    trial.gTS = trees;
    trial.gBA = basalArea;
    trial.gDapMin = dmin;
    trial.gA = locationFromMinimum(dmin);
    if (!fits(trial, trees, percentile)) return;
    trial.gTS = roundHalfEven(trees + 0.5);  // the fit used the count as typed
    // Remembered only once the stand has been taken, so the typed figures always belong to the
    // stored stand.
    if (take(trial, basalArea)) ctx_.typedParameters = TypedParameters{basalArea, percentile};
}

/// What the fit cannot take: no trees, no basal area, a percentile at or below the location;
/// and a count that, made whole, leaves the 16-bit whole numbers.
bool Form4::parametersRefused(double trees, double basalArea, double dmin, double percentile) {
    // The first reason that applies is the one shown. By the limit in the last message, a minimum
    // of 10 cm needs a percentile above 9: 9 itself is refused and 9.5 passes.
    QString why;
    if (trees == 0) why = QStringLiteral("O nº de árvores vivas deve ser superior a zero.");
    else if (!fitsWhole(trees + 0.5)) why = QStringLiteral("O nº de árvores vivas deve ser inferior a 32767.");
    else if (basalArea == 0) why = QStringLiteral("A área basal deve ser superior a zero.");
    else if (!(percentile > locationFromMinimum(dmin)))
        why = QStringLiteral("O 95º percentil deve ser superior a 0.9 vezes o DAP mínimo.");
    if (why.isEmpty()) return false;
    refuse(why);
    return true;
}

void Form4::confirmClasses() {
    // Must run before the conversion below, which relies on every count being readable and within
    // 16 bits.
    if (classesRefused()) return;
    for (QLineEdit* b : txt1)
        if (b->text().isEmpty()) b->setText(QStringLiteral("0"));
    ClassCounts counts{};
    // The empty boxes now hold "0", so every text can be converted.
    for (int k = 0; k < kClasses; ++k) counts[k] = toWhole(toNumber(txt1[k]->text()));
    // Works out from the counts what the other way has typed in: trees, basal area, smallest
    // diameter and percentile.
    const ClassStand stand = classStand(counts);
    // All boxes empty or zero ends here, before the fit, which cannot work without trees.
    if (stand.trees == 0) {
        refuse(QStringLiteral("Para continuar tem que introduzir nº de árvores em cada classe de dap"));
        return;
    }
    if (stand.basalArea > kMaxBasalArea) throw ModelRangeStop{kStopOutOfRange, kTitleResultsInconsistent};
    SharedState trial = ctx_.state;
    trial.gTS = stand.trees;
    trial.gBA = stand.basalArea;
    trial.gDapMin = stand.dmin;
    trial.gA = locationFromMinimum(stand.dmin);
    // The order matters: take needs the shape and scale that fits writes into the trial. Typed
    // parameters from an earlier entry are dropped only when this stand replaces them.
    if (fits(trial, stand.trees, stand.percentile) && take(trial, std::nullopt)) ctx_.typedParameters.reset();
}

/// A box that is neither empty nor a count of 0 to 32767 trees.
bool Form4::classesRefused() {
    for (QLineEdit* b : txt1) {
        const QString t = b->text();
        // An empty box is allowed and later counts as no trees.
        if (t.isEmpty()) continue;
        if (!readsAsNonNegative(t)) {
            refuse(QStringLiteral("Nº de árvores inválido!"));
            return true;
        }
        if (!fitsWhole(toNumber(t))) {
            refuse(QStringLiteral("O nº de árvores de cada classe não pode exceder 32767."));
            return true;
        }
    }
    return false;
}

/// The fit on the trial stand; refused when the model cannot make it.
bool Form4::fits(SharedState& trial, double trees, double percentile) {
    try {
        // Reads basal area and location from the trial, so the caller must set gBA and gA first.
        // The two results are written only after the fit has succeeded.
        const ShapeFit fit = fitToPercentile(trial.gBA.toNumber(), trees, trial.gA.toNumber(), percentile);
        trial.gC = fit.shape;
        trial.gB = fit.scale;
    } catch (const ComputationFailure&) {
        refuse(QStringLiteral("Com estes dados o modelo não consegue ajustar a distribuição dos diâmetros."));
        return false;
    }
    return true;
}

/// Takes the trial stand when its table can be built and shown in the results, then finishes.
/// `typedBasalArea`: the basal area typed, which the stand table is checked against.
bool Form4::take(const SharedState& trial, std::optional<double> typedBasalArea) {
    // An entry by classes passes no typed basal area, since its area was itself computed from the
    // counts.
    const Trial found = tryEnteredStand(trial, typedBasalArea);
    if (found != Trial::Sound) {
        refuse(enteredStandRefusal(found,
                                   QStringLiteral(": reveja a idade, a altura dominante e os dados do povoamento.")));
        return false;
    }
    // Copies just the six fields that the two confirm methods and fits change on the trial; the
    // rest of the shared state is not touched.
    SharedState& s = ctx_.state;
    s.gTS = trial.gTS;
    s.gBA = trial.gBA;
    s.gDapMin = trial.gDapMin;
    s.gA = trial.gA;
    s.gB = trial.gB;
    s.gC = trial.gC;
    finish();
    return true;
}

void Form4::finish() {
    Form2* standData = ctx_.forms.get<Form2>();
    // With Frame3 disabled the user cannot edit the age, so txtIdade_Change does not open this
    // button again and the stand stays a thinned one.
    standData->cmdDPndesb->setEnabled(false);
    standData->Frame3->setEnabled(false);
    standData->Frame4->setEnabled(false);
    // Form2::cmdOK_Click requires this value to be set before it starts the simulation.
    ctx_.state.gNdesb = SharedValue::whole(0);
    // Hidden and not unloaded, so the entries are still there if the dialog is shown again.
    hide();
}

void Form4::refuse(const QString& text) { ctx_.boxes.critical(kInvalidData, text); }

}  // namespace talvek
