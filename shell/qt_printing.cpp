/*
 * Prints text lines, window images and headed pictures through Qt, and asks the user for a printer
 * or a file name. The print methods and the page width share one printer object, so a choice made
 * in the dialog or a PDF target set beforehand applies to the jobs that follow. Each job opens its
 * own painter on that printer, draws in device pixels measured from the corner of the printable
 * area, and reports failure as false.
 */
#include "shell/qt_printing.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QWidget>

namespace talvek {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
constexpr double kReportPointSize = 10;  ///< largest size of the report font
constexpr int kReportColumns = 160;      ///< the widest lines of the report

/// "Courier New", or a monospace with the same metrics, small enough for the report's
/// widest lines to fit the page's width.
QFont reportFont(QPaintDevice* device, double pageWidth) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(kReportPointSize);
    // Measured on the printer itself, because the width in device pixels depends on its
    // resolution.
    const double wide = QFontMetricsF(f, device).horizontalAdvance(QString(kReportColumns, QLatin1Char('-')));
    // Shrinks in proportion, with 1% to spare: if 160 columns take 12000 pixels and the page has
    // 9000, the size is 10 * 9000 / 12000 * 0.99 = 7.425 points.
    if (wide > pageWidth) f.setPointSizeF(kReportPointSize * pageWidth / wide * 0.99);
    return f;
}

/// Lines one under the other from the top of the page, a new page when one is full.
bool printLines(QPrinter& printer, QPainter& painter, const QStringList& lines) {
    const QFontMetricsF fm(painter.font(), &printer);
    const double height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // y is a baseline, so the first line sits one ascent below the top edge; starting at 0 would
    // cut its letters off.
    double y = fm.ascent();
    for (const QString& line : lines) {
        // The descent counts too, so that the tails of the last line stay on the page.
        if (y + fm.descent() > height) {
            if (!printer.newPage()) return false;
            y = fm.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += fm.lineSpacing();
    }
    return true;
}

// Scales up as well as down, keeping the proportions and the top left corner: 800 x 600 on a page
// of 4000 x 6000 becomes 4000 x 3000.
QRectF fitted(const QSizeF& picture, const QRectF& page) {
    const QSizeF s = picture.scaled(page.size(), Qt::KeepAspectRatio);
    return QRectF(page.topLeft(), s);
}

}  // namespace

QtPrinterService::QtPrinterService() = default;

QPrinter& QtPrinterService::printer() const {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrinterService::printToPdfFile(const QString& path) {
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(path);
    withoutDialog_ = true;
}

bool QtPrinterService::choosePrinter(QWidget* parent) {
    if (withoutDialog_) return true;
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinterService::printReportLines(const QStringList& lines) {
    // The orientation goes before begin(), so that the first page and the width used for the font
    // already follow it.
    printer().setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer())) return false;
    painter.setFont(reportFont(&printer(), printer().pageLayout().paintRectPixels(printer().resolution()).width()));
    const bool ok = printLines(printer(), painter, lines);
    // end() stands first so that the job is closed even when a page failed.
    return painter.end() && ok;
}

bool QtPrinterService::printWindowImage(QWidget* window) {
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(&printer())) return false;
    const QRectF page(QPointF(0, 0), printer().pageLayout().paintRectPixels(printer().resolution()).size());
    painter.drawPixmap(fitted(image.size(), page), image, image.rect());
    return painter.end();
}

bool QtPrinterService::printHeadedPicture(const QStringList& heading, int pointSize, const QImage& picture,
                                          const QRectF& twips) {
    QPainter painter;
    if (!painter.begin(&printer())) return false;
    QFont f = painter.font();
    f.setPointSize(pointSize);
    painter.setFont(f);
    if (!printLines(printer(), painter, heading)) return false;
    // At 1200 dpi the scale is 1200 / 1440, so 2880 twips become 2400 pixels. The heading does not
    // push the picture down: the caller's rectangle must leave room for it.
    const double scale = printer().resolution() / kTwipsPerInch;  // device pixels per twip
    const QRectF target(twips.x() * scale, twips.y() * scale, twips.width() * scale, twips.height() * scale);
    painter.drawImage(target, picture);
    return painter.end();
}

double QtPrinterService::pageWidthTwips() const {
    // The printable width, not the paper's: 500 points give 10000 twips.
    return printer().pageLayout().paintRectPoints().width() * kTwipsPerPoint;
}

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& proposedName) {
    return QFileDialog::getSaveFileName(parent, title, proposedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

}  // namespace talvek
