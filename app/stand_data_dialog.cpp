/*
 * Collects the age of a stand and its site, as a dominant height or a quality class, and leads on
 * to the stocking dialogs and then to the simulation. Typing an age decides which stocking button
 * is open; pressing one runs OPCOESFORM2, which checks the entry and writes age, height and site
 * index straight into the shared state. Of height and site index one is entered and the model
 * computes the other. The Ok button starts the simulation only when the stocking (gNdesb) and the
 * model options (gIcasca) are set, while Cancel clears the stand and unloads the dialogs.
 */
#include "app/stand_data_dialog.h"

#include "app/controls.h"
#include "app/never_thinned_entry.h"
#include "app/options_dialog.h"
#include "app/start_window.h"
#include "app/thinned_entry.h"
#include "model/site.h"
#include "model/whole_number.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/number_box.h"
#include "shell/regional.h"
#include "simulation/stand_table_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace talvek {

namespace {
// Title for entries that are absent or cannot be read. A value that reads well but is out of range
// goes through refuse, under kInvalidData.
const QString kMissingTitle = QStringLiteral("Insuficiência de Dados");
const QString kMissingOptions =
    QStringLiteral("Para continuar tem que preencher correctamente os parâmetros do povoamento");
const QString kMissingStand = QStringLiteral(
    "Para continuar tem que preencher correctamente os dados do povoamento (idade/Altura dominante ou "
    "Classe Qualidade/desbastado ou não desbastado)");
const QString kMissingAge = QStringLiteral("Para continuar necessita de preencher correctamente a idade do povoamento");
const QString kMissingHeight =
    QStringLiteral("Para continuar necessita de preencher correctamente a altura dominante...");
const QString kMissingClass =
    QStringLiteral("Para continuar necessita de preencher correctamente a Classe de qualidade...");

/// The site index of a typed age and dominant height, when the table can show it.
std::optional<double> siteIndexOf(double age, double hdom) {
    // Both ways of failing, a ComputationFailure and an index outside the 16-bit range, end as
    // nullopt, so the caller needs one message only. Other exceptions pass through.
    try {
        const double si = SF(age, hdom);
        if (fitsWhole(si)) return si;  // the stand table shows it as a 16-bit whole number
    } catch (const ComputationFailure&) {}
    return std::nullopt;
}

/// The dominant height of a site class at a typed age; a very young stand has none above 0.
std::optional<double> heightOfClass(double age, double si) {
    // The comparison is written so that a result that is not a number counts as no height either.
    try {
        const double hdom = HTDCF(age, si);
        if (hdom > 0) return hdom;
    } catch (const ComputationFailure&) {}
    return std::nullopt;
}

}  // namespace

Form2::Form2(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Dados do Povoamento"));
    FrmManual = new QGroupBox(QStringLiteral("Introdução manual dos dados:"), this);
    FrmManual->setObjectName("FrmManual");
    buildAge();
    buildSite();
    cmdDPndesb = new QPushButton(QStringLiteral("Dados povoamento &não desbastado"), FrmManual);
    cmdDPndesb->setObjectName("cmdDPndesb");
    // Both data buttons start disabled to match the empty age box; txtIdade_Change opens them.
    cmdDPndesb->setEnabled(false);
    cmdDPdesb = new QPushButton(QStringLiteral("Dados povoamento des&bastado"), FrmManual);
    cmdDPdesb->setObjectName("cmdDPdesb");
    cmdDPdesb->setEnabled(false);

    auto* dataButtons = new QHBoxLayout;
    dataButtons->addWidget(cmdDPndesb);
    dataButtons->addWidget(cmdDPdesb);
    auto* manual = new QVBoxLayout(FrmManual);
    manual->addWidget(Frame3);
    manual->addWidget(Frame4);
    manual->addLayout(dataButtons);

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName("cmdCancelar");
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdOk);
    commands->addWidget(cmdCancelar);
    auto* all = new QVBoxLayout(this);
    all->addWidget(FrmManual);
    all->addLayout(commands);

    // Connected only after the widgets exist and the first selection is made, so building the
    // dialog runs none of these handlers. The initial states set by hand must therefore agree with
    // what optADominante_Click would leave: height box open, class group closed.
    connectHandlers();
    makeFixedDialog(this);
    centreOnFirstShow(this, false);
}

void Form2::buildAge() {
    Frame3 = new QGroupBox(FrmManual);
    Frame3->setObjectName("Frame3");
    auto* grid = new QGridLayout(Frame3);
    txtIdade = labelledBox(Frame3, grid, "txtIdade", QStringLiteral("&Idade do Povoamento (anos)"));
    txtIdade->setMaximumWidth(90);
}

void Form2::buildSite() {
    Frame4 = new QGroupBox(FrmManual);
    Frame4->setObjectName("Frame4");
    // Qt makes radio buttons exclusive among those with the same parent. The two modes belong to
    // Frame4 and the five classes to frmCQ, so choosing a class does not undo the choice of mode.
    optADominante = new QRadioButton(QStringLiteral("Altura &dominante (m)"), Frame4);
    optADominante->setObjectName("optADominante");
    optADominante->setChecked(true);
    txtADominante = numberBox(Frame4, "txtADominante");
    txtADominante->setAccessibleName(QStringLiteral("Altura dominante (m)"));
    txtADominante->setMaximumWidth(90);
    optCQualidade = new QRadioButton(QStringLiteral("Classe de &Qualidade:"), Frame4);
    optCQualidade->setObjectName("optCQualidade");
    buildClasses();
    auto* grid = new QGridLayout(Frame4);
    grid->addWidget(optADominante, 0, 0);
    grid->addWidget(txtADominante, 0, 1);
    grid->addWidget(optCQualidade, 1, 0, Qt::AlignTop);
    grid->addWidget(frmCQ, 1, 1);
}

void Form2::buildClasses() {
    frmCQ = new QGroupBox(Frame4);
    frmCQ->setObjectName("frmCQ");
    frmCQ->setEnabled(false);
    auto* l = new QVBoxLayout(frmCQ);
    auto option = [this, l](const char* name, const QString& caption) {
        auto* o = new QRadioButton(caption, frmCQ);
        o->setObjectName(name);
        l->addWidget(o);
        return o;
    };
    optMElev = option("optMElev", QStringLiteral("Muito Elevada"));
    optElev = option("optElev", QStringLiteral("Elevada"));
    optMedia = option("optMedia", QStringLiteral("Média"));
    optBaixa = option("optBaixa", QStringLiteral("Baixa"));
    optMBaixa = option("optMBaixa", QStringLiteral("Muito Baixa"));
}

void Form2::connectHandlers() {
    connect(txtIdade, &QLineEdit::textChanged, this, [this] { runGuarded(ctx_, [this] { txtIdade_Change(); }); });
    onSelected(optADominante, [this] { optADominante_Click(); });
    onSelected(optCQualidade, [this] { optCQualidade_Click(); });
    onClick(cmdDPndesb, [this] { cmdDPndesb_Click(); });
    onClick(cmdDPdesb, [this] { cmdDPdesb_Click(); });
    onClick(cmdOk, [this] { cmdOK_Click(); });
    onClick(cmdCancelar, [this] { cmdCancelar_Click(); });
}

// Runs on loading and does not stop the dialog from opening without options; cmdOK_Click asks for
// them again before the simulation may start.
void Form2::formLoad() {
    if (ctx_.state.gIcasca.isSet()) return;
    ctx_.boxes.exclamation(kMissingTitle, kMissingOptions);
    // Only made visible: a dialog the user already opened keeps its owner, a fresh one has none.
    if (Form1* options = ctx_.forms.find<Form1>()) options->show();
    else ctx_.forms.showWithoutOwner<Form1>();
}

// Each mode empties the other's entry, so a class or height left from before cannot be mistaken
// for the current one. The checked button of an exclusive group cannot simply be unchecked in Qt,
// hence clearSelection.
void Form2::optADominante_Click() {
    frmCQ->setEnabled(false);
    clearSelection({optMElev, optElev, optMedia, optBaixa, optMBaixa});
    txtADominante->setEnabled(true);
}

void Form2::optCQualidade_Click() {
    frmCQ->setEnabled(true);
    txtADominante->setEnabled(false);
    txtADominante->clear();
}

// Decides from the age alone which kind of stand may be entered. At 12 years both buttons open in
// either mode; at 8 both open in class mode and neither in height mode; at 20 only the thinned one
// opens. An empty or unreadable age closes both.
void Form2::txtIdade_Change() {
    const bool heightMode = optADominante->isChecked();
    if (heightMode) frmCQ->setEnabled(false);
    bool never = false;
    bool thinned = false;
    if (readsAsNumber(txtIdade->text())) {
        // Older than 15 only as thinned; in height mode not younger than 10 at all.
        const double age = toNumber(txtIdade->text());
        never = age <= 15 && (!heightMode || age >= 10);
        thinned = !heightMode || age >= 10;
    }
    cmdDPndesb->setEnabled(never);
    cmdDPdesb->setEnabled(thinned);
}

// Checks the age before the site, because both model functions need it. Each failed check shows
// one message and returns, so the user sees the first problem only.
void Form2::OPCOESFORM2(SharedValue& saG, SharedValue& htdcG, SharedValue& s) {
    if (!readsAsNumber(txtIdade->text())) {
        ctx_.boxes.critical(kMissingTitle, kMissingAge);
        return;
    }
    const double age = toNumber(txtIdade->text());
    if (age <= 0) {
        refuse(QStringLiteral("A idade do povoamento deve ser superior a zero."));
        return;
    }
    // The age must fit a 16-bit whole number: 40000 is refused here, before the model is called.
    if (!fitsWhole(age)) {
        refuse(QStringLiteral("A idade do povoamento não pode exceder 32767 anos."));
        return;
    }
    readSite(age, saG, htdcG, s);
}

// In both modes the model is asked before anything is stored, so a combination it cannot compute
// leaves all three values as they were.
void Form2::readSite(double age, SharedValue& saG, SharedValue& htdcG, SharedValue& s) {
    if (optCQualidade->isChecked()) {
        double si = 0;
        if (!classSiteIndex(si)) {
            saG = age;
            ctx_.boxes.critical(kMissingTitle, kMissingClass);
            return;
        }
        const std::optional<double> hdom = heightOfClass(age, si);
        if (!hdom) {
            refuse(QStringLiteral("Com esta idade o modelo não consegue calcular a altura dominante."));
            return;
        }
        saG = age;
        // The class indices are whole numbers, so the cast loses nothing: "Elevada" is stored as
        // 19. In height mode the computed index is stored with its fraction.
        s = SharedValue::whole(static_cast<long long>(si));
        htdcG = *hdom;
        return;
    }
    if (!readsAsNumber(txtADominante->text())) {
        saG = age;
        ctx_.boxes.critical(kMissingTitle, kMissingHeight);
        return;
    }
    const double hdom = toNumber(txtADominante->text());
    if (hdom <= 0) {
        refuse(QStringLiteral("A altura dominante deve ser superior a zero."));
        return;
    }
    // The reverse of the class branch: the height is kept as typed and the index is worked out
    // from it.
    const std::optional<double> si = siteIndexOf(age, hdom);
    if (!si) {
        refuse(
            QStringLiteral("Com esta idade e esta altura dominante o modelo não consegue calcular a classe de "
                           "qualidade."));
        return;
    }
    saG = age;
    htdcG = hdom;
    s = *si;
}

// Gives the fixed site index of the checked class, from 23 down to 7 in steps of 4. With no class
// checked it returns false and leaves si untouched, so the caller must not use si then.
bool Form2::classSiteIndex(double& si) const {
    const std::pair<QRadioButton*, double> classes[] = {
        {optMElev, 23}, {optElev, 19}, {optMedia, 15}, {optBaixa, 11}, {optMBaixa, 7}};
    for (const auto& [option, index] : classes) {
        if (!option->isChecked()) continue;
        si = index;
        return true;
    }
    return false;
}

void Form2::refuse(const QString& text) { ctx_.boxes.critical(kInvalidData, text); }

// The references handed over are the shared fields themselves, so reading the boxes writes the
// program's state at once. A stocking dialog opens only when age, height and site index are all
// set.
bool Form2::readStandSite() {
    SharedState& st = ctx_.state;
    OPCOESFORM2(st.gSa, st.gHtdc, st.gSI);
    return st.gSa.isSet() && st.gHtdc.isSet() && st.gSI.isSet();
}

void Form2::cmdDPndesb_Click() {
    if (readStandSite()) ctx_.forms.showWithOwner<Form3>();
}

void Form2::cmdDPdesb_Click() {
    if (readStandSite()) ctx_.forms.showWithOwner<Form4>();
}

// The stocking must have been accepted first: Form4::finish, for one, sets gNdesb when it takes a
// thinned stand.
void Form2::cmdOK_Click() {
    if (!ctx_.state.gNdesb.isSet()) {
        ctx_.boxes.exclamation(kMissingTitle, kMissingStand);
        return;
    }
    if (!ctx_.state.gIcasca.isSet()) {
        ctx_.boxes.exclamation(kMissingTitle, kMissingOptions);
        return;
    }
    ctx_.forms.showWithOwner<Form5>();
    Entrada* start = ctx_.forms.get<Entrada>();
    // The menu entry and the picture button both lead to Sim_Click, so both are closed while a
    // simulation is under way. This dialog is only hidden, which keeps its entries.
    start->cmdSimulacao->setEnabled(false);
    start->Sim->setEnabled(false);
    hide();
}

// Forgets the stand but not the model options: gIcasca is not in the list, so the options need not
// be chosen again. The dialog unloads itself last, and nothing after that touches its members.
void Form2::cmdCancelar_Click() {
    SharedState& st = ctx_.state;
    for (SharedValue* v :
         {&st.gSa, &st.gSI, &st.gHtdc, &st.gNdesb, &st.gTS, &st.gTP, &st.gBA, &st.gDapMin, &st.gA, &st.gB, &st.gC})
        *v = SharedValue::null();
    ctx_.forms.unload<Form3>();
    ctx_.forms.unload<Form4>();
    ctx_.forms.unload<Form2>();
}

}  // namespace talvek
