#include "app/options_dialog.h"

#include "app/controls.h"
#include "app/start_window.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/number_box.h"
#include "shell/regional.h"
#include "shell/tab_order.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace talvek {

Form1::Form1(AppContext& ctx) : FormBase(ctx) {
    setWindowTitle(QStringLiteral("Opções do Modelo"));
    auto* top = new QHBoxLayout;
    top->addWidget(buildVolumes(), 1);
    top->addWidget(buildYear());
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOk);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buildLimits());
    all->addLayout(bottom);

    chainTabOrder({optVcc, optVsc, txtDmin, txtCmin, txtAltcorte, txtDdesp, cmdOk, txtAno});
    onClick(cmdOk, [this] { cmdOK_Click(); });
    makeFixedDialog(this);
    centreOnFirstShow(this, true);
}

QGroupBox* Form1::buildVolumes() {
    auto* box = new QGroupBox(QStringLiteral("Volumes"), this);
    box->setObjectName("frmVolumes");
    optVcc = new QRadioButton(QStringLiteral("Volumes com &casca"), box);
    optVcc->setObjectName("optVcc");
    optVcc->setChecked(true);
    optVsc = new QRadioButton(QStringLiteral("Volumes &sem casca"), box);
    optVsc->setObjectName("optVsc");
    auto* l = new QVBoxLayout(box);
    l->addWidget(optVcc);
    l->addWidget(optVsc);
    return box;
}

QGroupBox* Form1::buildYear() {
    // The frame's caption is the year box's label; its access key moves into the box.
    auto* box = new QGroupBox(QStringLiteral("&Ano corrente"), this);
    box->setObjectName("frmAno");
    txtAno = numberBox(box, "txtAno");
    txtAno->setAccessibleName(QStringLiteral("Ano corrente"));
    txtAno->setMaximumWidth(90);
    auto* l = new QVBoxLayout(box);
    l->addWidget(txtAno);
    l->addStretch();
    return box;
}

QGroupBox* Form1::buildLimits() {
    auto* box = new QGroupBox(QStringLiteral("Dimensões das classes de aproveitamento"), this);
    box->setObjectName("frmDimensoes");
    auto* grid = new QGridLayout(box);
    txtDmin = labelledBox(box, grid, "txtDmin", QStringLiteral("&Diâmetro mínimo para madeira (cm)"), "20.0");
    txtCmin = labelledBox(box, grid, "txtCmin", QStringLiteral("Co&mprimento mínimo do toro para madeira (m)"), "2.30");
    txtAltcorte = labelledBox(box, grid, "txtAltcorte", QStringLiteral("Altura do cor&te (m)"), "0.15");
    txtDdesp = labelledBox(box, grid, "txtDdesp", QStringLiteral("Diâmetro de des&ponta (cm)"), "7");
    return box;
}

void Form1::formLoad() { txtAno->setText(formatFixed(QDate::currentDate().year(), 0)); }

void Form1::cmdOK_Click() {
    Entrada* start = ctx_.forms.get<Entrada>();
    if (start->optionsFixed()) {
        hide();
        return;
    }
    ctx_.state.gIcasca = SharedValue::whole(optVcc->isChecked() ? 1 : 0);
    if (!storeYear() || !storeLimits()) return;
    start->cmdSimulacao->setEnabled(true);
    start->Sim->setEnabled(true);
    hide();
}

namespace {

constexpr double kLatestYear = 9999;
constexpr double kLargestLimit = 1000;  ///< cm or m

/// The typed limit, when its text converts and stays within what a tree can reach (no tree is
/// 1000 cm thick or 1000 m tall; beyond that the taper's powers overflow).
std::optional<double> typedLimit(const QLineEdit* box) {
    if (!readsAsNumber(box->text())) return std::nullopt;
    const double x = toNumber(box->text());
    if (x > kLargestLimit) return std::nullopt;
    return x;
}

/// What a limit holds after OK: the typed value above 0, else the earlier one, where a value
/// never assigned counts as 0 and a cleared one (after a new simulation) leaves none.
std::optional<double> limitAfterOk(double typed, const SharedValue& before) {
    if (typed > 0) return typed;
    if (before.isNull()) return std::nullopt;
    return before.toNumber();
}

}  // namespace

bool Form1::storeYear() {
    const QString year = txtAno->text();
    // A calendar year has at most four digits; larger ones overflow the summary's whole numbers.
    if (!readsAsNumber(year) || toNumber(year) <= 0 || toNumber(year) > kLatestYear) {
        ctx_.boxes.exclamation(kInvalidData, QStringLiteral("Data Inválida"));
        return false;
    }
    ctx_.state.gAno = year.toStdString();
    return true;
}

bool Form1::storeLimits() {
    if (limitsRefused()) return false;
    SharedState& s = ctx_.state;
    const std::pair<QLineEdit*, SharedValue*> limits[] = {
        {txtDmin, &s.gDmin}, {txtCmin, &s.gCmin}, {txtAltcorte, &s.gAltcorte}, {txtDdesp, &s.gDdesp}};
    for (const auto& [box, value] : limits) {
        const std::optional<double> x = typedLimit(box);
        if (!x) {
            ctx_.boxes.exclamation(kInvalidData, kInvalidData);
            return false;
        }
        // A limit of 0 or less is passed over in silence: the earlier value stays.
        if (*x > 0) *value = *x;
    }
    return true;
}

/// Limits the volumes cannot use, refused before any is stored: a top or stump left cleared,
/// or a small-wood top not below the timber top (its volume would come out negative).
bool Form1::limitsRefused() {
    const std::optional<double> dmin = typedLimit(txtDmin), stump = typedLimit(txtAltcorte),
                                ddesp = typedLimit(txtDdesp);
    if (!dmin || !typedLimit(txtCmin) || !stump || !ddesp) return false;  // reported in order by storeLimits
    const SharedState& s = ctx_.state;
    const std::optional<double> timberTop = limitAfterOk(*dmin, s.gDmin);
    const std::optional<double> smallTop = limitAfterOk(*ddesp, s.gDdesp);
    QString why;
    if (!timberTop) why = QStringLiteral("O diâmetro mínimo para madeira deve ser superior a zero.");
    else if (!limitAfterOk(*stump, s.gAltcorte)) why = QStringLiteral("A altura do corte deve ser superior a zero.");
    else if (!smallTop) why = QStringLiteral("O diâmetro de desponta deve ser superior a zero.");
    else if (*smallTop > *timberTop)
        why = QStringLiteral("O diâmetro de desponta deve ser inferior ao diâmetro mínimo para madeira.");
    if (why.isEmpty()) return false;
    ctx_.boxes.critical(kInvalidData, why);
    return true;
}

}  // namespace talvek
