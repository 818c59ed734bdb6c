// The stand-data dialog. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form2 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form2(AppContext& ctx);

    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPushButton* cmdDPndesb = nullptr;
    QPushButton* cmdDPdesb = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancelar = nullptr;
};

} // namespace talvek
