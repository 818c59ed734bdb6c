// The real printer and file dialogs.
#pragma once

#include <memory>

#include "shell/printing.h"

#include <QPrinter>

namespace talvek {

class QtPrinterService : public PrinterService {
public:
    QtPrinterService();

    /// Everything printed from now on goes to this PDF file and the printer dialog is not
    /// shown (choosePrinter accepts at once).
    void printToPdfFile(const QString& path);

    bool choosePrinter(QWidget* parent) override;
    bool printReportLines(const QStringList& lines) override;
    bool printWindowImage(QWidget* window) override;
    bool printHeadedPicture(const QStringList& heading, int pointSize, const QImage& picture,
                            const QRectF& twips) override;
    double pageWidthTwips() const override;

private:
    /// Made on first use: setting a printer up costs start-up time that only printing needs.
    QPrinter& printer() const;

    mutable std::unique_ptr<QPrinter> printer_;
    bool withoutDialog_ = false;
};

class QtFileDialogs : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& proposedName) override;
};

}  // namespace talvek
