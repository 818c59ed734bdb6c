// What the two stand-table windows share: the stand panel, the grid with its caption, the
// button row, and how a computed table is put on them and read back for the report.
#pragma once

#include "results/report_file.h"
#include "results/stand_table.h"
#include "shell/form_base.h"
#include "simulation/grid_view.h"
#include "simulation/stand_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QVBoxLayout;

namespace talvek {

class StandTableForm : public FormBase<QWidget> {
public:
    /// Prints the report file.
    void cmdImprimir_Click();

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
    QPushButton* cmdTerminar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    GridView* GrelhaView = nullptr;
    Grid Grelha;  ///< the table on show, as the report, the record and the charts read it

protected:
    StandTableForm(AppContext& ctx, const QString& title, const QString& frameCaption);

    /// The buttons, left to right: "Projectar...", other, "Terminar Simulação", print, chart.
    void addButtons(const QString& projectCaption, QPushButton* other, QPushButton* chart);
    QPushButton* commandButton(const char* name, const QString& caption);
    /// The picture button that opens the charts; caption as for pictureButton.
    QPushButton* chartButton(const char* name, const QString& caption);

    /// The table's texts on the labels, its cells into Grelha and on screen.
    void showTable(const StandTable& table);
    /// The panel's texts as a report block copies them.
    ReportPanel reportPanel() const;
    /// The stump height as typed in the options dialog, which the table's caption shows.
    QString typedStumpHeight();

    StandPanel panel_;  ///< lines of a window's own go below the Weibull parameters

private:
    void addWeibull();

    QVBoxLayout* layout_ = nullptr;
};

}  // namespace talvek
