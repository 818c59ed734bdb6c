// The stand-table window. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"
#include "simulation/grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form5 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form5(AppContext& ctx);

    QLabel* txtIdade = nullptr;
    QLabel* txtADom = nullptr;
    QLabel* txtAno = nullptr;
    QLabel* txtCQualidd = nullptr;
    QLabel* txtDmedio = nullptr;
    QLabel* txtA = nullptr;
    QLabel* txtB = nullptr;
    QLabel* txtC = nullptr;
    QLabel* lblTGrelha = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdProjectar = nullptr;
    QPushButton* cmdDesbastar = nullptr;
    QPushButton* cmdTerminar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVGraficos = nullptr;
    Grid Grelha;
};

} // namespace talvek
