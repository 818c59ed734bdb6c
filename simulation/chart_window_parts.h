// Controls the chart windows share: chart views, the print and back buttons.
#pragma once

#include "simulation/chart.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSize>

namespace talvek {

ChartView* makeChartView(QWidget* parent, const char* name, QSize size);
/// The picture button that prints the window.
QPushButton* makePrintButton(QWidget* parent);
/// "Voltar à simulação", the window's default button.
QPushButton* makeBackButton(QWidget* parent);
QHBoxLayout* buttonRow(QPushButton* print, QPushButton* back);

}  // namespace talvek
