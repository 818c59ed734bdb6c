/*
 * Appends chart rows so that each series keeps one value or gap per category.
 */
#include "results/chart_data.h"

namespace talvek {

void ChartData::reserveRows(int n) {
    categories.reserve(n);
    for (ChartSeries& s : series) s.values.reserve(n);
}

void ChartData::appendRow(const QString& label, const std::vector<std::optional<double>>& values) {
    categories << label;
    for (size_t i = 0; i < series.size(); ++i) {
        // Pads a series that lags behind with gaps, keeping its new value under this label.
        series[i].values.resize(categories.size() - 1);
        series[i].values.push_back(i < values.size() ? values[i] : std::nullopt);
    }
}

}  // namespace talvek
