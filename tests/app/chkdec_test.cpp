/*
 * Checks that the program runs only where the decimal symbol is a point. The first tests hand
 * CHKDEC a locale and read the recorded boxes and the count of program ends. The last one runs the
 * real start-up, with real boxes and the real end, in a child process, because that end would take
 * the test runner with it.
 */
#include "app/chkdec.h"
#include "app/start_window.h"
#include "shell/forms.h"
#include "shell/qt_message_boxes.h"
#include "shell/qt_printing.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_session.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace talvek;
using namespace talvek::testing;

TEST(Chkdec, APointPassesSilently) {
    TestSession run;
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        EXPECT_TRUE(CHKDEC(run.ctx, l));
    }
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_EQ(run.end.count, 0);
}

TEST(Chkdec, ACommaShowsTheMessageAndEndsTheProgram) {
    for (const QLocale& comma :
         {QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale(QLocale::German, QLocale::Germany)}) {
        TestSession run;
        EXPECT_FALSE(CHKDEC(run.ctx, comma));
        ASSERT_EQ(run.boxes.shown.size(), 1u);
        const ShownBox& b = run.boxes.shown[0];
        EXPECT_EQ(b.kind, ShownBox::Exclamation);
        EXPECT_EQ(b.title.toStdString(), "Erro");
        EXPECT_EQ(b.text.toStdString(),
                  "O símbolo separador decimal deve ser o ponto!\r\n"
                  "Com a configuração actual o programa não corre correctamente. \r\n"
                  "Utilize as Definições Regionais do Painel de Controlo para alterar estas definições.");
        EXPECT_EQ(run.end.count, 1);
    }
}

namespace {

/// The start-up of the real program: real boxes and the real end, under the process's
/// regional settings. The box is answered as a user would.
void startUnderSystemLocale() {
    ChildChecks check;
    check.expect(QLocale::system().decimalPoint() == QStringLiteral(","), "the regional decimal symbol is a comma");
    SharedState state;
    Forms forms;
    QtMessageBoxes boxes;
    QtProgramEnd end;
    QtPrinterService printer;
    QtFileDialogs dialogs;
    WindowLinks links{forms};
    QTemporaryDir dir;
    AppContext ctx{state, forms, boxes, end, printer, dialogs, links, links, dir.path()};
    forms.setContext(&ctx);
    // Loading the start window blocks in the modal box, so the answer is queued beforehand and
    // runs inside the box's own event loop. With no box up it prints nothing, and the death test
    // then misses its marker.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const bool right = box->icon() == QMessageBox::Warning && box->windowTitle() == QStringLiteral("Erro") &&
                           box->text() == QString::fromUtf8(kDecimalSymbolText);
        std::fprintf(stderr, "%s\n", right ? "BOX-RIGHT" : "BOX-WRONG");
        box->button(QMessageBox::Ok)->click();
    });
    // Loading this window is what triggers the check; the lines after it are reached only if the
    // program did not end.
    forms.get<Entrada>();
    check.expect(false, "the start window finished loading");
    check.finish("unreachable");
}

}  // namespace

TEST(Chkdec, UnderACommaLocaleTheProgramEndsBeforeTheStartWindowCanBeUsed) {
    // In this style the child runs the test binary anew instead of going on from a fork, so Qt
    // reads the regional settings set below from its start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedEnv all("LC_ALL", "pt_PT.UTF-8");
    EXPECT_EXIT(startUnderSystemLocale(), ::testing::ExitedWithCode(0), "BOX-RIGHT");
}
