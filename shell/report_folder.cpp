#include "shell/report_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace talvek {

namespace {

QString reportName(qint64 i) { return QStringLiteral("Simulacao%1.temp").arg(i); }

std::unique_ptr<QLockFile> lockBeside(const QString& reportPath) {
    auto lock = std::make_unique<QLockFile>(reportLockPath(reportPath));
    lock->setStaleLockTime(0);  // a simulation may run for hours: only a dead owner makes it stale
    return lock;
}

/// Takes the lock unless a running copy holds it; a stale one is taken over.
bool heldByRunningCopy(QLockFile& lock) { return !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError; }

}  // namespace

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString firstFreeReportName(const QString& folder) {
    const QDir dir(folder);
    for (qint64 i = 1;; ++i) {
        const QString name = reportName(i);
        if (!QFileInfo::exists(dir.filePath(name))) return name;
    }
}

QString reportLockPath(const QString& reportPath) {
    const QFileInfo report(reportPath);
    return report.dir().filePath(QStringLiteral(".") + report.fileName() + QStringLiteral(".lock"));
}

ReportClaim::ReportClaim() = default;
ReportClaim::~ReportClaim() = default;

void ReportClaim::release() { lock_.reset(); }

QString ReportClaim::claimFreeName(const QString& folder) {
    release();
    const QDir dir(folder);
    for (qint64 i = 1;; ++i) {
        const QString name = reportName(i);
        auto lock = lockBeside(dir.filePath(name));
        if (heldByRunningCopy(*lock)) continue;
        if (!lock->isLocked()) return firstFreeReportName(folder);  // the folder takes no lock
        QFile report(dir.filePath(name));
        if (report.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            lock_ = std::move(lock);
            return name;
        }
        if (!report.exists()) return firstFreeReportName(folder);
    }
}

void deleteTempFiles(const QString& folder, ReportClaim& own) {
    own.release();
    QDir dir(folder);
    const auto names = dir.entryList({QStringLiteral("*.temp")}, QDir::Files | QDir::Hidden);
    for (const QString& n : names) {
        auto lock = lockBeside(dir.filePath(n));
        if (heldByRunningCopy(*lock)) continue;
        dir.remove(n);  // the lock goes with it when it is let go
    }
}

}  // namespace talvek
