/*
 * Lays out the window that stand tables share: panel, Weibull line, table title, table and button
 * row. The constructor makes all but the buttons; a derived window creates its own two and passes
 * them to addButtons, and until then cmdProjectar, cmdTerminar and cmdImprimir are not there to
 * use. Data enters through showTable, which fills the labels and the table from one StandTable,
 * and reportPanel reads the texts back from those labels.
 */
#include "simulation/stand_table_form.h"

#include "shell/option_texts.h"
#include "shell/tab_order.h"
#include "simulation/picture_button.h"
#include "simulation/print_report.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QVBoxLayout>

namespace talvek {

StandTableForm::StandTableForm(AppContext& ctx, const QString& title, const QString& frameCaption) : FormBase(ctx) {
    setWindowTitle(title);
    layout_ = new QVBoxLayout(this);
    panel_ = makeStandPanel(this, frameCaption);
    Frame1 = panel_.box;
    // These copies of the panel's pointers let the window act as the opener in
    // StandPanel::copyFrom, which looks the labels up by these names.
    txtIdade = panel_.txtIdade;
    txtADom = panel_.txtADom;
    txtCQualidd = panel_.txtCQualidd;
    txtDmedio = panel_.txtDmedio;
    txtAno = panel_.txtAno;
    addWeibull();
    layout_->addWidget(Frame1);
    lblTGrelha = new QLabel(this);
    lblTGrelha->setObjectName(QStringLiteral("lblTGrelha"));
    layout_->addWidget(lblTGrelha);
    GrelhaView = new GridView(this);
    GrelhaView->setObjectName(QStringLiteral("Grelha"));
    GrelhaView->setAccessibleName(QStringLiteral("Tabela do povoamento"));
    // The stretch of 1 gives the table the spare height when the window grows.
    layout_->addWidget(GrelhaView, 1);
    resize(900, 580);
}

void StandTableForm::addWeibull() {
    QGridLayout* grid = panel_.grid();
    // The panel's values end at row 2, so this line takes row 3 and a line added by a derived
    // window comes below it.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Parâmetros de Weibull:"), Frame1), row, 0);
    auto* line = new QHBoxLayout;
    const auto add = [&](const QString& caption, const char* name) {
        line->addWidget(new QLabel(caption, Frame1));
        QLabel* v = panelValueLabel(Frame1, name, caption);
        line->addWidget(v);
        return v;
    };
    txtA = add(QStringLiteral("A ="), "txtA");
    txtB = add(QStringLiteral("B = "), "txtB");
    txtC = add(QStringLiteral("C = "), "txtC");
    line->addStretch();
    // The three pairs share one nested row across columns 1 to 3, so they do not have to line up
    // with the panel's columns.
    grid->addLayout(line, row, 1, 1, 3);
}

QPushButton* StandTableForm::commandButton(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    return b;
}

QPushButton* StandTableForm::chartButton(const char* name, const QString& caption) {
    // Shown where the desktop's icon theme has no icon of the requested name.
    const QIcon fallback = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    return pictureButton(this, name, QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), fallback), caption);
}

void StandTableForm::addButtons(const QString& projectCaption, QPushButton* other, QPushButton* chart) {
    cmdProjectar = commandButton("cmdProjectar", projectCaption);
    cmdTerminar = commandButton("cmdTerminar", QStringLiteral("&Terminar Simulação"));
    cmdImprimir = makePrintButton(this, QStringLiteral("&Imprimir a simulação"));
    onClick(cmdImprimir, [this] { cmdImprimir_Click(); });
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdProjectar, other, cmdTerminar}) row->addWidget(b);
    // The stretch pushes the two picture buttons to the right edge, away from the text buttons.
    row->addStretch();
    row->addWidget(cmdImprimir);
    row->addWidget(chart);
    layout_->addLayout(row);
    // Tab follows the row from left to right, whatever order the buttons were made in.
    chainTabOrder({cmdProjectar, other, cmdTerminar, cmdImprimir, chart});
}

void StandTableForm::cmdImprimir_Click() { PrintReport(ctx_, this); }

void StandTableForm::showTable(const StandTable& t) {
    txtIdade->setText(t.txtIdade);
    txtADom->setText(t.txtADom);
    txtAno->setText(t.txtAno);
    txtCQualidd->setText(t.txtCQualidd);
    txtDmedio->setText(t.txtDmedio);
    txtA->setText(t.txtA);
    txtB->setText(t.txtB);
    txtC->setText(t.txtC);
    lblTGrelha->setText(t.lblTGrelha);
    // The grid is kept beside the view because form7 builds its report block and its record from
    // Grelha, not from the widget.
    Grelha = t.grid;
    GrelhaView->showGrid(Grelha);
}

ReportPanel StandTableForm::reportPanel() const {
    // The texts are matched to ReportPanel by position alone, so a change of order here would put
    // a value in another one's place.
    return {txtAno->text(), txtIdade->text(), txtADom->text(), txtCQualidd->text(), txtDmedio->text(),
            txtA->text(),   txtB->text(),     txtC->text(),    lblTGrelha->text()};
}

QString StandTableForm::typedStumpHeight() { return ctx_.options.typedStumpHeight(); }

}  // namespace talvek
