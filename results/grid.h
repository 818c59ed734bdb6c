// A table of text cells with the operations the stand tables and the summary use.
// It is plain data; GridView (grid_view.h) puts it on screen.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace talvek {

/// A column of a grid's design: its title and width.
struct GridColumn {
    const char* title;
    int twips;
};

class Grid {
public:
    struct Cell {
        QString text;
        bool centred = false;
        bool bold = false;
    };

    void setCols(int n);
    int cols() const { return cols_; }
    /// Rows are added or removed at the end; 1 keeps only the fixed title row.
    void setRows(int n);
    int rows() const { return static_cast<int>(cells_.size()); }

    void setRow(int r) { row_ = r; }
    void setCol(int c) { col_ = c; }

    /// Current cell.
    void setText(const QString& t) { cell(row_, col_).text = t; }
    void setCentred() { cell(row_, col_).centred = true; }
    void setBold() { cell(row_, col_).bold = true; }

    QString text(int r, int c) const;
    const Cell& at(int r, int c) const;

    void setColWidth(int c, int twips);
    int colWidth(int c) const;  ///< twips

    /// As many columns as given, each with its width and its title in row 0.
    void setHeader(std::span<const GridColumn> columns, bool centred);

    /// Adds a row at the end and makes it current.
    void appendRow();

private:
    Cell& cell(int r, int c);

    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    std::vector<std::vector<Cell>> cells_{std::vector<Cell>{}};
    std::vector<int> widths_;
};

}  // namespace talvek
