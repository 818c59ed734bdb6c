/*
 * Shows the opener's table as two charts side by side. Both are drawn at load from Form5's Grelha,
 * with its panel texts copied beside them, so they agree with the table on show and nothing is
 * computed again from the model.
 */
#include "simulation/tree_charts_window.h"

#include "results/class_charts.h"
#include "simulation/chart_window_parts.h"
#include "simulation/stand_table_window.h"

#include <QHBoxLayout>

namespace talvek {

Form8::Form8(AppContext& ctx) : ChartWindow(ctx) {
    setObjectName("Form8");
    MSChart1 = makeChartView(this, "MSChart1", QSize(440, 330));
    MSChart2 = makeChartView(this, "MSChart2", QSize(440, 330));
    auto* charts = new QHBoxLayout;
    charts->addWidget(MSChart1);
    charts->addWidget(MSChart2);
    arrange(charts);
}

void Form8::formLoad() {
    const Form5& opener = *ctx_.forms.get<Form5>();
    copyPanel(opener);
    MSChart1->showChart(treesByClassChart(opener.Grelha));
    MSChart2->showChart(volumesByClassChart(opener.Grelha));
}

void Form8::cmdVoltar_Click() { goBackTo<Form5>(Reshow::WithOwner); }

void Form8::formUnload() { reshowOpener<Form5>(Reshow::WithOwner); }

}  // namespace talvek
