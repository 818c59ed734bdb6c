// The report a copy claims in the program folder, beside another copy's; the other copy is a
// fresh process of this test program.
#include "shell/guard.h"
#include "shell/report_folder.h"
#include "shell/run_time_error.h"
#include "tests/support/fresh_process.h"
#include "tests/support/shell_session.h"
#include "tests/support/two_copies.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace talvek;
using namespace talvek::testing;

namespace {

/// A copy that claims its report and dies without letting go, as after a stop.
[[noreturn]] void copyDies(const QString& folder) {
    ChildChecks check;
    ReportClaim claim;
    check.expect(claim.claimFreeName(folder) == "Simulacao1.temp", "the dying copy takes number 1");
    check.finish("DIED-HOLDING-SIMULACAO1");
}

/// own's folder after a copy died in it holding number 1; in the fresh process, the folder handed to it.
QString folderWhereACopyDied(const QTemporaryDir& own) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = handedFolder().isEmpty() ? own.path() : handedFolder();
    ScopedEnv hand(kFolderVariable, folder.toUtf8());
    EXPECT_EXIT(copyDies(folder), ::testing::ExitedWithCode(0), "DIED-HOLDING-SIMULACAO1");
    return folder;
}

}  // namespace

TEST(TwoCopies, TheStaleLockOfACopyThatDiedProtectsNothing) {
    QTemporaryDir own;
    const QString folder = folderWhereACopyDied(own);
    ASSERT_TRUE(QFile::exists(reportLockPath(QDir(folder).filePath("Simulacao1.temp"))))
        << "the dead copy left its lock";
    ReportClaim claim;
    EXPECT_EQ(claim.claimFreeName(folder), "Simulacao2.temp") << "the dead copy's report still exists";
    deleteTempFiles(folder, claim);
    EXPECT_EQ(everyFileIn(folder), QStringList()) << "the dead copy's report goes, and its stale lock too";
}

TEST(TwoCopies, TheWalkPastAnExistingReportLeavesItsLockAlone) {
    QTemporaryDir own;
    const QString folder = folderWhereACopyDied(own);
    QFile deadLock(reportLockPath(QDir(folder).filePath("Simulacao1.temp")));
    ASSERT_TRUE(deadLock.open(QIODevice::ReadOnly));
    const QByteArray held = deadLock.readAll();
    deadLock.close();
    ReportClaim claim;
    EXPECT_EQ(claim.claimFreeName(folder), "Simulacao2.temp");
    ASSERT_TRUE(deadLock.open(QIODevice::ReadOnly)) << "the walk took and dropped the lock of an existing report";
    EXPECT_EQ(deadLock.readAll(), held);
}

namespace {

struct ProgramEndCase {
    const char* end;
    std::function<void(ShellSession&)> reach;
};

}  // namespace

TEST(EndOfProgram, EveryGuardedEndRemovesAnEmptyReportWithItsLockAndKeepsAWrittenOneAndAnotherCopys) {
    const ProgramEndCase cases[] = {
        {"a model-range stop",
         [](ShellSession& run) {
             runGuarded(run.ctx, [] { throw ModelRangeStop{"Fora do domínio. A simulação vai terminar.", "Aviso"}; });
         }},
        {"the run-time error box",
         [](ShellSession& run) { runGuarded(run.ctx, [] { throw ComputationFailure("Overflow"); }); }},
    };
    const auto claimFirstFree = [](ShellSession& run) {
        run.state.gFichSim = run.ctx.claim.claimFreeName(run.ctx.reportFolder).toStdString();
    };
    for (const ProgramEndCase& c : cases)
        expectTheEndRemovesOnlyAnEmptyReport<ShellSession>(c.end, claimFirstFree, c.reach);
}
