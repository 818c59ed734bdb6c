// The model-options dialog. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace talvek {

class Form1 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form1(AppContext& ctx);

    QRadioButton* optVcc = nullptr;
    QRadioButton* optVsc = nullptr;
    QLineEdit* txtAno = nullptr;
    QLineEdit* txtDmin = nullptr;
    QLineEdit* txtCmin = nullptr;
    QLineEdit* txtAltcorte = nullptr;
    QLineEdit* txtDdesp = nullptr;
    QPushButton* cmdOk = nullptr;
};

} // namespace talvek
