// The start window claims this copy's report; its "Sair" and its close box let go of it, sparing
// another copy's. The second copy is a fresh process of this test program.
#include "app/start_window.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_session.h"
#include "tests/support/two_copies.h"

#include <QDir>
#include <QFile>

#include <optional>

using namespace talvek;
using namespace talvek::testing;

namespace {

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

TEST(EndOfProgram, TheStartWindowsCloseBoxRemovesAnEmptyReportWithItsLockAndKeepsAWrittenOneAndAnotherCopys) {
    expectTheEndRemovesOnlyAnEmptyReport<TestSession>(
        "the start window's close box", [](TestSession& run) { run.forms.get<Entrada>(); },
        [](TestSession& run) { run.forms.find<Entrada>()->close(); });
}
