/*
 * Makes the named controls that chart windows lay out; the button row is returned without a
 * parent, so the caller has to add it to a layout.
 */
#include "simulation/chart_window_parts.h"

namespace talvek {

ChartView* makeChartView(QWidget* parent, const char* name, QSize size) {
    auto* v = new ChartView(parent);
    v->setObjectName(name);
    v->setMinimumSize(size);
    return v;
}

QPushButton* makeBackButton(QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8("&Voltar à simulação"), parent);
    b->setObjectName("cmdVoltar");
    b->setDefault(true);
    return b;
}

QHBoxLayout* buttonRow(QPushButton* print, QPushButton* back) {
    auto* row = new QHBoxLayout;
    row->addWidget(print);
    row->addStretch();
    row->addWidget(back);
    return row;
}

}  // namespace talvek
