/*
 * Builds the text blocks of the report and moves them to and from disk. A block is a list of lines
 * without line ends, made of a heading, the panel values, the Weibull line and the grid in
 * fixed-width columns. appendReportLines encodes such a list as Windows-1252 and adds the line
 * ends, and readReportLines undoes both.
 */
#include "results/report_file.h"

#include "model/shared_state.h"
#include "results/windows1252.h"
#include "shell/regional.h"
#include "shell/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvek {

namespace {

constexpr int kZone = 14;       ///< characters of a print zone
constexpr int kCellWidth = 17;  ///< characters of a grid cell
constexpr int kValueWidth = 6;  ///< characters a value is right-aligned in
constexpr int kRuleWidth = 160;

QString rule(char ch) { return QString(kRuleWidth, QLatin1Char(ch)); }

QString reformatted(const QString& label) { return formatFixed(toNumber(label), 2); }

QString gridLine(const Grid& grid, int r) {
    QString line;
    for (int c = 0; c < grid.cols(); ++c) {
        const QString t = grid.text(r, c);
        // Justifying pads but does not cut: a value of seven characters takes 18 places instead of
        // 17 and moves the rest of its line one to the right.
        if (r == 0) line += t.leftJustified(kCellWidth, QLatin1Char(' '));
        else
            line +=
                t.rightJustified(kValueWidth, QLatin1Char(' ')) + QString(kCellWidth - kValueWidth, QLatin1Char(' '));
    }
    return line;
}

QStringList blockHead(const QString& title) { return {QString(), rule('*'), QString(), title, QString()}; }

}  // namespace

QString printZones(const QStringList& items) {
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A line of 30 characters gets 14 - 30 % 14 = 12 blanks and the item starts at 42. One
        // that ends exactly on a zone, say at 28, gets 14 blanks, so items never touch.
        if (i > 0) line += QString(kZone - line.size() % kZone, QLatin1Char(' '));
        line += items[i];
    }
    return line;
}

QString weibullLine(const QString& a, const QString& b, const QString& c) {
    return printZones({QStringLiteral("Parâmetros de Weibul: A = ") + reformatted(a),
                       QStringLiteral("B = ") + reformatted(b), QStringLiteral("C = ") + reformatted(c)});
}

QString initialParametersLine(const InitialParameters& p) {
    return printZones({QStringLiteral("Parâmetros iniciais do povoamento: Ts(nº/ha) = ") + formatFixed(p.ts, 0),
                       QStringLiteral("ABasal(m2/ha) = ") + formatFixed(p.ba, 1),
                       QStringLiteral("DapMin(cm)= ") + formatFixed(p.dapMin, 1),
                       QStringLiteral("P95 = ") + formatFixed(p.p95, 1)});
}

QStringList gridReportLines(const Grid& grid) {
    QStringList lines;
    const int rows = grid.rows();
    for (int r = 0; r < rows; ++r) {
        lines << gridLine(grid, r);
        // The row before the last is the last class, or the titles when the table has no class; a
        // grid of one row gets no rule.
        if (r == rows - 2) lines << rule('-');
    }
    return lines;
}

QStringList standTableBlock(const QString& title, const ReportPanel& p, const Grid& grid,
                            const std::optional<InitialParameters>& initial) {
    QStringList lines = blockHead(title);
    lines << QStringLiteral("Ano ") + p.ano << QStringLiteral("Idade = ") + p.idade
          << QStringLiteral("Altura Dominante(m)= ") + p.aDom << QStringLiteral("Classe de Qualidade = ") + p.cQualidd
          << QStringLiteral("Diâmetro médio(cm)= ") + p.dMedio;
    if (initial) lines << initialParametersLine(*initial);
    lines << weibullLine(p.a, p.b, p.c) << QString() << p.tGrelha << rule('-');
    return lines + gridReportLines(grid);
}

QStringList afterThinningBlock(const QString& thinning, const ReportPanel& p, const Grid& grid) {
    QStringList lines = blockHead(QStringLiteral("Caracteristicas do povoamento - Desbaste ") + thinning);
    lines << QStringLiteral("Ano ") + p.ano << QStringLiteral("Idade = ") + p.idade
          << QStringLiteral("Altura Dominante(m) = ") + p.aDom << QStringLiteral("Classe de Qualidade = ") + p.cQualidd
          << QStringLiteral("Diâmetro médio(cm)= ") + p.dMedio << QString() << weibullLine(p.a, p.b, p.c) << p.tGrelha
          << rule('-');
    return lines + gridReportLines(grid);
}

void appendReportLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) bytes += toWindows1252(l) + "\r\n";
    QFile f(path);
    // The file is opened without text mode, so the CR LF pairs reach the disk unchanged. QFile
    // buffers writes, so a full disk may only show at the flush.
    const bool written =
        f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!written)
        throw ExplainedFailure(QStringLiteral("não foi possível escrever o ficheiro de relatório %1")
                                   .arg(QDir::toNativeSeparators(path))
                                   .toStdString());
}

std::optional<QStringList> readReportLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    // readAll gives no sign of failure itself; without this check a broken read would pass for a
    // short file.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    // CR LF must come first in the pattern, or each pair would split twice and give an extra empty
    // line.
    QStringList lines = fromWindows1252(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Only one empty entry goes, so a blank last line of the report survives. An empty file yields
    // an empty list, not nullopt.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // after the last line end
    return lines;
}

}  // namespace talvek
