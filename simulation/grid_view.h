// The grid control: shows a Grid on screen.
#pragma once

#include "results/grid.h"

#include <QTableWidget>

namespace talvek {

/// Shows a Grid: row 0 as the header, column widths converted from twips.
class GridView : public QTableWidget {
public:
    explicit GridView(QWidget* parent = nullptr);
    void showGrid(const Grid& grid);

private:
    void fitColumnsToTheirTexts();
};

}  // namespace talvek
