/*
 * Summarises the recorded simulation as a grid, draws volume against age from that same grid, and
 * prints the chart. Tabela has to run before Grafico, since it fills the GrelhaTotal that the
 * chart reads. The window title and the text of lblV serve again as the two heading lines on
 * paper. Leaving the window leads to the simulation's end window.
 */
#include "simulation/summary_window.h"

#include "results/summary_table.h"
#include "shell/option_texts.h"
#include "shell/printing.h"
#include "shell/simulation_end.h"
#include "shell/tab_order.h"
#include "simulation/chart_window_parts.h"
#include "simulation/close_on_deactivation.h"
#include "simulation/picture_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace talvek {

namespace {

constexpr int kChartWidth = 520, kChartHeight = 340;  // px: 0.8 of it fits a portrait page

// An inch has 2540 hundredths of a millimetre, so 96 pixels at 96 dpi give 2540.
double hundredthsOfMm(int pixels, double dotsPerInch) { return pixels * 2540.0 / dotsPerInch; }

// Centred across the page, 1000 twips down, at 0.8 of the picture's own size.
QRectF printRect(double pageWidth, double w, double h) {
    // 0.4 * w is half of the drawn width 0.8 * w, which puts the middle of the picture on the
    // middle of the page. With pageWidth 12000 and w 10000 the left edge is at 2000 and the width
    // is 8000, leaving 2000 on the right.
    return QRectF(pageWidth / 2 - 0.4 * w, 1000, 0.8 * w, 0.8 * h);
}

}  // namespace

Form10::Form10(AppContext& ctx) : FormBase(ctx) {
    setObjectName("Form10");
    setWindowTitle(QString::fromUtf8("Características Simuladas do Povoamento"));

    lblV = new QLabel(this);
    lblV->setObjectName("lblV");
    QFont bold = lblV->font();
    bold.setBold(true);
    lblV->setFont(bold);

    GrelhaTotalView = new GridView(this);
    GrelhaTotalView->setObjectName("GrelhaTotal");
    GrelhaTotalView->setAccessibleName(QStringLiteral("Tabela de simulação"));
    GrelhaTotalView->setMinimumHeight(200);

    MSChart1 = new ChartView(this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setFixedSize(kChartWidth, kChartHeight);

    cmdImprimir = makePrintButton(this);
    cmdVoltar = new QPushButton(QStringLiteral("&Voltar ao ecran anterior"), this);
    cmdVoltar->setObjectName("cmdVoltar");
    cmdVoltar->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblV);
    // The grid alone has a stretch factor, so it takes the spare height while the chart keeps its
    // fixed size.
    layout->addWidget(GrelhaTotalView, 1);
    layout->addWidget(MSChart1, 0, Qt::AlignHCenter);
    layout->addLayout(buttonRow(cmdImprimir, cmdVoltar));
    chainTabOrder({cmdVoltar, cmdImprimir, GrelhaTotalView});

    onClick(cmdImprimir, [this] { cmdImprimir_Click(); });
    onClick(cmdVoltar, [this] { cmdVoltar_Click(); });
    closeWhenAnotherWindowActivates(this);
}

void Form10::formLoad() {
    Tabela();
    Grafico();
}

void Form10::Tabela() {
    lblV->setText(volumeBasisLabel(ctx_.state.gIcasca, ctx_.options.typedStumpHeight()));
    GrelhaTotal = summaryGrid(ctx_.state);
    GrelhaTotalView->showGrid(GrelhaTotal);
}

void Form10::Grafico() { MSChart1->showChart(volumeByAgeChart(GrelhaTotal)); }

// Replaces whatever the clipboard held with the chart and returns the image read back from it.
// Without a clipboard, or when a null image comes back, the picture as drawn is used, so printing
// doesn't depend on the clipboard working.
QImage Form10::chartPictureThroughClipboard() {
    const QImage drawn = MSChart1->picture();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return drawn;
    clipboard->setImage(drawn);
    const QImage back = clipboard->image();
    return back.isNull() ? drawn : back;
}

void Form10::cmdImprimir_Click() {
    // Asked first, so that cancelling leaves the clipboard untouched.
    if (!ctx_.printer.choosePrinter(this)) return;
    const QImage picture = chartPictureThroughClipboard();
    // width() counts device pixels, so the resolution is scaled by the picture's own ratio. 1040
    // pixels with ratio 2 on a 96 dpi screen are measured at 192 dpi and give about 13758, the
    // same as 520 pixels with ratio 1.
    const double dpi = MSChart1->logicalDpiX() * picture.devicePixelRatio();
    const double w = hundredthsOfMm(picture.width(), dpi), h = hundredthsOfMm(picture.height(), dpi);
    ctx_.printer.printHeadedPicture({windowTitle(), lblV->text()}, 14, picture,
                                    printRect(ctx_.printer.pageWidthTwips(), w, h));
}

void Form10::cmdVoltar_Click() {
    ctx_.simulationEnd.showEndWindowWithoutOwner();
    close();
}

void Form10::formUnload() { ctx_.simulationEnd.showEndWindowWithoutOwner(); }

}  // namespace talvek
