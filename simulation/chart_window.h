// What the two chart windows share: the stand panel, the print and back buttons, printing
// their own image, and closing when another window of the program becomes active.
#pragma once

#include "shell/form_base.h"
#include "simulation/chart.h"
#include "simulation/stand_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QLayout;

namespace talvek {

class ChartWindow : public FormBase<QWidget> {
public:
    explicit ChartWindow(AppContext& ctx);

    void cmdImprimir_Click();
    virtual void cmdVoltar_Click() = 0;

    QLabel* txtIdade = nullptr;
    QLabel* txtADom = nullptr;
    QLabel* txtCQualidd = nullptr;
    QLabel* txtDmedio = nullptr;
    QLabel* txtAno = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVoltar = nullptr;

protected:
    /// The panel above the charts, the buttons below.
    void arrange(QLayout* charts);
    /// The opener's panel captions and the year typed in the options dialog.
    template <class Opener> void copyPanel(const Opener& opener) { panel_.copyFrom(opener, typedYear()); }

    enum class Reshow { WithOwner, WithoutOwner };
    /// The opener comes back only while it is still loaded and not put away: one closed
    /// meanwhile (a projection) would otherwise be loaded afresh from a stand that is gone,
    /// and one put away (the simulation ended, a thinning confirmed) would be offered for
    /// a second time.
    template <class Opener> void reshowOpener(Reshow how) {
        if (how == Reshow::WithOwner) ctx_.forms.returnWithOwner<Opener>();
        else ctx_.forms.returnWithoutOwner<Opener>();
    }
    /// Back: the opener first, then this window closes (and its unload reshows the opener).
    template <class Opener> void goBackTo(Reshow how) {
        reshowOpener<Opener>(how);
        close();
    }

    StandPanel panel_;

private:
    QString typedYear();
};

}  // namespace talvek
