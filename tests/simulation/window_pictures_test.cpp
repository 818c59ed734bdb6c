// The stand-table, thinning and after-thinning windows rendered as the user sees them, into the
// build folder, where a person can look at them.
#include "app/options_dialog.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/thinning_dialog.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>

using namespace talvek;

namespace {

size_t colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return seen.size();
}

void render(QWidget* w, const char* name) {
    w->show();
    QCoreApplication::processEvents();
    const QImage image = w->grab().toImage();
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("window_pictures");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"))) << name;
    EXPECT_GT(colours(image), 20u) << name << ": looks blank";
}

} // namespace

TEST(SimulationWindowPictures, EveryWindowRendersWithContent) {
    talvek::testing::TestSession t;
    talvek::testing::simulatedStand(t.state);
    t.forms.get<Form1>();
    render(t.forms.get<Form5>(), "Form5");
    Form6* thinning = t.forms.get<Form6>();
    thinning->optDmecanico->setChecked(true);
    thinning->txtDmecanico->setText("30");
    render(thinning, "Form6");
    render(t.forms.get<form7>(), "form7");
}

TEST(SimulationWindowKeyboard, TabWalksTheStandTableButtonsFromLeftToRight) {
    talvek::testing::TestSession t;
    talvek::testing::simulatedStand(t.state);
    Form5* f = t.forms.get<Form5>();
    const std::vector<QWidget*> row{f->cmdProjectar, f->cmdDesbastar, f->cmdTerminar, f->cmdImprimir, f->cmdVGraficos};
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_EQ(row[i]->nextInFocusChain(), row[i + 1]) << row[i]->objectName().toStdString();
}
