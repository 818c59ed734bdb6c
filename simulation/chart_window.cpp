/*
 * Builds the controls common to the chart windows and prints the window's own image. The
 * constructor only creates them; a derived window supplies its charts through arrange, which puts
 * everything in place.
 */
#include "simulation/chart_window.h"

#include "shell/option_texts.h"
#include "shell/printing.h"
#include "simulation/chart_window_parts.h"
#include "simulation/close_on_deactivation.h"
#include "simulation/picture_button.h"

#include <QVBoxLayout>

namespace talvek {

ChartWindow::ChartWindow(AppContext& ctx) : FormBase(ctx), panel_(makeStandPanel(this)) {
    setWindowTitle(QString::fromUtf8("Características do povoamento"));
    txtIdade = panel_.txtIdade;
    txtADom = panel_.txtADom;
    txtCQualidd = panel_.txtCQualidd;
    txtDmedio = panel_.txtDmedio;
    txtAno = panel_.txtAno;
    cmdImprimir = makePrintButton(this);
    cmdVoltar = makeBackButton(this);
    onClick(cmdImprimir, [this] { cmdImprimir_Click(); });
    // The lambda runs on a click, after construction has finished, so the virtual call reaches the
    // derived window's cmdVoltar_Click.
    onClick(cmdVoltar, [this] { cmdVoltar_Click(); });
    closeWhenAnotherWindowActivates(this);
}

void ChartWindow::arrange(QLayout* charts) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_.box);
    layout->addLayout(charts);
    layout->addLayout(buttonRow(cmdImprimir, cmdVoltar));
}

QString ChartWindow::typedYear() { return ctx_.options.typedYear(); }

void ChartWindow::cmdImprimir_Click() {
    if (!ctx_.printer.choosePrinter(this)) return;
    ctx_.printer.printWindowImage(this);
}

}  // namespace talvek
