// Trees per diameter class before and after the pending thinning.
#pragma once

#include "simulation/chart_window.h"

namespace talvek {

class Form9 : public ChartWindow {
    Q_OBJECT
public:
    explicit Form9(AppContext& ctx);

    void formLoad() override;
    void cmdVoltar_Click() override;

    QLabel* lblCDesbaste = nullptr;
    ChartView* MSChart1 = nullptr;

protected:
    void formUnload() override;
};

}  // namespace talvek
