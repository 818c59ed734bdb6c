// Charts of the current stand table: trees and assortment volumes by diameter class.
#pragma once

#include "simulation/chart_window.h"

namespace talvek {

class Form8 : public ChartWindow {
    Q_OBJECT
public:
    explicit Form8(AppContext& ctx);

    void formLoad() override;
    void cmdVoltar_Click() override;

    ChartView* MSChart1 = nullptr;  ///< trees per class
    ChartView* MSChart2 = nullptr;  ///< volumes per class

protected:
    void formUnload() override;
};

}  // namespace talvek
