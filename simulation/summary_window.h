// The summary of a finished simulation: the record table as a grid and a chart of
// volume by age, printable under a two-line heading.
#pragma once

#include "shell/form_base.h"
#include "simulation/chart.h"
#include "simulation/grid_view.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace talvek {

class Form10 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form10(AppContext& ctx);

    void formLoad() override;
    void Tabela();
    void Grafico();
    void cmdImprimir_Click();
    void cmdVoltar_Click();

    QLabel* lblV = nullptr;
    GridView* GrelhaTotalView = nullptr;  ///< shows GrelhaTotal
    ChartView* MSChart1 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdVoltar = nullptr;
    Grid GrelhaTotal;

protected:
    void formUnload() override;

private:
    QImage chartPictureThroughClipboard();
};

}  // namespace talvek
