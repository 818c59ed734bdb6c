/*
 * Checks the about box as the start window opens it: its caption, labels and logos, and the ways
 * to close it. open() fires the Ajuda command and then looks the form up among the loaded ones, so
 * a test gets the live window or null. A closed form counts as gone only after settle() has let it
 * be deleted, which is why isLoaded is asked after that call.
 */
#include "app/about_window.h"
#include "tests/app/app_fixture.h"

#include <QTest>

using namespace talvek;
using namespace talvek::testing;

namespace {
class AboutWindow : public AppTest {
protected:
    frmAbout* open() {
        start()->Ajuda_Click();
        return s.forms.find<frmAbout>();
    }
};
}  // namespace

TEST_F(AboutWindow, CaptionFollowsTheBuildsVersionWhileTheTitleKeepsItsText) {
    frmAbout* w = open();
    ASSERT_NE(w, nullptr);
    const std::string version = std::to_string(TALVEK_VERSION_MAJOR) + "." + std::to_string(TALVEK_VERSION_MINOR);
    EXPECT_EQ(w->windowTitle().toStdString(), "Talvek vs " + version);
    EXPECT_EQ(versionText().toStdString(), version) << "the application's version too";
    EXPECT_EQ(w->lblTitle->text().toStdString(), "Talvek vs 2.0");
    EXPECT_EQ(w->Label1->text(), w->lblTitle->text()) << "the shadow copies the title";
    // At 15 twips to the pixel, the offset of 30 twips across and 15 down becomes 2 and 1 pixels.
    EXPECT_EQ(w->Label1->pos() - w->lblTitle->pos(), QPoint(2, 1)) << "30 and 15 twips";
    EXPECT_TRUE(w->lblTitle->font().bold());
    EXPECT_EQ(w->lblTitle->font().pointSize(), 12);
    EXPECT_EQ(w->lblDisclaimer->text().toStdString(), "Modelo de Produção para Pinheiro Vesko");
    EXPECT_EQ(w->Label2->text().toStdString(), "2001");
    EXPECT_EQ(w->Label5[2]->text().toStdString(), "Edição:");
    EXPECT_EQ(w->Label5[1]->text().toStdString(), "Produção:");
    EXPECT_EQ(w->Label5[0]->text().toStdString(), "Modelo:");
    EXPECT_LT(w->Label5[2]->mapTo(w, QPoint()).y(), w->Label5[0]->mapTo(w, QPoint()).y());
    for (QLabel* logo : w->Image) EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(w->parentWidget(), start());
}

TEST_F(AboutWindow, OkEnterAndEscapeCloseItAndAjudaLoadsItAfresh) {
    for (auto key : {Qt::Key_Escape, Qt::Key_Return}) {
        // The form of the previous pass has been deleted, so each key is tried on a newly loaded
        // one.
        frmAbout* w = open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, key);
        settle();
        EXPECT_FALSE(s.forms.isLoaded<frmAbout>()) << key;
    }
    open()->cmdOK->click();
    settle();
    EXPECT_FALSE(s.forms.isLoaded<frmAbout>());
    EXPECT_NE(open(), nullptr);
}
