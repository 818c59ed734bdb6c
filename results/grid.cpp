/*
 * Keeps the table rectangular and its title row in place while rows and columns come and go, and
 * checks cell access against the current size.
 */
#include "results/grid.h"

#include <stdexcept>

namespace talvek {

void Grid::setCols(int n) {
    cols_ = n;
    for (auto& r : cells_) r.resize(n);
    widths_.resize(n, 960);
}

// Row 0 cannot be removed. A current row cut off by shrinking moves to the new last row, so that
// it still names an existing one.
void Grid::setRows(int n) {
    if (n < 1) n = 1;
    cells_.resize(n, std::vector<Cell>(cols_));
    if (row_ >= n) row_ = n - 1;
}

void Grid::setHeader(std::span<const GridColumn> columns, bool centred) {
    setCols(static_cast<int>(columns.size()));
    setRow(0);
    for (int c = 0; c < cols_; ++c) {
        setCol(c);
        setColWidth(c, columns[c].twips);
        setText(QString::fromUtf8(columns[c].title));
        if (centred) setCentred();
    }
}

void Grid::appendRow() {
    setRows(rows() + 1);
    row_ = rows() - 1;
}

// setRow and setCol accept any index, so a bad current cell first shows here, as an exception.
Grid::Cell& Grid::cell(int r, int c) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) throw std::out_of_range("grid cell outside the grid");
    return cells_[r][c];
}

const Grid::Cell& Grid::at(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) throw std::out_of_range("grid cell outside the grid");
    return cells_[r][c];
}

QString Grid::text(int r, int c) const { return at(r, c).text; }

void Grid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) throw std::out_of_range("grid column outside the grid");
    widths_[c] = twips;
}

int Grid::colWidth(int c) const { return widths_.at(c); }

}  // namespace talvek
