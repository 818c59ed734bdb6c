// The resize rule on a screen exactly 600 pixels high, in a process of its own.
#include "app/start_window.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

using namespace talvek;
using namespace talvek::testing;

namespace {

// Runs in the child process, which ends at finish() with the text the parent matches. The window
// has to be maximised at its first display and again after each forced change to normal or
// minimised, and events are processed before each of these checks.
void checkSixHundredPixelScreen() {
    ChildChecks check;
    check.expect(QGuiApplication::primaryScreen()->geometry().height() == 600, "a 600-pixel screen");
    TestSession run;
    Entrada* w = run.forms.showWithoutOwner<Entrada>();
    QCoreApplication::processEvents();
    check.expect(w->isMaximized(), "maximised at first display");
    for (auto state : {Qt::WindowNoState, Qt::WindowMinimized}) {
        w->setWindowState(state);
        QCoreApplication::processEvents();
        check.expect(w->isMaximized(), "and put straight back");
    }
    check.expect(w->Image1->isVisible(), "the picture shown");
    check.finish("MAXIMISED-OK");
}

}  // namespace

TEST(StartWindowScreen, OnAScreenSixHundredPixelsHighStaysMaximised) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 800, "height": 600,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes the buffered text to disk, so the child finds a complete file.
    f.close();
    // Qt reads this variable while it creates its application object, so it has to be set before
    // EXPECT_EXIT starts the child, which inherits it. The threadsafe style starts the program
    // anew for the child instead of only forking it.
    ScopedEnv platform("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    EXPECT_EXIT(checkSixHundredPixelScreen(), ::testing::ExitedWithCode(0), "MAXIMISED-OK");
}
