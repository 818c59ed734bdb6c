// Charts by diameter class, as plain data from the stand-table grids.
#pragma once

#include "results/chart_data.h"
#include "results/grid.h"

namespace talvek {

/// Trees per hectare of each class of the table (header and Total rows left out).
ChartData treesByClassChart(const Grid& standTable);

/// Small wood, timber and firewood volumes of each class.
ChartData volumesByClassChart(const Grid& standTable);

/// Trees before and after a thinning on one class axis. The axis starts at the smaller
/// first class and has as many positions as the longer table has classes, growing further
/// when a class of either table lies beyond that, so no class is left out.
ChartData thinningChart(const Grid& before, const Grid& after);

}  // namespace talvek
