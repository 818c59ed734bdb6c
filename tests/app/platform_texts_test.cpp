/*
 * Opens real message boxes with and without the Portuguese Qt catalogue and checks the captions of
 * their standard buttons. A timer armed before each box opens reads the captions from within the
 * box's own event loop and clicks an answer, which lets the blocking call return. The catalogue is
 * installed on the application object shared by the whole test program, so a guard object takes it
 * out when the test ends.
 */
#include "app/platform_texts.h"
#include "shell/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace talvek;

namespace {

// Qt marks a keyboard shortcut with an ampersand in the caption, so "&Yes" has to become "Yes"
// before it is compared.
QString plain(QString t) { return t.remove(QLatin1Char('&')); }

struct SeenButtons {
    QString yes, no, ok;
};

/// Arms a timer that reads the buttons of the modal box about to open, then answers it.
void readBoxButtons(SeenButtons& seen, QMessageBox::StandardButton answer) {
    // Arm this before the call that opens the box, since that call blocks until the click. The
    // lambda holds seen by reference, so seen must outlive the box.
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (auto [which, text] : {std::pair{QMessageBox::Yes, &seen.yes}, std::pair{QMessageBox::No, &seen.no},
                                   std::pair{QMessageBox::Ok, &seen.ok}})
            if (QAbstractButton* b = box->button(which)) *text = plain(b->text());
        box->button(answer)->click();
    });
}

/// Removes the catalogue again so the other tests of this program see Qt's own texts.
struct InstalledTexts {
    QTranslator* translator;
    ~InstalledTexts() {
        // A null translator means that nothing was installed, so there is nothing to undo.
        if (!translator) return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

}  // namespace

TEST(PlatformTexts, TheStandardButtonsOfARealBoxSpeakPortuguese) {
    InstalledTexts texts{installPortugueseQtTexts(*QCoreApplication::instance())};
    ASSERT_NE(texts.translator, nullptr) << "qt_pt_PT.qm in " << qtTranslationsFolder().toStdString();
    QtMessageBoxes boxes;
    SeenButtons question;
    readBoxButtons(question, QMessageBox::No);
    EXPECT_FALSE(boxes.question(QStringLiteral("Talvek"), QStringLiteral("Deseja continuar?")));
    EXPECT_EQ(question.yes.toStdString(), "Sim");
    EXPECT_EQ(question.no.toStdString(), "Não");
    SeenButtons critical;
    readBoxButtons(critical, QMessageBox::Ok);
    boxes.critical(QStringLiteral("Erro"), QStringLiteral("Teste"));
    EXPECT_EQ(critical.ok.toStdString(), "OK");
}

TEST(PlatformTexts, WithoutTheCatalogueTheBoxesStillWork) {
    QTemporaryDir empty;
    // A folder without a catalogue gives a null translator, and the captions stay Qt's built-in
    // English ones.
    InstalledTexts texts{installPortugueseQtTexts(*QCoreApplication::instance(), empty.path())};
    EXPECT_EQ(texts.translator, nullptr);
    QtMessageBoxes boxes;
    SeenButtons question;
    readBoxButtons(question, QMessageBox::Yes);
    EXPECT_TRUE(boxes.question(QStringLiteral("Talvek"), QStringLiteral("Deseja continuar?")));
    EXPECT_EQ(question.yes.toStdString(), "Yes");
}
