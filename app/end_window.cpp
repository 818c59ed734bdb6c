/*
 * Offers what can be done with a finished simulation: view its summary, print it, save the report,
 * start another or leave. Each button forwards to a handler that works through the shared context.
 * Saving takes the report's path from that context, asks for a target and passes both to
 * copyReport, whose helpers read the bytes, split them into lines and write them with uniform line
 * ends. Failures travel back as false and become one message in the save handler.
 */
#include "app/end_window.h"

#include "app/start_window.h"
#include "shell/message_boxes.h"
#include "shell/print_picture.h"
#include "shell/printing.h"
#include "shell/tab_order.h"
#include "simulation/print_report.h"
#include "simulation/summary_window.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace talvek {

namespace {

// The caption is decoded as UTF-8, which accented captions such as "Guardar a si&mulação" need;
// the ampersand marks the access key.
QPushButton* commandButton(QWidget* parent, const char* name, const char* caption, const QIcon& picture) {
    auto* b = new QPushButton(picture, QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setIconSize(QSize(20, 20));
    b->setMinimumHeight(34);
    return b;
}

// Every line of the text, ended by CR, LF or CR LF; a last line without an end counts.
QList<QByteArray> linesOf(const QByteArray& text) {
    // For example, "a\r\n\r\nb" gives "a", "" and "b", and "a\r" gives only "a". Empty text gives
    // no lines.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

// Ends every line with CR LF whatever the source used, including a last line that had no end. The
// final flush matters because QFile buffers writes, so a full disk may show only then.
bool writeLines(QFile& out, const QByteArray& text) {
    for (const QByteArray& line : linesOf(text))
        if (out.write(line) != line.size() || out.write("\r\n", 2) != 2) return false;
    return out.flush();
}

bool readAll(const QString& path, QByteArray& text) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    text = in.readAll();
    // QFile::readAll can return partial data after an error, so the error state decides, not the
    // size of the text.
    return in.error() == QFileDevice::NoError;
}

// Compares canonical paths, so links and relative spellings of one file match. Both must exist,
// because canonicalFilePath is empty for a missing file and two missing files would look equal.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// The chosen file is created (or emptied) before the report is read, as the user expects
// of a save; only saving onto the report itself reads first, so the report is not lost.
bool copyReport(const QString& report, const QString& target) {
    QByteArray text;
    const bool ontoItself = sameFile(report, target);
    if (ontoItself && !readAll(report, text)) return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // By now the target has been emptied, so a report that cannot be read leaves an empty file
    // behind along with the false result.
    if (!ontoItself && !readAll(report, text)) return false;
    return writeLines(out, text);
}

}  // namespace

Terminar::Terminar(AppContext& ctx) : FormBase(ctx) {
    setObjectName("Terminar");
    setWindowTitle(QString::fromUtf8("Terminar Simulação"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QStyle* st = style();
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    cmdGrafSim = commandButton(Frame1, "cmdGrafSim", "&Gráfico e tabela de simulação",
                               st->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdImprimirSim = commandButton(Frame1, "cmdImprimirSim", "&Imprimir simulação", printerPicture());
    cmdSalvarSim =
        commandButton(Frame1, "cmdSalvarSim", "Guardar a si&mulação", st->standardIcon(QStyle::SP_DialogSaveButton));
    cmdNovaSimulacao =
        commandButton(Frame1, "cmdNovaSimulacao", "&Nova simulação", st->standardIcon(QStyle::SP_FileIcon));
    cmdsair = commandButton(this, "cmdsair", "&Sair", st->standardIcon(QStyle::SP_DialogCloseButton));

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(cmdGrafSim, 0, 0);
    grid->addWidget(cmdImprimirSim, 0, 1);
    grid->addWidget(cmdSalvarSim, 1, 0);
    grid->addWidget(cmdNovaSimulacao, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(cmdsair);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    chainTabOrder({cmdGrafSim, cmdImprimirSim, cmdSalvarSim, cmdNovaSimulacao, cmdsair});

    onClick(cmdGrafSim, [this] { cmdGrafSim_Click(); });
    onClick(cmdImprimirSim, [this] { cmdImprimirSim_Click(); });
    onClick(cmdSalvarSim, [this] { cmdSalvarSim_Click(); });
    onClick(cmdNovaSimulacao, [this] { cmdNovaSimulacao_Click(); });
    onClick(cmdsair, [this] { cmdsair_Click(); });
}

// While this window is loaded, the start window's two controls for running a simulation are
// switched off.
void Terminar::formLoad() {
    // Nothing to disable when the start window is not loaded.
    if (Entrada* start = ctx_.forms.find<Entrada>()) {
        start->Sim->setEnabled(false);
        start->cmdSimulacao->setEnabled(false);
    }
}

// Centres the window over its owner each time the program shows it, not just the first time.
// Spontaneous events come from the window system, such as a restore after minimising, and leave
// the position alone. With an owner centred at (500, 400) and a frame of 300 by 200, the corner
// goes to (350, 300).
void Terminar::showEvent(QShowEvent* e) {
    if (QWidget* owner = parentWidget(); owner && !e->spontaneous())
        move(owner->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    FormBase::showEvent(e);
}

void Terminar::cmdGrafSim_Click() {
    ctx_.forms.showWithOwner<Form10>();
    hide();
}

void Terminar::cmdImprimirSim_Click() { PrintReport(ctx_, this); }

void Terminar::cmdSalvarSim_Click() {
    const QString report = QString::fromStdString(ctx_.state.gFichSim);
    QString proposed = report;
    // A report named "pinhal.temp" is proposed as "pinhal"; the name must end in those five
    // characters for this to hold.
    proposed.chop(5);  // without ".temp"
    const QString target = ctx_.dialogs.saveFileName(this, QStringLiteral("Guardar a simulação - ficheiro ") + report,
                                                     QStringLiteral("text (*.txt)"), proposed);
    // Without a chosen path nothing is written and no message appears.
    if (target.isEmpty()) return;
    if (!copyReport(ctx_.reportPath(), target))
        ctx_.boxes.critical(QStringLiteral("Erro!"), QString::fromUtf8("Erro de gravação do ficheiro..."));
}

void Terminar::cmdNovaSimulacao_Click() {
    clearSimulation(ctx_);
    AppContext& ctx = ctx_;  // this window closes with every other one
    // From here on only the local reference is used, since reading ctx_ would go through this
    // object.
    ctx.forms.unload<Entrada>();
    ctx.forms.showWithoutOwner<Entrada>();
}

void Terminar::cmdsair_Click() { leaveProgram(ctx_); }

}  // namespace talvek
