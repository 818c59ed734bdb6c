// Stand tables and record rows for the results tests, as plain data.
#pragma once

#include "app/regional.h"
#include "model/shared_state.h"
#include "simulation/grid.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace talvek::testing {

/// A grid whose rows are the given texts (row 0 the header).
inline Grid gridOf(const std::vector<QStringList>& rows) {
    Grid g;
    int cols = 0;
    for (const QStringList& r : rows) cols = std::max(cols, static_cast<int>(r.size()));
    g.setCols(cols);
    g.setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setText(rows[r][c]);
        }
    return g;
}

struct ClassRow {
    int centre;
    QString trees;
    QString smallWood = "0.00", timber = "0.00", firewood = "0.00";
};

/// A stand table as the stand-table windows show it: header, classes, Total row.
inline Grid standTable(const std::vector<ClassRow>& classes) {
    std::vector<QStringList> rows{{"ClasseDAP", "NArv/ha", "ABasal(m2/ha)", "Altura(m)", "V.Total(m3/ha)",
                                   "V.Rolaria(m3/ha)", "V.Madeira(m3/ha)", "V.Lenha(m3/ha)"}};
    for (const ClassRow& c : classes)
        rows.push_back({formatGeneral(c.centre), c.trees, "1.0", "10.0", "5.00", c.smallWood, c.timber, c.firewood});
    rows.push_back({"Total", "999", "9.9", "9.9", "99.99", "9.99", "9.99", "9.99"});
    return gridOf(rows);
}

/// Classes of 5 cm from first to last, each with the given trees text.
inline Grid standTableFromTo(int first, int last, const QString& trees = "100") {
    std::vector<ClassRow> classes;
    for (int c = first; c <= last; c += 5) classes.push_back({c, trees});
    return standTable(classes);
}

/// Writes record row `row`: year, age, code and the seven totals texts.
inline void recordRow(SharedState& s, int row, SharedValue year, SharedValue age, const char* code,
                      const QString& totalVolume = "100.00") {
    auto& r = s.gTotais[row];
    r[0] = year;
    r[1] = age;
    r[2] = code;
    const QStringList totals{"800", "20.5", "14.2", totalVolume, "80.10", "60.20", "15.30"};
    for (int c = 0; c < totals.size(); ++c) r[3 + c] = totals[c].toStdString();
    s.gNTotais = row;
}

} // namespace talvek::testing
