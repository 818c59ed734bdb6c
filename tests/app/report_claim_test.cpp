// Two copies of Talvek in one folder: the second copy is a fresh process of this test program.
#include "tests/app/app_fixture.h"
#include "tests/app/fresh_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace talvek;
using namespace talvek::testing;

namespace {

/// Tells the fresh process which folder the first copy uses (it runs the test from its start).
constexpr const char* kFolderVariable = "TALVEK_TEST_SHARED_FOLDER";

QString handedFolder() { return QString::fromUtf8(qgetenv(kFolderVariable)); }

QStringList everyFileIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void touch(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    f.open(QIODevice::WriteOnly);
}

/// A copy whose start window loads in folder; ends the process with the checks' result.
[[noreturn]] void secondCopyLeaves(const QString& folder) {
    ChildChecks check;
    TestSession run;
    run.ctx.reportFolder = folder;
    Entrada* w = run.forms.get<Entrada>();
    check.expect(run.state.gFichSim == "Simulacao2.temp",
                 "the second copy takes the next number, not " + run.state.gFichSim);
    check.expect(QFile::exists(run.ctx.reportPath()), "the second copy claims its report");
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
    check.finish("DIED-HOLDING-SIMULACAO1");
}

}  // namespace

TEST(TwoCopies, TheSecondTakesTheNextNumberAndItsSairSparesTheFirstCopysLiveReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<TestSession> first;
    QString folder = handedFolder();
    if (folder.isEmpty()) {  // the first copy; the fresh process only runs the second
        first.emplace();
        first->forms.get<Entrada>();
        folder = first->dir.path();
        ASSERT_EQ(first->state.gFichSim, "Simulacao1.temp");
    }
    ScopedEnv hand(kFolderVariable, folder.toUtf8());
    EXPECT_EXIT(secondCopyLeaves(folder), ::testing::ExitedWithCode(0), "SECOND-COPY-RIGHT");
    ASSERT_TRUE(first);
    EXPECT_TRUE(QFile::exists(first->ctx.reportPath())) << "the live report survives the other copy's Sair";
    first->forms.find<Entrada>()->cmdsair->click();
    EXPECT_EQ(everyFileIn(folder), QStringList()) << "its own Sair deletes it, lock and all";
}

TEST(TwoCopies, TheStaleLockOfACopyThatDiedProtectsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir own;
    const QString folder = handedFolder().isEmpty() ? own.path() : handedFolder();
    ScopedEnv hand(kFolderVariable, folder.toUtf8());
    EXPECT_EXIT(copyDies(folder), ::testing::ExitedWithCode(0), "DIED-HOLDING-SIMULACAO1");
    ASSERT_TRUE(QFile::exists(reportLockPath(QDir(folder).filePath("Simulacao1.temp"))))
        << "the dead copy left its lock";
    TestSession run;
    run.ctx.reportFolder = folder;
    Entrada* w = run.forms.get<Entrada>();
    EXPECT_EQ(run.state.gFichSim, "Simulacao2.temp") << "the dead copy's report still exists";
    w->cmdsair->click();
    EXPECT_EQ(everyFileIn(folder), QStringList()) << "Sair deletes the dead copy's report and its stale lock too";
}
