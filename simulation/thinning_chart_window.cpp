#include "simulation/thinning_chart_window.h"

namespace talvek {

Form9::Form9(AppContext& ctx) : FormBase(ctx) {
    cmdImprimir = new QPushButton(this);
    cmdImprimir->setObjectName("cmdImprimir");
    cmdVoltar = new QPushButton(this);
    cmdVoltar->setObjectName("cmdVoltar");
}

} // namespace talvek
