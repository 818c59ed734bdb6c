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

QString reportLockPath(const QString& reportPath) {
    const QFileInfo report(reportPath);
    return report.dir().filePath(QStringLiteral(".") + report.fileName() + QStringLiteral(".lock"));
}

ReportClaim::ReportClaim() = default;
ReportClaim::~ReportClaim() { releaseRemovingIfEmpty(); }

void ReportClaim::release() {
    lock_.reset();
    report_.clear();
}

void ReportClaim::releaseRemovingIfEmpty() {
    // While the lock is held no other copy takes the name, so the file removed is this copy's.
    if (const QFileInfo report(report_); lock_ && report.isFile() && report.size() == 0) QFile::remove(report_);
    release();
}

QString ReportClaim::claimFreeName(const QString& folder) {
    release();
    const QDir dir(folder);
    for (qint64 i = 1;; ++i) {
        const QString name = reportName(i);
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path)) continue;  // an earlier report: no lock needed to pass it
        auto lock = lockBeside(path);
        if (heldByRunningCopy(*lock)) continue;  // another copy is claiming it
        if (!lock->isLocked()) return name;      // the folder takes no lock
        QFile report(path);
        if (report.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            lock_ = std::move(lock);
            report_ = path;
            return name;
        }
        if (!report.exists()) return name;  // the folder takes no file
        // Someone else created it since the check: try the next.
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
