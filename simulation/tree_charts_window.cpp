#include "simulation/tree_charts_window.h"

namespace talvek {

Form8::Form8(AppContext& ctx) : FormBase(ctx) {
    cmdImprimir = new QPushButton(this);
    cmdImprimir->setObjectName("cmdImprimir");
    cmdVoltar = new QPushButton(this);
    cmdVoltar->setObjectName("cmdVoltar");
}

} // namespace talvek
