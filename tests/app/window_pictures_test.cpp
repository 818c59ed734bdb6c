// Every window of the start and stand input, rendered as the user sees it, into the build folder.
#include "app/about_window.h"
#include "tests/app/app_fixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

#include <set>

using namespace talvek;
using namespace talvek::testing;

namespace {

/// Distinct colours in a sample of the picture: a blank window has one or two.
size_t colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return seen.size();
}

class WindowPictures : public AppTest {
protected:
    void render(QWidget* w, const char* name) {
        w->show();
        QCoreApplication::processEvents();
        const QImage image = w->grab().toImage();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("window_pictures");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"))) << name;
        EXPECT_GT(image.width(), 150) << name;
        EXPECT_GT(image.height(), 80) << name;
        EXPECT_GT(colours(image), 20u) << name << ": looks blank";
    }
};

} // namespace

TEST_F(WindowPictures, EveryWindowRendersWithContent) {
    render(start(), "Entrada");
    start()->OModelo_Click();
    render(s.forms.find<Form1>(), "Form1");
    s.forms.find<Form1>()->cmdOK_Click();
    start()->Sim_Click();
    Form2* data = s.forms.find<Form2>();
    data->txtIdade->setText("12");
    data->txtADominante->setText("10");
    render(data, "Form2");
    data->cmdDPndesb_Click();
    render(s.forms.find<Form3>(), "Form3");
    data->cmdDPdesb_Click();
    Form4* thinned = s.forms.find<Form4>();
    thinned->optCDap->setChecked(true);
    render(thinned, "Form4");
    start()->Ajuda_Click();
    render(s.forms.find<frmAbout>(), "frmAbout");
}
