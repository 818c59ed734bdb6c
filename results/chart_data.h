// A chart as plain data: labelled rows, series columns and the named settings.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvek {

struct ChartSeries {
    QString label;
    std::vector<std::optional<double>> values;  ///< one per category; nullopt leaves a gap
};

/// Horizontal alignment of the legend text, by the chart settings' numbering.
enum class LegendTextAlignment { Left = 0, Right = 1, Centre = 2 };

struct ChartData {
    QStringList categories;  ///< the row labels, in order
    std::vector<ChartSeries> series;

    QString categoryAxisTitle;
    QString valueAxisTitle;
    int categoryAxisLabelPointSize = 8;
    int valueAxisLabelPointSize = 8;
    /// Kept for the settings' sake; flat bar charts have no depth axis to apply it to.
    int depthAxisLabelPointSize = 0;

    bool legendVisible = false;
    bool legendAtTop = true;
    /// Kept with the settings; Qt Charts lays out legend entries itself and has no text alignment.
    LegendTextAlignment legendTextAlignment = LegendTextAlignment::Centre;
    int legendPointSize = 8;

    int rows() const { return static_cast<int>(categories.size()); }
    /// Room for `n` rows, before they are appended.
    void reserveRows(int n);
    /// Appends a row: its label and one value per series (missing series stay gaps).
    void appendRow(const QString& label, const std::vector<std::optional<double>>& values);
};

}  // namespace talvek
