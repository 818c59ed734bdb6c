// The report file: the text blocks of the stand tables of one simulation, appended in turn.
// Windows-1252 bytes, every line ended by CR LF.
#pragma once

#include "results/grid.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace talvek {

/// What a block copies from its window, texts as shown.
struct ReportPanel {
    QString ano, idade, aDom, cQualidd, dMedio;  ///< panel labels
    QString a, b, c;                             ///< Weibull labels ("0.00")
    QString tGrelha;                             ///< the grid's caption
};

/// The stand's values on the initial-parameters line.
struct InitialParameters {
    double ts;      ///< trees/ha
    double ba;      ///< m2/ha
    double dapMin;  ///< cm
    double p95;     ///< cm, the typed percentile diameter
};

/// Items in print zones of 14 characters: blanks up to the next multiple of 14 before
/// each item after the first, at least one.
QString printZones(const QStringList& items);

QString weibullLine(const QString& a, const QString& b, const QString& c);
QString initialParametersLine(const InitialParameters& p);

/// The grid's lines: headings in 17 left-aligned characters, other cells right-aligned in 6
/// followed by 11 blanks, and 160 dashes before the Total row.
QStringList gridReportLines(const Grid& grid);

/// The block of a stand-table window; title is its frame caption.
QStringList standTableBlock(const QString& title, const ReportPanel& panel, const Grid& grid,
                            const std::optional<InitialParameters>& initial);
/// The block of the after-thinning window; thinning is its thinning label.
QStringList afterThinningBlock(const QString& thinning, const ReportPanel& panel, const Grid& grid);

/// Appends the lines to the file, creating it; throws ExplainedFailure when it cannot.
void appendReportLines(const QString& path, const QStringList& lines);
/// The file's lines without their ends; nullopt when it cannot be read.
std::optional<QStringList> readReportLines(const QString& path);

}  // namespace talvek
