#include "simulation/grid_view.h"

#include "shell/twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace talvek {

GridView::GridView(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);  // reachable by keyboard, scrolls with the arrows
    setTabKeyNavigation(false);       // Tab goes on to the buttons, as in every other window
    // The design widths are narrow: a compact font of Arial's metrics keeps most titles whole.
    QFont compact(QStringLiteral("Arial"), 8);
    setFont(compact);
    horizontalHeader()->setFont(compact);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(compact).height() + 6);
}

// The design widths, widened only where a text would otherwise be cut.
void GridView::fitColumnsToTheirTexts() {
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::max({columnWidth(c), sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)}));
    setCurrentCell(-1, -1);
    int total = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c) total += columnWidth(c);
    setMinimumWidth(total);
}

void GridView::showGrid(const Grid& grid) {
    clear();
    setColumnCount(grid.cols());
    setRowCount(grid.rows() - 1);
    QStringList titles;
    for (int c = 0; c < grid.cols(); ++c) {
        titles << grid.text(0, c);
        setColumnWidth(c, twipsToPixels(grid.colWidth(c)));
    }
    setHorizontalHeaderLabels(titles);
    for (int c = 0; c < grid.cols(); ++c) horizontalHeaderItem(c)->setToolTip(titles[c]);  // narrow columns crop it
    for (int r = 1; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const Grid::Cell& cell = grid.at(r, c);
            auto* item = new QTableWidgetItem(cell.text);
            if (cell.centred) item->setTextAlignment(Qt::AlignCenter);
            if (cell.bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            setItem(r - 1, c, item);
        }
    }
    fitColumnsToTheirTexts();
}

}  // namespace talvek
