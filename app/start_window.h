// The start window. (Placeholder: only what other windows use.)
#pragma once

#include "app/form_base.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

namespace talvek {

class Entrada : public FormBase<QMainWindow> {
    Q_OBJECT
public:
    explicit Entrada(AppContext& ctx);

    QPushButton* cmd = nullptr;
    QToolButton* cmdParametros = nullptr;
    QToolButton* cmdSimulacao = nullptr;
    QToolButton* cmdsair = nullptr;
    QToolButton* cmdAjuda = nullptr;
    QAction* OModelo = nullptr;
    QAction* Sim = nullptr;
    QAction* Ajuda = nullptr;
    QAction* Sair = nullptr;
};

} // namespace talvek
