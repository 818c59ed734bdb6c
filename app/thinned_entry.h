// Entry of a stand thinned before. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace talvek {

class Form4 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form4(AppContext& ctx);

    QRadioButton* optPPovoamento = nullptr;
    QRadioButton* optCDap = nullptr;
    QLineEdit* txtAvivas = nullptr;
    QLineEdit* txtAbasal = nullptr;
    QLineEdit* txtDmin = nullptr;
    QLineEdit* txtDp93 = nullptr;
    QPushButton* cmdOk = nullptr;
};

} // namespace talvek
