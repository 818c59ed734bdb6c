#include "simulation/tree_charts_window.h"

#include "simulation/chart_window_parts.h"
#include "simulation/class_charts.h"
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

void Form8::cmdVoltar_Click() {
    if (ctx_.forms.isLoaded<Form5>()) ctx_.forms.showWithOwner<Form5>();  // see formUnload
    close();
}

// The opener comes back only while it is still loaded: one that was closed meanwhile
// (a projection from the after-thinning window) would otherwise be loaded afresh from a
// stand that is no longer there.
void Form8::formUnload() {
    if (ctx_.forms.isLoaded<Form5>()) ctx_.forms.showWithOwner<Form5>();
}

} // namespace talvek
