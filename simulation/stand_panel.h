// The stand panel: the stand-table windows show it, and the chart windows repeat it from
// their opener.
#pragma once

#include <QGridLayout>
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

    QGridLayout* grid() const { return static_cast<QGridLayout*>(box->layout()); }

    /// Copies the opener's captions; the year comes from the options dialog's year box.
    template <class Opener> void copyFrom(const Opener& opener, const QString& yearText) {
        txtIdade->setText(opener.txtIdade->text());
        txtADom->setText(opener.txtADom->text());
        txtCQualidd->setText(opener.txtCQualidd->text());
        txtDmedio->setText(opener.txtDmedio->text());
        txtAno->setText(yearText);
    }
};

/// The frame with the five captions and their empty value labels, two to a row.
StandPanel makeStandPanel(QWidget* parent, const QString& frameCaption = {});

/// An empty value label in the panel's look, named by its caption for screen readers.
QLabel* panelValueLabel(QWidget* parent, const char* name, const QString& caption);

/// A caption and its text, unframed, on a row of their own below the panel's lines.
QLabel* addPanelLine(StandPanel& panel, const QString& caption, const char* name);

}  // namespace talvek
