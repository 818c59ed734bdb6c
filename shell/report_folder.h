// Report files live in the program's folder, whatever the current folder is. Several copies
// of Talvek may run from one folder: each claims its report and none deletes another's.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace talvek {

/// The folder that holds the program file.
QString programFolder();

/// The report name this copy holds: the file is created exclusively, and a lock beside it
/// tells the other copies that its owner still runs. A copy that died leaves a stale lock,
/// which protects nothing. A report still empty when the claim ends goes with it.
class ReportClaim {
public:
    ReportClaim();
    ~ReportClaim();
    ReportClaim(const ReportClaim&) = delete;
    ReportClaim& operator=(const ReportClaim&) = delete;

    /// Lets go of the report held so far and claims the first free name of folder. A folder
    /// that takes no file gets the first free name unclaimed; its first append then fails.
    QString claimFreeName(const QString& folder);
    /// The report is no longer protected from the other copies' exit.
    void release();
    /// Ends the claim as the program ends: a report nothing was written to is deleted first.
    void releaseRemovingIfEmpty();

private:
    std::unique_ptr<QLockFile> lock_;
    QString report_;  ///< the path of the report held, empty when none is
};

/// The lock beside a report: a hidden file that "*.temp" does not match.
QString reportLockPath(const QString& reportPath);

/// Lets go of own, then deletes every "*.temp" file of folder except the live report of
/// another running copy; failures are ignored.
void deleteTempFiles(const QString& folder, ReportClaim& own);

}  // namespace talvek
