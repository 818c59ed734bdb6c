// Stand tables and record rows for the results tests, as plain data.
#pragma once

#include "model/shared_state.h"
#include "model/site.h"
#include "model/stand_completion.h"
#include "model/thinning.h"
#include "results/grid.h"
#include "shell/regional.h"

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

/// Options, a never-thinned stand of 20 years completed by the model, and a pending
/// mechanical thinning of 30 %: enough for the stand-table windows to load.
inline void simulatedStand(SharedState& s) {
    s.gIcasca = SharedValue::whole(1);
    s.gDmin = 20.0;
    s.gDdesp = 7.0;
    s.gCmin = 2.3;
    s.gAltcorte = 0.15;
    s.gAno = "2010";
    s.gNdesb = SharedValue::whole(1);
    s.gSa = 20.0;
    s.gHtdc = 12.0;
    s.gSI = SF(20, 12);
    s.gTS = 1200.0;
    s.gTP = SharedValue::null();
    s.gBA = SharedValue::null();
    USTAND(s.gSa, s.gSI, s.gHtdc, s.gTS, s.gTP, s.gBA, s.gDapMin, s.gA, s.gB, s.gC);
    double bar = 0, ar = 0, br = 0, cr = 0, tsr = 0;
    ROW(s.gA.toNumber(), s.gB.toNumber(), s.gC.toNumber(), s.gTS.toNumber(), s.gBA.toNumber(), 0.3, bar, ar, br, cr,
        tsr);
    s.gBAr = bar;
    s.gAr = ar;
    s.gBr = br;
    s.gCr = cr;
    s.gTSr = tsr;
    s.gFichSim = "Simulacao1.temp";
    s.gNTotais = -1;
}

}  // namespace talvek::testing
