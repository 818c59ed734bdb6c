/*
 * Takes a tree count for a stand that was never thinned and turns it into a completed stand in the
 * shared state. On OK the text is checked, then the count, and then the whole completion is
 * rehearsed on a copy of the state. Only when all of that passes is the count stored and USTAND
 * run on the real state, after which the stand data dialog is locked and this window hides. A
 * refusal leaves the shared state as it was and the window open.
 */
#include "app/never_thinned_entry.h"

#include "app/controls.h"
#include "app/entry_questions.h"
#include "app/stand_data_dialog.h"
#include "model/stand_completion.h"
#include "model/whole_number.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/regional.h"
#include "simulation/trial_run.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvek {

namespace {
/// What the user reviews when the stand is refused.
const QString kReview = QStringLiteral(": reveja a idade, a altura dominante e o nº de árvores.");
}  // namespace

Form3::Form3(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Dados do Povoamento não Desbastado"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName("frmArvores");
    auto* grid = new QGridLayout(frame);
    txtNArvVP = labelledBox(frame, grid, "txtNArvVP", QStringLiteral("&Nº de árvores por hectare"));
    txtNArvVP->setMaximumWidth(90);
    // Neither option starts checked, so the user has to choose; refused catches a missing choice.
    // Sharing one parent makes the two exclusive.
    optArvVivas = new QRadioButton(QStringLiteral("Nº de árvores &vivas (nº/ha)"), frame);
    optArvVivas->setObjectName("optArvVivas");
    optArvPlant = new QRadioButton(QStringLiteral("Nº de árvores &plantadas (nº/ha)"), frame);
    optArvPlant->setObjectName("optArvPlant");
    grid->addWidget(optArvVivas, grid->rowCount(), 0, 1, 2);
    grid->addWidget(optArvPlant, grid->rowCount(), 0, 1, 2);

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdOk);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(commands);

    onClick(cmdOk, [this] { cmdOK_Click(); });
    makeFixedDialog(this);
    centreOnFirstShow(this, false);
}

void Form3::cmdOK_Click() {
    const QString text = txtNArvVP->text();
    if (text.isEmpty()) {
        // Answering No keeps the window open with nothing stored.
        if (askToLeave(ctx_, QStringLiteral("Não preencheu todos os requesitos. Deseja sair deste ecran?")))
            ctx_.forms.unload<Form3>();
        return;
    }
    if (!readsAsNonNegative(text)) {
        ctx_.boxes.critical(kInvalidData, kInvalidData);
        return;
    }
    const double count = toNumber(text);
    // The order is essential: refused rejects counts outside 1 to 32767 before toWhole narrows
    // them to 16 bits. Both functions show their own message, so a plain return is enough here.
    if (refused(count) || !completes(toWhole(count))) return;
    storeCount(ctx_.state, toWhole(count));

    SharedState& s = ctx_.state;
    // Repeats on the real state what completes has just tried on its copy. A ModelRangeStop, which
    // the trial lets through, is raised again here and is not caught in this method.
    USTAND(s.gSa, s.gSI, s.gHtdc, s.gTS, s.gTP, s.gBA, s.gDapMin, s.gA, s.gB, s.gC);
    ctx_.typedParameters.reset();  // whatever the thinned-stand dialog shows

    Form2* standData = ctx_.forms.get<Form2>();
    // The stand now comes from the completion, so these inputs of the stand data dialog are closed
    // to typing.
    standData->cmdDPdesb->setEnabled(false);
    standData->Frame3->setEnabled(false);
    standData->Frame4->setEnabled(false);
    hide();
}

/// The count the completion cannot take, or that no option tells the kind of.
bool Form3::refused(double count) {
    QString why;
    // Tests the rounded count, not the typed one: 0.5 rounds half to even, giving 0, and is
    // refused, while 0.6 gives 1 and passes.
    if (roundHalfEven(count) < 1) why = QStringLiteral("O nº de árvores por hectare deve ser superior a zero.");
    else if (!fitsWhole(count)) why = QStringLiteral("O nº de árvores por hectare não pode exceder 32767.");
    else if (!optArvVivas->isChecked() && !optArvPlant->isChecked())
        why = QStringLiteral("Indique se o nº de árvores é de árvores vivas ou de árvores plantadas.");
    if (why.isEmpty()) return false;
    ctx_.boxes.critical(kInvalidData, why);
    return true;
}

/// Tries the completion and its stand table on a copy first: a count the model cannot
/// complete into a stand (a scale of 0 or below, or a failing computation) is refused and
/// nothing is stored.
bool Form3::completes(std::int16_t count) {
    SharedState trial = ctx_.state;
    // Stores the count exactly as the real run will, so both completions start from the same
    // values.
    storeCount(trial, count);
    bool completed = true;
    try {
        USTAND(trial.gSa, trial.gSI, trial.gHtdc, trial.gTS, trial.gTP, trial.gBA, trial.gDapMin, trial.gA, trial.gB,
               trial.gC);
        // gB is the scale; a result of 0 or below is treated like a failed computation even though
        // nothing was thrown.
        completed = trial.gB.toNumber() > 0;
    } catch (const ComputationFailure&) {
        completed = false;
    } catch (const ModelRangeStop&) {
        return true;  // the real completion shows this stop and ends the program
    }
    if (!completed) {
        ctx_.boxes.critical(kInvalidData,
                            QStringLiteral("Com este nº de árvores o modelo não consegue completar o povoamento."));
        return false;
    }
    // Runs on the copy that USTAND has just filled in, so it has to come after the completion
    // succeeded.
    const Trial found = tryEnteredStand(trial, std::nullopt);
    if (found == Trial::Sound) return true;
    ctx_.boxes.critical(kInvalidData, enteredStandRefusal(found, kReview));
    return false;
}

// Sets exactly one of gTS and gTP and clears the other along with gBA. With living trees chosen
// and a count of 1200, gTS becomes 1200 and gTP null. Every case other than living trees is stored
// as planted, so refused must first have made sure that one option is checked.
void Form3::storeCount(SharedState& s, std::int16_t count) {
    s.gNdesb = SharedValue::whole(1);
    if (optArvVivas->isChecked()) {
        s.gTS = SharedValue::whole(count);
        s.gTP = SharedValue::null();
        s.gBA = SharedValue::null();
    } else {
        s.gTS = SharedValue::null();
        s.gBA = SharedValue::null();
        s.gTP = SharedValue::whole(count);
    }
    // Clears results of an earlier completion, so that the USTAND call that follows in both
    // callers does not receive old values.
    for (SharedValue* v : {&s.gDapMin, &s.gA, &s.gB, &s.gC}) *v = SharedValue::null();
}

}  // namespace talvek
