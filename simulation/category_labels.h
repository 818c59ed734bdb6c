// The labels and title of a chart's category axis, drawn under the plot area by the chart
// itself: each label stays whole within its category's width, turned upright and, with many
// categories, in a smaller font, where the axis's own labels would be cut to "...".
#pragma once

#include <QBrush>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QStringList>

#include <vector>

class QChart;
class QGraphicsSimpleTextItem;

namespace talvek {

class CategoryLabels : public QObject {
public:
    struct Look {
        QFont labelFont, titleFont;
        QBrush labelBrush, titleBrush;
    };
    /// Owned by the chart; follows its plot area.
    CategoryLabels(QChart* chart, const QStringList& labels, const QString& title, const Look& look);

    const std::vector<QGraphicsSimpleTextItem*>& labels() const { return labels_; }
    bool turned() const { return turned_; }

private:
    void place(const QRectF& plotArea);
    /// The label font, smaller until one line's height fits a category's width, down to a floor.
    QFont fittingFont(double categoryWidth) const;
    double placeLabels(const QRectF& plotArea, double top);  ///< returns the labels' depth, px
    void reserveBelow(const QRectF& plotArea, double depth);

    QChart* chart_;
    std::vector<QGraphicsSimpleTextItem*> labels_;
    QGraphicsSimpleTextItem* title_;
    QFont labelFont_;
    bool turned_ = false;
};

}  // namespace talvek
