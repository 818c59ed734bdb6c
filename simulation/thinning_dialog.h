// The thinning dialog. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace talvek {

class Form6 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form6(AppContext& ctx);

    QRadioButton* optDmecanico = nullptr;
    QRadioButton* optDselectivo = nullptr;
    QRadioButton* optInvisivel = nullptr;
    QLineEdit* txtDmecanico = nullptr;
    QLineEdit* txtDselectivo = nullptr;
    QPushButton* cmdOk = nullptr;
};

} // namespace talvek
