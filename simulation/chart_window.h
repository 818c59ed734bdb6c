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

    StandPanel panel_;

private:
    QString typedYear();
};

} // namespace talvek
