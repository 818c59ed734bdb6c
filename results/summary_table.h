// The summary of a simulation as plain data: the grid of the record table, the volume
// label and the chart of volume by age built from the grid's texts.
#pragma once

#include "model/shared_state.h"
#include "results/chart_data.h"
#include "results/grid.h"

#include <QString>

namespace talvek {

/// "Volumes sem casca, corte a <stump text> m:" (with bark for any gIcasca but 0).
QString volumeBasisLabel(const SharedValue& gIcasca, const QString& stumpHeightText);

/// The header row and one row per record, up to the first record whose year is empty.
Grid summaryGrid(const SharedState& state);

/// Total volume before and after the thinning at each age and the volume removed.
ChartData volumeByAgeChart(const Grid& summary);

}  // namespace talvek
