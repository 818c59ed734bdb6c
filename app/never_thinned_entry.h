// Entry of a never-thinned stand. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace talvek {

class Form3 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form3(AppContext& ctx);

    QLineEdit* txtNArvVP = nullptr;
    QRadioButton* optArvVivas = nullptr;
    QRadioButton* optArvPlant = nullptr;
    QPushButton* cmdOk = nullptr;
};

} // namespace talvek
