#include "simulation/summary_window.h"

namespace talvek {

Form10::Form10(AppContext& ctx) : FormBase(ctx) {
    cmdImprimir = new QPushButton(this);
    cmdImprimir->setObjectName("cmdImprimir");
    cmdVoltar = new QPushButton(this);
    cmdVoltar->setObjectName("cmdVoltar");
}

} // namespace talvek
