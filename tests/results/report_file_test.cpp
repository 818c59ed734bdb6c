// The report file's line layouts, its bytes and its appending.
#include "results/report_file.h"

#include "model/shared_state.h"
#include "shell/run_time_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvek {
namespace {

// A new grid already has its heading row, so only the later rows are appended. At least one row is
// needed, and each must hold 8 texts, because the indexes are not checked.
Grid gridOf(const std::vector<QStringList>& rows) {
    Grid g;
    g.setCols(8);
    g.setRow(0);
    for (int c = 0; c < 8; ++c) {
        g.setCol(c);
        g.setText(rows[0][c]);
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        g.appendRow();
        for (int c = 0; c < 8; ++c) {
            g.setCol(c);
            g.setText(rows[r][c]);
        }
    }
    return g;
}

const QStringList kHeads{"ClasseDAP",      "NArv/ha",          "ABasal(m2/ha)",    "Altura(m)",
                         "V.Total(m3/ha)", "V.Rolaria(m3/ha)", "V.Madeira(m3/ha)", "V.Lenha(m3/ha)"};
const QStringList kClass10{"10", "339", "2.7", "5.4", "3.67", "1.89", "0.00", "1.79"};
const QStringList kTotal{"Total", "967", "14.1", "6.2", "1025.86", "20.72", "0.62", "4.52"};

// The columns in the name count from 1 and indexOf counts from 0, so column 57 is index 56. The
// length follows from the last field: it starts at 112 and "P95 = 35.0" takes 10 characters.
TEST(ReportLines, InitialParametersBeginInColumns1_57_85_113) {
    const QString line = initialParametersLine({1200, 25.3, 12.5, 35});
    EXPECT_EQ(line.size(), 122);
    EXPECT_EQ(line.indexOf(QStringLiteral("Parâmetros iniciais do povoamento: Ts(nº/ha) = 1200")), 0);
    EXPECT_EQ(line.indexOf(QStringLiteral("ABasal(m2/ha) = 25.3")), 56);
    EXPECT_EQ(line.indexOf(QStringLiteral("DapMin(cm)= 12.5")), 84);
    EXPECT_EQ(line.indexOf(QStringLiteral("P95 = 35.0")), 112);
}

// The gaps are fixed numbers of blanks, not columns, so a longer A text would move B and C to the
// right. The three numbers arrive as finished texts.
TEST(ReportLines, WeibullLineAfter11And5Blanks) {
    EXPECT_EQ(weibullLine("11.25", "14.80", "2.75"), QStringLiteral("Parâmetros de Weibul: A = 11.25") +
                                                         QString(11, ' ') + "B = 14.80" + QString(5, ' ') + "C = 2.75");
}

// A zone is 14 characters wide. A text of 13 leaves one blank before the next zone, but a text of
// 14 fills its zone and a whole empty one follows, so "y" starts at index 28. The last text gets
// no padding.
TEST(ReportLines, AFullZoneIsFollowedByFourteenBlanks) {
    EXPECT_EQ(printZones({QString(14, 'x'), "y"}), QString(14, 'x') + QString(14, ' ') + "y");
    EXPECT_EQ(printZones({QString(13, 'x'), "y"}), QString(13, 'x') + " y");
    EXPECT_EQ(printZones({"only"}), QStringLiteral("only"));
}

TEST(ReportLines, GridLinesWithTheDashesBeforeTheTotal) {
    const QStringList lines = gridReportLines(gridOf({kHeads, kClass10, kTotal}));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 136);
    EXPECT_EQ(lines[0].left(34), QStringLiteral("ClasseDAP        NArv/ha          "));
    EXPECT_EQ(lines[1].size(), 136);
    EXPECT_EQ(lines[1].left(23), QStringLiteral("    10") + QString(11, ' ') + "   339");
    EXPECT_EQ(lines[2], QString(160, '-'));
    EXPECT_EQ(lines[3].size(), 137);  // a 7-character cell moves the rest right
    EXPECT_EQ(lines[3].mid(68, 7), QStringLiteral("1025.86"));
}

// The dashes go before the last row whatever comes above it, so with no class rows they land
// directly under the headings.
TEST(ReportLines, WithoutClassesTheDashesFollowTheHeadings) {
    const QStringList lines = gridReportLines(gridOf({kHeads, kTotal}));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QString(160, '-'));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" Total")));
}

TEST(ReportLines, TheTwoBlocksDifferWhereTheyShould) {
    const ReportPanel p{
        "2001", "15", "9.2", "19", "13.6", "1.98", "11.88", "2.01", "Volumes sem casca, corte a 0.15 m:"};
    const Grid g = gridOf({kHeads, kTotal});
    const QStringList table = standTableBlock(QStringLiteral("Título"), p, g, std::nullopt);
    const QStringList after = afterThinningBlock(QStringLiteral("Mecânico com 25% de árvores a retirar"), p, g);
    EXPECT_EQ(table.mid(0, 5), (QStringList{"", QString(160, '*'), "", "Título", ""}));
    EXPECT_EQ(after[3],
              QStringLiteral("Caracteristicas do povoamento - Desbaste Mecânico com 25% de árvores a retirar"));
    EXPECT_EQ(table[7], QStringLiteral("Altura Dominante(m)= 9.2"));
    EXPECT_EQ(after[7], QStringLiteral("Altura Dominante(m) = 9.2"));
    // The Weibull line and the blank line swap places between the two blocks, so code that picks
    // lines by index must know which block it reads.
    EXPECT_EQ(table.mid(10, 2), (QStringList{weibullLine("1.98", "11.88", "2.01"), ""}));
    EXPECT_EQ(after.mid(10, 2), (QStringList{"", weibullLine("1.98", "11.88", "2.01")}));
    EXPECT_EQ(table[12], p.tGrelha);
    EXPECT_EQ(table[13], QString(160, '-'));
    EXPECT_EQ(table.size(), after.size());

    // The optional line is inserted at index 10, before the Weibull line, and pushes the rest down
    // by one.
    const QStringList initial = standTableBlock(QStringLiteral("T"), p, g, InitialParameters{1200, 25.3, 12.5, 35});
    EXPECT_EQ(initial.size(), table.size() + 1);
    EXPECT_EQ(initial[10], initialParametersLine({1200, 25.3, 12.5, 35}));
}

// Two calls write to one path, so the second must add to the file and not replace it. The empty
// text must still produce its own CR LF.
TEST(ReportFile, AppendsWindows1252LinesEndedByCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Simulacao1.temp");
    appendReportLines(path, {"", "Diâmetro médio(cm)= 13.6"});
    appendReportLines(path, {"Ts(nº/ha) €"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "d" of "dio" is one. The byte 0x80 for the euro sign separates Windows-1252 from
    // Latin-1, which has no euro sign.
    EXPECT_EQ(f.readAll(), QByteArray("\r\nDi\xE2metro m\xE9"
                                      "dio(cm)= 13.6\r\nTs(n\xBA/ha) \x80\r\n"));
    // Reading gives the texts back without their line ends, and the final CR LF does not add an
    // empty fourth line.
    EXPECT_EQ(readReportLines(path), (QStringList{"", "Diâmetro médio(cm)= 13.6", "Ts(nº/ha) €"}));
}

// Writing and reading differ on failure: writing throws, whereas reading a file that does not
// exist returns nullopt, which the caller can tell from an empty list.
TEST(ReportFile, AFileThatCannotBeOpenedIsAFailureNotSilence) {
    QTemporaryDir dir;
    EXPECT_THROW(appendReportLines(dir.filePath("missing/folder/Simulacao1.temp"), {"x"}), ComputationFailure);
    EXPECT_EQ(readReportLines(dir.filePath("none.temp")), std::nullopt);
}

TEST(ReportFile, AReportThatCannotBeWrittenIsAFailureExplainedInPortuguese) {
    QTemporaryDir dir;
    const QString folderInItsPlace = dir.filePath("Simulacao1.temp");
    ASSERT_TRUE(QDir().mkdir(folderInItsPlace));
    // A missing folder, a folder in the file's place, a full disk.
    for (const QString& path :
         {dir.filePath("missing/Simulacao1.temp"), folderInItsPlace, QStringLiteral("/dev/full")}) {
        try {
            appendReportLines(path, {"x"});
            // ADD_FAILURE does not leave the loop, so the remaining paths are still tried.
            ADD_FAILURE() << "no failure for " << path.toStdString();
        } catch (const ExplainedFailure& e) {
            EXPECT_EQ(
                runTimeErrorText(e),
                QStringLiteral("Erro de execução: não foi possível escrever o ficheiro de relatório %1.").arg(path));
        }
    }
}

}  // namespace
}  // namespace talvek
