// The widget that draws a ChartData with Qt Charts as bars.
#pragma once

#include "results/chart_data.h"
#include "simulation/category_labels.h"

#include <QChartView>
#include <QImage>
#include <QPointer>

namespace talvek {

/// Draws a ChartData as grouped bars with a category axis below and a value axis left.
class ChartView : public QChartView {
public:
    explicit ChartView(QWidget* parent = nullptr);
    void showChart(const ChartData& data);
    const ChartData& data() const { return data_; }
    /// The chart's picture as it is on screen.
    QImage picture();
    const CategoryLabels* categoryLabels() const { return labels_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Lays the chart out now rather than on the next turn of the event loop, so a picture
    /// taken at once shows the labels in their place.
    void settleLayout();

    ChartData data_;
    QPointer<CategoryLabels> labels_;  ///< owned by the chart
};

}  // namespace talvek
