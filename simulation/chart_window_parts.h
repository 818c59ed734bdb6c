// Controls the chart windows share: chart views, the back button and the button row.
#pragma once

#include "simulation/chart.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSize>

namespace talvek {

ChartView* makeChartView(QWidget* parent, const char* name, QSize size);
/// "Voltar à simulação", the window's default button.
QPushButton* makeBackButton(QWidget* parent);
QHBoxLayout* buttonRow(QPushButton* print, QPushButton* back);

}  // namespace talvek
