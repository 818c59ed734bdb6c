// The printer and the file dialogs, behind interfaces so tests run without a real printer.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

namespace talvek {

class PrinterService {
public:
    virtual ~PrinterService() = default;
    /// Shows the printer dialog; false when the user cancels (a cancel is a failure).
    virtual bool choosePrinter(QWidget* parent) = 0;
    /// The report: landscape, "Courier New" (or a metric-compatible monospace), the
    /// printer's font size, one printed line per text line, a new page when one is full.
    virtual bool printReportLines(const QStringList& lines) = 0;
    /// A window's own image as one page.
    virtual bool printWindowImage(QWidget* window) = 0;
    /// Heading lines at the given point size, then a picture scaled into a rectangle in
    /// twips (the page's own units), as one page.
    virtual bool printHeadedPicture(const QStringList& heading, int pointSize, const QImage& picture,
                                    const QRectF& twips) = 0;
    /// The page width in twips of the chosen printer.
    virtual double pageWidthTwips() const = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The save dialog: the chosen full name, or empty when cancelled. No default
    /// extension, no question before replacing an existing file.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposedName) = 0;
};

}  // namespace talvek
