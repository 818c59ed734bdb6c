// The real Qt printer, printing into a PDF that the poppler tools read back.
#include "shell/qt_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

namespace talvek::testing {
namespace {

/// The lines of a whole report; its accented letters are Latin-1's, where Windows-1252 agrees.
QStringList goldenReportLines() {
    QFile f(QStringLiteral(TALVEK_TEST_DATA "/golden_course_report.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // A file that ends in a line break gives split() an empty last piece: "a\r\nb\r\n" becomes
    // "a", "b" and "". Only that one piece is dropped, so a blank line that belongs to the
    // report's end stays.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// Runs a poppler tool to its end and returns what it wrote. A tool that does not finish within 30
// seconds fails the expectation here, but the caller goes on with whatever text was read.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Brings the report and pdftotext's output to a form that can be compared. A form feed splits like
// a newline, runs of spaces become one and blank lines go, so "  Ano   2001 \f" becomes "Ano
// 2001". Column spacing and blank lines are therefore left out of the comparison.
QStringList printedLines(const QString& text) {
    QStringList out;
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
        line = line.simplified();
        if (!line.isEmpty()) out << line;
    }
    return out;
}

TEST(QtPrinter, ReportPrintedToPdfHoldsEveryLineInOrderOnLandscapePages) {
    QTemporaryDir dir;
    QtPrinterService printer;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // The target file is set first; choosePrinter must then succeed with no parent window and
    // nobody there to answer a dialog.
    printer.printToPdfFile(pdf);
    const QStringList lines = goldenReportLines();
    // The fixed count catches a missing or shortened data file, with which the comparison of lines
    // below could pass on little or nothing.
    ASSERT_EQ(lines.size(), 142);
    ASSERT_TRUE(printer.choosePrinter(nullptr));
    EXPECT_TRUE(printer.printReportLines(lines));
    ASSERT_TRUE(QFile::exists(pdf));

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(printedLines(text), printedLines(lines.join('\n')));
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_GE(text.count('\f'), 2);  // more than one page

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // pdfinfo gives the width before the height, so on a landscape page the first number is the
    // larger, as in 842 x 595 for A4.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-9]"))));

    // "Courier New", or a monospace with its metrics where it is not installed.
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("CourierNew|Courier New|LiberationMono|Cousine"))))
        << fonts.toStdString();
}

TEST(QtPrinter, WindowImageAndHeadedPictureEachMakeOnePage) {
    QTemporaryDir dir;
    // toInt() gives 0 where the pattern finds nothing, so a PDF that pdfinfo cannot read fails the
    // comparison with 1.
    const auto pages = [](const QString& pdf) {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    };
    {
        QtPrinterService printer;
        printer.printToPdfFile(dir.filePath(QStringLiteral("window.pdf")));
        QWidget window;
        window.resize(300, 200);
        ASSERT_TRUE(printer.choosePrinter(nullptr));
        EXPECT_TRUE(printer.printWindowImage(&window));
        EXPECT_EQ(pages(dir.filePath(QStringLiteral("window.pdf"))), 1);
    }
    QtPrinterService printer;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    printer.printToPdfFile(pdf);
    // A twip is 1/1440 inch. The width is asked for before anything is printed, so it must not
    // depend on a page already begun.
    EXPECT_GT(printer.pageWidthTwips(), 0);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_TRUE(printer.printHeadedPicture({"Características Simuladas do Povoamento", "Volumes com casca"}, 14,
                                           picture, QRectF(1000, 1000, 4000, 2000)));
    EXPECT_EQ(pages(pdf), 1);
    const QStringList text =
        printedLines(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    // Only the headings come back as text, since the picture is an image. Comparing whole lists
    // also catches a heading printed twice or out of order.
    EXPECT_EQ(text, (QStringList{"Características Simuladas do Povoamento", "Volumes com casca"}));
}

}  // namespace
}  // namespace talvek::testing
