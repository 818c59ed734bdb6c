/*
 * Builds a bar chart from a data description and shows it in a view that can also hand out its
 * picture. Each call of showChart makes a whole new chart, with series, two axes, labels and
 * legend, and then swaps it for the old one. Because the category labels are placed by reacting to
 * the layout, the layout is settled after a swap, after a resize and before a picture is taken.
 */
#include "simulation/chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QGraphicsLayout>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace talvek {

namespace {

// Distinct, print-friendly colours: wood greens and browns.
constexpr std::array<QRgb, 4> kSeriesColours{0x2e7d32, 0xc68a3a, 0x5d8aa8, 0x8d6e63};

// A size of 0 or less means keep the font's own size.
QFont sized(QFont f, int pointSize) {
    if (pointSize > 0) f.setPointSize(pointSize);
    return f;
}

QFont titleFont(const QFont& base) {
    QFont f = sized(base, 9);
    f.setBold(true);
    return f;
}

// Missing values are skipped, and the result is 0 when there are none or all are negative.
double largestValue(const ChartData& d) {
    double top = 0;
    for (const ChartSeries& s : d.series)
        for (const auto& v : s.values)
            if (v) top = std::max(top, *v);
    return top;
}

QBarSeries* barsOf(const ChartData& d) {
    auto* bars = new QBarSeries;
    for (size_t i = 0; i < d.series.size(); ++i) {
        const ChartSeries& s = d.series[i];
        auto* set = new QBarSet(s.label);
        // The colours repeat after four: the fifth series has the first one's colour again.
        set->setColor(QColor(kSeriesColours[i % kSeriesColours.size()]));
        set->setBorderColor(QColor(kSeriesColours[i % kSeriesColours.size()]).darker(130));
        for (int r = 0; r < d.rows(); ++r) {
            // A missing value, or a series shorter than the rows, gives a bar of 0, so later bars
            // stay under their own category.
            const bool has = r < static_cast<int>(s.values.size()) && s.values[r];
            *set << (has ? *s.values[r] : 0.0);
        }
        bars->append(set);
    }
    return bars;
}

// The axis keeps its grid and ticks; the chart draws the labels and the title, so that no
// label is cut short when the categories are many or wide.
CategoryLabels* drawnLabels(QChart* chart, QBarCategoryAxis* axis, const ChartData& d) {
    // Copies the fonts and brushes, so the axis must be fully styled before this call.
    const CategoryLabels::Look look{axis->labelsFont(), axis->titleFont(), axis->labelsBrush(), axis->titleBrush()};
    axis->setLabelsVisible(false);
    axis->setTitleVisible(false);
    return new CategoryLabels(chart, d.categories, d.categoryAxisTitle, look);
}

void placeLegend(QChart* chart, const ChartData& d) {
    QLegend* legend = chart->legend();
    legend->setVisible(d.legendVisible);
    legend->setAlignment(d.legendAtTop ? Qt::AlignTop : Qt::AlignBottom);
    legend->setFont(sized(legend->font(), d.legendPointSize));
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);  // the chart's picture is printed: no widget frame around it
}

// Keeps a copy of the data, so the caller's object need not outlive the call.
void ChartView::showChart(const ChartData& data) {
    data_ = data;
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(10, 8, 14, 8));
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);  // the chart's white fills the whole view

    QBarSeries* bars = barsOf(data);
    chart->addSeries(bars);

    auto* classes = new QBarCategoryAxis;
    classes->append(data.categories);
    classes->setTitleText(data.categoryAxisTitle);
    classes->setTitleFont(titleFont(classes->titleFont()));
    classes->setLabelsFont(sized(classes->labelsFont(), data.categoryAxisLabelPointSize));
    chart->addAxis(classes, Qt::AlignBottom);
    bars->attachAxis(classes);
    // The labels belong to the new chart; the pointer is replaced before the old chart, and its
    // labels with it, is deleted.
    labels_ = drawnLabels(chart, classes, data);

    auto* values = new QValueAxis;
    // The floor of 1 gives an axis with some height even when every value is 0 or missing.
    values->setRange(0, std::max(1.0, largestValue(data)));
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%g"));
    values->setTitleText(data.valueAxisTitle);
    values->setTitleFont(titleFont(values->titleFont()));
    values->setLabelsFont(sized(values->labelsFont(), data.valueAxisLabelPointSize));
    chart->addAxis(values, Qt::AlignLeft);
    bars->attachAxis(values);

    placeLegend(chart, data);
    // setChart hands the previous chart back to the caller, so it is deleted here, once the view
    // no longer uses it.
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    settleLayout();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    settleLayout();
}

// Placing the labels can widen the chart's bottom margin once, which asks for one more layout.
void ChartView::settleLayout() {
    // The limit of three ends the loop even if a pass leaves the layout invalid again.
    if (QGraphicsLayout* l = chart() ? chart()->layout() : nullptr)
        for (int i = 0; i < 3 && !l->isActivated(); ++i) l->activate();
}

QImage ChartView::picture() {
    // Without this, a picture taken before the pending layout ran could show labels out of place.
    settleLayout();
    return grab().toImage();
}

}  // namespace talvek
