// Two copies of Talvek in one folder: the second copy is a fresh process of this test program.
#include "results/report_file.h"
#include "shell/guard.h"
#include "shell/run_time_error.h"
#include "tests/app/app_fixture.h"
#include "tests/app/fresh_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using namespace talvek;
using namespace talvek::testing;

namespace {

/// Tells the fresh process which folder the first copy uses (it runs the test from its start).
constexpr const char* kFolderVariable = "TALVEK_TEST_SHARED_FOLDER";

// Empty unless a parent process set the variable, which is how a test tells whether it runs as the
// first copy or in the fresh process.
QString handedFolder() { return QString::fromUtf8(qgetenv(kFolderVariable)); }

// Hidden files are included because the lock names start with a dot. Sorting by name gives a fixed
// order, so the result can be compared with a literal list.
QStringList everyFileIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Leaves an empty file behind: opening for writing creates it and the QFile destructor closes it.
void touch(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    f.open(QIODevice::WriteOnly);
}

/// A copy whose start window loads in folder; ends the process with the checks' result.
[[noreturn]] void secondCopyLeaves(const QString& folder) {
    ChildChecks check;
    TestSession run;
    // Set the folder before the start window is loaded, because loading it is what claims the
    // report name there.
    run.ctx.reportFolder = folder;
    Entrada* w = run.forms.get<Entrada>();
    check.expect(run.state.gFichSim == "Simulacao2.temp",
                 "the second copy takes the next number, not " + run.state.gFichSim);
    check.expect(QFile::exists(run.ctx.reportPath()), "the second copy claims its report");
    // A report name with no lock beside it. Sair has to delete this one, while Simulacao1.temp
    // stays because the first copy still holds its lock.
    touch(folder, QStringLiteral("outra.temp"));
    w->cmdsair->click();
    check.expect(run.end.count == 1, "Sair ends the program");
    check.expect(
        everyFileIn(folder) == QStringList({".Simulacao1.temp.lock", "Simulacao1.temp"}),
        "Sair spares only the first copy's live report, leaving " + everyFileIn(folder).join(' ').toStdString());
    check.finish("SECOND-COPY-RIGHT");
}

/// A copy that claims its report and dies without letting go, as after a stop.
[[noreturn]] void copyDies(const QString& folder) {
    ChildChecks check;
    TestSession run;
    run.ctx.reportFolder = folder;
    run.forms.get<Entrada>();
    check.expect(run.state.gFichSim == "Simulacao1.temp", "the dying copy takes number 1");
    // This call does not return, so the session is never destroyed and both the report and its
    // lock stay on disk.
    check.finish("DIED-HOLDING-SIMULACAO1");
}

/// own's folder after a copy died in it holding number 1; in the fresh process, the folder handed to it.
QString folderWhereACopyDied(const QTemporaryDir& own) {
    // In this style the fresh process runs the whole test again up to the death statement and
    // makes a temporary folder of its own there. The handed name makes it work in the parent's
    // folder instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = handedFolder().isEmpty() ? own.path() : handedFolder();
    ScopedEnv hand(kFolderVariable, folder.toUtf8());
    // The fresh process ends inside copyDies, so only the parent goes on to return the folder.
    EXPECT_EXIT(copyDies(folder), ::testing::ExitedWithCode(0), "DIED-HOLDING-SIMULACAO1");
    return folder;
}

}  // namespace

TEST(TwoCopies, TheSecondTakesTheNextNumberAndItsSairSparesTheFirstCopysLiveReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Stays empty in the fresh process, where a first session would claim a report in an unrelated
    // folder. In the parent it must live through the death test, since its lock is what the second
    // copy has to respect.
    std::optional<TestSession> first;
    QString folder = handedFolder();
    if (folder.isEmpty()) {  // the first copy; the fresh process only runs the second
        first.emplace();
        first->forms.get<Entrada>();
        folder = first->dir.path();
        ASSERT_EQ(first->state.gFichSim, "Simulacao1.temp");
    }
    // Must be in place before the death test starts, because the fresh process inherits the
    // environment at that moment.
    ScopedEnv hand(kFolderVariable, folder.toUtf8());
    EXPECT_EXIT(secondCopyLeaves(folder), ::testing::ExitedWithCode(0), "SECOND-COPY-RIGHT");
    ASSERT_TRUE(first);
    EXPECT_TRUE(QFile::exists(first->ctx.reportPath())) << "the live report survives the other copy's Sair";
    first->forms.find<Entrada>()->cmdsair->click();
    EXPECT_EQ(everyFileIn(folder), QStringList()) << "its own Sair deletes it, lock and all";
}

TEST(TwoCopies, TheStaleLockOfACopyThatDiedProtectsNothing) {
    QTemporaryDir own;
    const QString folder = folderWhereACopyDied(own);
    ASSERT_TRUE(QFile::exists(reportLockPath(QDir(folder).filePath("Simulacao1.temp"))))
        << "the dead copy left its lock";
    TestSession run;
    run.ctx.reportFolder = folder;
    Entrada* w = run.forms.get<Entrada>();
    // Number 1 is skipped because its report file exists, whether or not its owner is alive. The
    // lock matters only on leaving: its owner is dead, so it no longer keeps the report from being
    // deleted.
    EXPECT_EQ(run.state.gFichSim, "Simulacao2.temp") << "the dead copy's report still exists";
    w->cmdsair->click();
    EXPECT_EQ(everyFileIn(folder), QStringList()) << "Sair deletes the dead copy's report and its stale lock too";
}

TEST(TwoCopies, TheWalkPastAnExistingReportLeavesItsLockAlone) {
    QTemporaryDir own;
    const QString folder = folderWhereACopyDied(own);
    QFile deadLock(reportLockPath(QDir(folder).filePath("Simulacao1.temp")));
    ASSERT_TRUE(deadLock.open(QIODevice::ReadOnly));
    // The content is compared as well as the file's presence: a lock that was taken over and
    // written again would still exist but hold other data.
    const QByteArray held = deadLock.readAll();
    deadLock.close();
    TestSession run;
    run.ctx.reportFolder = folder;
    run.forms.get<Entrada>();
    EXPECT_EQ(run.state.gFichSim, "Simulacao2.temp");
    ASSERT_TRUE(deadLock.open(QIODevice::ReadOnly)) << "the walk took and dropped the lock of an existing report";
    EXPECT_EQ(deadLock.readAll(), held);
}

namespace {

// One way for the program to end: reach drives a session with a loaded start window to that end,
// and end names it in failure messages.
struct ProgramEndCase {
    const char* end;
    std::function<void(TestSession&)> reach;
};

}  // namespace

TEST(EndOfProgram, EveryEndRemovesAnEmptyReportWithItsLockAndKeepsAWrittenOneAndAnotherCopys) {
    const ProgramEndCase cases[] = {
        {"the start window's close box", [](TestSession& run) { run.forms.find<Entrada>()->close(); }},
        {"a model-range stop",
         [](TestSession& run) {
             runGuarded(run.ctx, [] { throw ModelRangeStop{"Fora do domínio. A simulação vai terminar.", "Aviso"}; });
         }},
        {"the run-time error box",
         [](TestSession& run) { runGuarded(run.ctx, [] { throw ComputationFailure("Overflow"); }); }},
    };
    const QStringList otherCopys = {".Simulacao1.temp.lock", "Simulacao1.temp"};
    for (const ProgramEndCase& c : cases) {
        // Each end runs once with an untouched report, which must vanish, and once with a written
        // one, which must stay.
        for (const bool written : {false, true}) {
            TestSession run;
            ReportClaim otherCopy;
            // Claimed before the start window loads, so that this session is pushed on to number 2
            // and the other copy's files can be told from its own.
            ASSERT_EQ(otherCopy.claimFreeName(run.dir.path()), "Simulacao1.temp");
            run.forms.get<Entrada>();
            ASSERT_EQ(run.state.gFichSim, "Simulacao2.temp");
            // A single empty line is enough for the report to count as written.
            if (written) appendReportLines(run.ctx.reportPath(), {QString()});
            c.reach(run);
            EXPECT_EQ(run.end.count, 1) << c.end;
            // The session's own lock is in neither list: it has to go even when the report is
            // kept.
            const QStringList left = written ? otherCopys + QStringList{"Simulacao2.temp"} : otherCopys;
            EXPECT_EQ(everyFileIn(run.dir.path()).join(' ').toStdString(), left.join(' ').toStdString())
                << c.end << (written ? ", report written" : ", report empty");
        }
    }
}
