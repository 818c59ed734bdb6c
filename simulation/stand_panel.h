// The stand panel that the chart windows repeat from their opener.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace talvek {

struct StandPanel {
    QGroupBox* box = nullptr;
    QLabel* txtIdade = nullptr;
    QLabel* txtADom = nullptr;
    QLabel* txtCQualidd = nullptr;
    QLabel* txtDmedio = nullptr;
    QLabel* txtAno = nullptr;

    /// Copies the opener's captions; the year comes from the options dialog's year box.
    template <class Opener> void copyFrom(const Opener& opener, const QString& yearText) {
        txtIdade->setText(opener.txtIdade->text());
        txtADom->setText(opener.txtADom->text());
        txtCQualidd->setText(opener.txtCQualidd->text());
        txtDmedio->setText(opener.txtDmedio->text());
        txtAno->setText(yearText);
    }
};

/// The panel's captions and empty value labels, in one frame.
StandPanel makeStandPanel(QWidget* parent);

/// A caption beside a value label, in the next free place or on a whole row of its own.
QLabel* addPanelValue(StandPanel& panel, const QString& caption, const char* name, bool wholeRow = false);

}  // namespace talvek
