// The real printer and file dialogs. (Placeholder until the printing layer lands.)
#pragma once

#include "simulation/printing.h"

namespace talvek {

class QtPrinterService : public PrinterService {
public:
    bool choosePrinter(QWidget*) override { return false; }
    bool printReportLines(const QStringList&) override { return false; }
    bool printWindowImage(QWidget*) override { return false; }
    bool printHeadedPicture(const QStringList&, int, const QImage&, const QRectF&) override { return false; }
    double pageWidthTwips() const override { return 0; }
};

class QtFileDialogs : public FileDialogs {
public:
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace talvek
