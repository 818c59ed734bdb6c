/*
 * Draws a chart's category labels and axis title as items of its own under the plot area. Each
 * change of the plot area places them anew: the labels are turned if the widest does not fit, the
 * title goes below the deepest one, and the chart's bottom margin is adjusted to hold both. A new
 * margin moves the plot area, which starts another round until the margin no longer changes.
 */
#include "simulation/category_labels.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <cmath>

namespace talvek {

namespace {

constexpr double kTickRoom = 6;   ///< px between the plot area and the labels
constexpr double kTitleGap = 4;   ///< px between the labels and the title
constexpr double kSideGap = 6;    ///< px kept free between two level labels
constexpr int kBottomMargin = 8;  ///< px under the title
constexpr int kSmallestPointSize = 6;

double widest(const std::vector<QGraphicsSimpleTextItem*>& items, const QFont& f) {
    const QFontMetricsF fm(f);
    double w = 0;
    for (const auto* item : items) w = std::max(w, fm.horizontalAdvance(item->text()));
    return w;
}

}  // namespace

CategoryLabels::CategoryLabels(QChart* chart, const QStringList& labels, const QString& title, const Look& look)
    : QObject(chart), chart_(chart), title_(new QGraphicsSimpleTextItem(title, chart)), labelFont_(look.labelFont) {
    for (const QString& text : labels) {
        auto* item = new QGraphicsSimpleTextItem(text.trimmed(), chart);
        item->setBrush(look.labelBrush);
        labels_.push_back(item);
    }
    title_->setFont(look.titleFont);
    title_->setBrush(look.titleBrush);
    connect(chart, &QChart::plotAreaChanged, this, &CategoryLabels::place);
}

// A font sized in pixels has a pointSize of -1 and comes back unchanged.
QFont CategoryLabels::fittingFont(double categoryWidth) const {
    QFont f = labelFont_;
    while (f.pointSize() > kSmallestPointSize && QFontMetricsF(f).height() > categoryWidth)
        f.setPointSize(f.pointSize() - 1);
    return f;
}

double CategoryLabels::placeLabels(const QRectF& plot, double top) {
    if (labels_.empty()) return 0;
    const double width = plot.width() / static_cast<double>(labels_.size());
    // Measured in the original font, so labels can turn back when the chart widens. With 600 px
    // for 12 labels each has 50 px; a widest label of 46 px needs 52, so all turn.
    turned_ = widest(labels_, labelFont_) + kSideGap > width;
    const QFont f = turned_ ? fittingFont(width) : labelFont_;
    double depth = 0;
    for (size_t i = 0; i < labels_.size(); ++i) {
        QGraphicsSimpleTextItem* item = labels_[i];
        item->setFont(f);
        // Rotation is about the item's origin, so a turned label extends upwards from its
        // position.
        item->setRotation(turned_ ? -90 : 0);
        const QRectF r = item->boundingRect();
        const double centre = plot.left() + width * (static_cast<double>(i) + 0.5);
        // Turned labels read upwards and end just under the axis.
        if (turned_) item->setPos(centre - r.height() / 2, top + r.width());
        else item->setPos(centre - r.width() / 2, top);
        depth = std::max(depth, turned_ ? r.width() : r.height());
    }
    return depth;
}

// The chart lays the plot area out without our labels: its bottom margin makes room for them.
void CategoryLabels::reserveBelow(const QRectF& plot, double depth) {
    QMargins m = chart_->margins();
    // Leaving out the present margin keeps the result from growing with each round.
    const double axisDepth = chart_->size().height() - m.bottom() - plot.bottom();  // the axis's own ticks
    // With labels 40 deep, a title of 15 and an axis depth of 12: 6 + 40 + 4 + 15 - 12 = 53, and a
    // margin of 61.
    const double below = kTickRoom + depth + kTitleGap + title_->boundingRect().height() - axisDepth;
    const int wanted = std::max(0, static_cast<int>(std::ceil(below))) + kBottomMargin;
    if (wanted == m.bottom()) return;
    m.setBottom(wanted);
    chart_->setMargins(m);
}

void CategoryLabels::place(const QRectF& plot) {
    const double top = plot.bottom() + kTickRoom;
    const double depth = placeLabels(plot, top);
    const QRectF t = title_->boundingRect();
    title_->setPos(plot.center().x() - t.width() / 2, top + depth + kTitleGap);
    reserveBelow(plot, depth);
}

}  // namespace talvek
