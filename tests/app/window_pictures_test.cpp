// Every window of the start and stand input, rendered as the user sees it, into the build folder.
#include "tests/support/window_pictures.h"
#include "app/about_window.h"
#include "tests/app/app_fixture.h"

using namespace talvek;
using namespace talvek::testing;

namespace {

class WindowPictures : public AppTest {
protected:
    // The bounds are strict minimums, 151 by 81 pixels, which catch a window that comes out empty
    // or collapsed without fixing its exact size.
    void render(QWidget* w, const char* name) {
        const QImage image = renderWindow(w, name);
        EXPECT_GT(image.width(), 150) << name;
        EXPECT_GT(image.height(), 80) << name;
    }
};

}  // namespace

TEST_F(WindowPictures, EveryWindowRendersWithContent) {
    render(start(), "Entrada");
    start()->OModelo_Click();
    render(s.forms.find<Form1>(), "Form1");
    s.forms.find<Form1>()->cmdOK_Click();
    start()->Sim_Click();
    Form2* data = s.forms.find<Form2>();
    // Both buttons clicked below work from this age and height, so they are typed before either
    // click.
    data->txtIdade->setText("12");
    data->txtADominante->setText("10");
    render(data, "Form2");
    data->cmdDPndesb_Click();
    render(s.forms.find<Form3>(), "Form3");
    data->cmdDPdesb_Click();
    Form4* thinned = s.forms.find<Form4>();
    // Checked before rendering, so the picture shows Form4 with this input choice active.
    thinned->optCDap->setChecked(true);
    render(thinned, "Form4");
    start()->Ajuda_Click();
    render(s.forms.find<frmAbout>(), "frmAbout");
}
