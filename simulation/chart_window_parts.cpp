/*
 * Makes the charts and buttons of the chart windows, each with an object name, and lays the
 * buttons out in a row.
 */
#include "simulation/chart_window_parts.h"

#include "shell/print_picture.h"

namespace talvek {

ChartView* makeChartView(QWidget* parent, const char* name, QSize size) {
    auto* v = new ChartView(parent);
    v->setObjectName(name);
    v->setMinimumSize(size);
    return v;
}

QPushButton* makePrintButton(QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName("cmdImprimir");
    b->setIcon(printerPicture());
    b->setIconSize(QSize(24, 24));
    b->setToolTip(QStringLiteral("Imprimir"));
    // The button shows only a picture, so this gives screen readers a name.
    b->setAccessibleName(QStringLiteral("Imprimir"));
    return b;
}

QPushButton* makeBackButton(QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8("&Voltar à simulação"), parent);
    b->setObjectName("cmdVoltar");
    b->setDefault(true);
    return b;
}

QHBoxLayout* buttonRow(QPushButton* print, QPushButton* back) {
    // Made without a parent: the layout it is added to takes ownership.
    auto* row = new QHBoxLayout;
    row->addWidget(print);
    // The stretch keeps the buttons at opposite ends.
    row->addStretch();
    row->addWidget(back);
    return row;
}

}  // namespace talvek
