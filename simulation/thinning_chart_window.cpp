/*
 * Compares the stand before and after a thinning, taking both tables and the panel texts from the
 * windows that already show them instead of computing them again.
 */
#include "simulation/thinning_chart_window.h"

#include "results/class_charts.h"
#include "simulation/after_thinning_window.h"
#include "simulation/chart_window_parts.h"
#include "simulation/stand_table_window.h"

#include <QVBoxLayout>

namespace talvek {

Form9::Form9(AppContext& ctx) : ChartWindow(ctx) {
    setObjectName("Form9");
    lblCDesbaste = addPanelLine(panel_, QString::fromUtf8("Características do desbaste:"), "lblCDesbaste");
    lblCDesbaste->setText(QStringLiteral("Tipo de Desbaste e intensidade"));
    MSChart1 = makeChartView(this, "MSChart1", QSize(560, 340));
    auto* charts = new QVBoxLayout;
    charts->addWidget(MSChart1);
    arrange(charts);
}

void Form9::formLoad() {
    const form7& opener = *ctx_.forms.get<form7>();
    copyPanel(opener);
    lblCDesbaste->setText(opener.lblDesbasteMS->text());
    // Form5 was put away, not unloaded, when the thinning was taken, so its Grelha still supplies
    // the table before thinning.
    MSChart1->showChart(thinningChart(ctx_.forms.get<Form5>()->Grelha, opener.Grelha));
}

void Form9::cmdVoltar_Click() { goBackTo<form7>(Reshow::WithoutOwner); }

void Form9::formUnload() { reshowOpener<form7>(Reshow::WithOwner); }

}  // namespace talvek
