// The model-options dialog: bark, year and the limits of the assortments.
#pragma once

#include "shell/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QGridLayout;
// Only pointers to this type appear below, so a declaration is enough.
class QGroupBox;

namespace talvek {

// Reached from the start window's options commands; Form2 also brings it up on loading while
// gIcasca is unset.
class Form1 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form1(AppContext& ctx);

    void formLoad() override;
    void cmdOK_Click();

    // The control pointers start as null and must not be dereferenced before they are assigned.
    QRadioButton* optVcc = nullptr;
    QRadioButton* optVsc = nullptr;
    QLineEdit* txtAno = nullptr;
    QLineEdit* txtDmin = nullptr;
    QLineEdit* txtCmin = nullptr;
    QLineEdit* txtAltcorte = nullptr;
    QLineEdit* txtDdesp = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    QGroupBox* buildVolumes();
    QGroupBox* buildYear();
    QGroupBox* buildLimits();
    bool storeYear();
    bool storeLimits();
    bool limitsRefused();
};

}  // namespace talvek
