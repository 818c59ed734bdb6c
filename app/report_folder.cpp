/*
 * Locates the program's folder and looks after the names and removal of the temporary report
 * files.
 */
#include "app/report_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvek {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString firstFreeReportName(const QString& folder) {
    const QDir dir(folder);
    for (qint64 i = 1;; ++i) {
        const QString name = QStringLiteral("Simulacao%1.temp").arg(i);
        // The name is only looked up, not reserved: another call returns it again until the file
        // exists.
        if (!QFileInfo::exists(dir.filePath(name))) return name;
    }
}

void deleteTempFiles(const QString& folder) {
    QDir dir(folder);
    const auto names = dir.entryList({QStringLiteral("*.temp")}, QDir::Files | QDir::Hidden);
    for (const QString& n : names) dir.remove(n);
}

} // namespace talvek
