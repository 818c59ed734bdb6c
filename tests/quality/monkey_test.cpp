// Random sessions through the real windows: enabled buttons and menu commands, random texts in
// enabled boxes, option choices, windows closed from their title bar; the message boxes answer
// at random and every end of the program is recorded. Nothing may crash, no NaN or infinity may
// reach a label, a cell or the report, and every message must be one of the program's own.
// Every step must also keep the simulation's own record: no run-time error, no record appended
// twice, no row of another simulation, and options that stay fixed while a simulation runs.

#include "app/end_window.h"
#include "app/never_thinned_entry.h"
#include "app/options_dialog.h"
#include "app/stand_data_dialog.h"
#include "app/start_window.h"
#include "app/thinned_entry.h"
#include "shell/program_end.h"
#include "shell/regional.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/summary_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/thinning_dialog.h"
#include "simulation/tree_charts_window.h"
#include "tests/support/test_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

using namespace talvek;
using namespace talvek::testing;

namespace {

constexpr int kSessions = 300;
constexpr int kActions = 60;
constexpr unsigned kSeed = 20261221u;
constexpr int kCoursePercent = 12;  ///< actions that follow one of the courses below

const QStringList kTexts = {"",    "0",    "1",    "5",      "7",     "10",     "12",     "15",    "16",
                            "20",  "20.0", "25",   "30",     "45",    "45.01",  "50",     "60",    "100",
                            "150", "600",  "1000", "1200.5", "1500",  "2001",   "32767",  "40000", "-1",
                            "-5",  "0.15", "2.30", "0.5",    "1e300", "-1e300", "1e-300", "abc",   "1,5",
                            "  ",  "22.5", "9.9",  "18.75",  "3",     "35",     "8",      "999999"};

/// Hostile but plausible: a Portuguese decimal comma, digit grouping, a lone point or sign,
/// the extremes of a double and ages too small for the model.
const QStringList kHostile = {"12,5", "0,15", "2,001", "10,5",  "1,5",    ",",      ".",    "-.",
                              "+",    "-",    "1 000", "1e308", "-1e308", "1e-300", "1e-5", "0.001",
                              "0.01", "0.2",  "0.5",   "1.e3",  "12.",    ".5"};

/// Limits the wrong way round: a small-wood top above the timber top, a stump above a tree.
const std::map<QString, QStringList> kSwapped = {
    {"txtDmin", {"5", "6", "7"}}, {"txtDdesp", {"20", "25", "30"}}, {"txtAltcorte", {"8", "15", "30"}}};

/// Values a forester would type into each box, so that sessions get deep into a simulation.
const std::map<QString, QStringList> kPlausible = {
    {"txtIdade", {"10", "12", "15", "20", "25"}},
    {"txtADominante", {"8", "10", "12", "15"}},
    {"txtNArvVP", {"800", "1000", "1500", "2000"}},
    {"txtAvivas", {"600", "800", "1000"}},
    {"txtAbasal", {"15", "20", "25"}},
    {"txtDmin", {"20.0", "10", "8"}},
    {"txtDp93", {"25", "30", "35"}},
    {"txtDmecanico", {"15", "25", "30", "50"}},
    {"txtDselectivo", {"10", "12", "15", "18"}},
    {"txtAno", {"2001", "2010"}},
};

/// A cell copied from a spreadsheet brings its tab or line end along.
QString pastedCell(const QString& value, int way) {
    switch (way % 4) {
    case 0: return value + "\n";
    case 1: return value + "\r\n";
    case 2: return "\t" + value;
    default: return value + "\t";
    }
}

/// A number written with a comma was read somewhere as if it were another number. The volumes'
/// caption repeats the stump height as typed in the options dialog, comma and all.
bool hasCommaNumber(const QString& text) {
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    static const QRegularExpression typedStumpHeight(QStringLiteral("corte a [^\\r\\n]* m:"));
    return comma.match(QString(text).remove(typedStumpHeight)).hasMatch();
}

bool hasNanOrInf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

bool isRunTimeError(const ShownBox& box) { return box.text.startsWith(QString::fromUtf8("Erro de execução")); }

/// A message the program itself shows: its titles, and never the run time's error.
bool isProgramMessage(const ShownBox& box) {
    static const QStringList titles = {
        "Dados Inválidos",
        "Dados inválidos",
        "Dados inválidos - A AB residual deve ter valores entre 50 e 75 % da AB do povoamento",
        "Insuficiência de Dados",
        "Insuficiência de Dados...",
        "Resultados Inconsistentes",
        "Dados Inconsistentes",
        "Erro",
        "Erro!",
        "Limite máximo de simulações atingido"};
    return titles.contains(box.title) && !box.text.trimmed().isEmpty() && !hasNanOrInf(box.text);
}

/// Typed texts in the trace, their tabs and line ends made visible.
QString quoted(QString text) {
    text.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
    return "\"" + text + "\"";
}

// ---- The simulation's record as the summary reads it ----

constexpr int kRecordCells = 10;  ///< year, age, code and the seven totals of a record row

QString cellText(const SharedValue& v) {
    return v.isNull() ? QStringLiteral("(nulo)") : QString::fromStdString(v.toText());
}

QStringList recordTexts(const std::array<SharedValue, kTotalCells>& row) {
    QStringList texts;
    for (int c = 0; c < kRecordCells; ++c) texts << cellText(row[c]);
    return texts;
}

/// Year less age, which a projection advances together; NaN when either is no number.
double yearLessAge(const std::array<SharedValue, kTotalCells>& row) {
    try {
        return row[0].toNumber() - row[1].toNumber();
    } catch (const ComputationFailure&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

/// The rows of the record table that the summary lists: up to the first empty one.
std::vector<QStringList> listedRecords(const SharedState& s) {
    std::vector<QStringList> rows;
    for (int i = 0; i <= kTotalLimit && i < kTotalRows && !s.gTotais[i][0].isEmpty(); ++i)
        rows.push_back(recordTexts(s.gTotais[i]));
    return rows;
}

std::vector<QStringList> summaryRows(const Grid& g) {
    std::vector<QStringList> rows;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList texts;
        for (int c = 0; c < g.cols(); ++c) texts << g.text(r, c);
        rows.push_back(texts);
    }
    return rows;
}

/// The report's blocks, each from its line of stars to the next.
QList<QByteArray> reportBlocks(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    const QByteArray stars = "\r\n" + QByteArray(160, '*') + "\r\n";
    QList<QByteArray> blocks;
    for (qsizetype at = bytes.indexOf(stars); at >= 0;) {
        const qsizetype next = bytes.indexOf(stars, at + stars.size());
        blocks << bytes.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    return blocks;
}

/// The block's title and panel lines, to name it in a message.
QString blockHeading(const QByteArray& block) {
    QStringList lines;
    for (const QByteArray& line : block.split('\n'))
        if (const QByteArray t = line.trimmed(); !t.isEmpty() && !t.startsWith('*') && lines.size() < 3)
            lines << QString::fromLatin1(t);
    return lines.join(" | ");
}

/// What the current simulation has recorded so far, followed step by step. A simulation runs
/// from a start window's loading to the next one (after "Nova simulação" or its close box).
struct SimulationWatch {
    QPointer<QWidget> start;              ///< the start window this simulation began in
    int lastIndex = -1;                   ///< gNTotais after the last step
    std::vector<QStringList> rows;        ///< record rows appended since the simulation began
    double yearLessAge = 0;               ///< years, of its first row
    bool standEntered = false;            ///< a stocking was confirmed in this simulation
    std::optional<QStringList> options;   ///< the stored options at the simulation command
    QString year;                         ///< gAno at the simulation command
    QString reportPath;                   ///< the report the blocks below were read from
    qint64 reportSize = -1;               ///< bytes, when last read
    qsizetype blocksSeen = 0;             ///< blocks of reportPath already compared
    std::optional<QByteArray> lastBlock;  ///< the last block this simulation appended
    QPointer<QWidget> summary;            ///< the last summary compared with the rows
};

QStringList storedOptions(const SharedState& s) {
    return {cellText(s.gIcasca), cellText(s.gDmin), cellText(s.gDdesp), cellText(s.gCmin), cellText(s.gAltcorte)};
}
const QStringList kOptionNames = {"gIcasca", "gDmin", "gDdesp", "gCmin", "gAltcorte"};

struct Fault {
    QString detail;
    unsigned seed = 0;
    QString moves;
    int sessions = 0;
};

class Monkey {
public:
    void runSession(unsigned seed, std::map<QString, int>& stops, std::map<QString, int>& titles, int& actions) {
        {
            TestSession s;
            s_ = &s;
            play(seed, stops, titles, actions);
            s_ = nullptr;
        }
        // Nothing of this session is left to act on the next one, so that each repeats alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    void play(unsigned seed, std::map<QString, int>& stops, std::map<QString, int>& titles, int& actions) {
        TestSession& s = *s_;
        rng_.seed(seed);
        seed_ = seed;
        trace_ = QStringLiteral("session seed %1\n").arg(seed);
        faultedNow_.clear();
        boxesSeen_ = 0;
        s.forms.showWithoutOwner<Entrada>();
        beginSimulation();
        settle();
        int i = 0;
        if (percent() < 60) {
            i = enterStand();
            actions += i;
            if (ended() && !s.boxes.shown.empty()) ++stops[s.boxes.shown.back().text];  // the stand was out of range
        }
        for (; i < kActions && !ended(); ++i) {
            refillAnswers();
            const size_t shownBefore = s.boxes.shown.size();
            act();
            if (ended())
                ++stops[s.boxes.shown.size() > shownBefore ? s.boxes.shown.back().text
                                                           : QStringLiteral("(exit without a message)")];
            ++actions;
            checkWindows();
        }
        for (const ShownBox& box : s.boxes.shown) {
            ++titles[box.title];
            if (!isRunTimeError(box) && !isProgramMessage(box)) fault(box.title + ": " + box.text);
        }
        checkReport(s);
    }

    template <class T> T pick(const QList<T>& items) {
        return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(rng_)];
    }
    int percent() { return std::uniform_int_distribution<int>(0, 99)(rng_); }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(rng_); }
    bool ended() const { return s_->end.count > 0; }

    /// The window when it is on show and the program still runs.
    template <class T> T* open() const {
        T* w = s_->forms.find<T>();
        return !ended() && w && w->isVisible() ? w : nullptr;
    }

    /// Mostly what a forester would type into that box, else anything, hostile or swapped;
    /// now and then a plausible value pasted from a spreadsheet cell.
    QString someText(const QString& box) {
        const auto plausible = kPlausible.find(box);
        const auto swapped = kSwapped.find(box);
        const int p = percent();
        if (p < 58 && plausible != kPlausible.end()) return pick(plausible->second);
        if (p < 65 && plausible != kPlausible.end()) return pastedCell(pick(plausible->second), percent());
        if (p < 72 && swapped != kSwapped.end()) return pick(swapped->second);
        return p < 86 ? pick(kHostile) : pick(kTexts);
    }
    QString maybePasted(const QString& value) { return percent() < 10 ? pastedCell(value, percent()) : value; }

    void refillAnswers() {
        s_->boxes.answers.clear();
        for (int k = 0; k < 4; ++k) s_->boxes.answers.push_back(percent() < 50);
        s_->printer.accept = percent() < 70;
        s_->dialogs.answer = percent() < 60 ? QDir(s_->dir.path()).filePath("copia.txt") : QString();
    }

    // ---- Steps: each is logged, run, settled and watched ----

    void click(QAbstractButton* b) {
        if (ended() || !b || !b->isVisible() || !b->isEnabled()) return;
        log(b->window(), b->objectName() + " click");
        if (b->objectName() == QLatin1String("cmdOk") &&
            (qobject_cast<Form3*>(b->window()) || qobject_cast<Form4*>(b->window())))
            sim_.standEntered = true;
        b->click();
        settle();
    }
    void type(QLineEdit* e, const QString& text) {
        if (ended() || !e || !e->isVisible() || !e->isEnabled()) return;
        log(e->window(), e->objectName() + " = " + quoted(text));
        e->setText(text);
        settle();
    }
    void trigger(QAction* a) {
        log(s_->forms.find<Entrada>(), "menu " + a->objectName());
        a->trigger();
        settle();
    }
    void closeBox(QWidget* w) {
        log(w, "close");
        w->close();
        settle();
    }
    /// Another window of the program taken into use, as a click on it does.
    void activate(QWidget* w) {
        log(w, "activate");
        w->activateWindow();
        settle();
    }
    /// Closed windows are deleted and the closing of charts by another window's activation has
    /// run, as between two clicks of a user.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        watch();
    }

    // ---- The stand entry at the start of a session or of a new simulation ----

    /// A valid start, varied at random, so that many sessions reach the simulation itself;
    /// without stocking, "Ok" is pressed with no stand entry dialog confirmed. Returns the
    /// number of actions it took.
    int enterStand(bool withStocking = true) {
        Entrada* start = open<Entrada>();
        if (!start) return 0;
        click(start->cmdParametros);
        if (Form1* options = open<Form1>()) {
            if (percent() < 50) click(options->optVsc);
            if (percent() < 15) {
                QLineEdit* box =
                    pick(QList<QLineEdit*>{options->txtAno, options->txtDmin, options->txtAltcorte, options->txtDdesp});
                type(box, someText(box->objectName()));
            }
            click(options->cmdOk);
        }
        const bool optionsLeftOpen = percent() < 12 && leaveOptionsOpen();
        if (Entrada* st = open<Entrada>()) click(st->cmdSimulacao);
        Form2* data = open<Form2>();
        if (!data) return 4;  // the options were refused: the session goes on from there
        if (percent() < 7) enterAbsurdStand();
        else enterPlausibleStand(withStocking);
        if (Form1* options = open<Form1>(); optionsLeftOpen && options && percent() < 50) click(options->cmdOk);
        return 12;
    }

    void enterPlausibleStand(bool withStocking) {
        Form2* data = open<Form2>();
        const QString age = pick(QStringList{"10", "12", "15", "15", "20", "25", "30"});
        if (percent() < 50) {
            type(data->txtADominante, maybePasted(pick(QStringList{"8", "10", "12", "15"})));
        } else {
            click(data->optCQualidade);
            click(pick(
                QList<QRadioButton*>{data->optMElev, data->optElev, data->optMedia, data->optBaixa, data->optMBaixa}));
        }
        type(data->txtIdade, percent() < 8 ? pick(kHostile) : maybePasted(age));
        if (percent() < 25) leaveOtherEntryOpen();
        if (withStocking) enterStocking(age.toInt() <= 15 && percent() < 60);
        if (Form2* d = open<Form2>()) click(d->cmdOk);
    }

    /// Live or planted trees of a never-thinned stand, or the parameters of a thinned one.
    void enterStocking(bool neverThinned) {
        Form2* data = open<Form2>();
        if (!data) return;
        if (neverThinned) {
            click(data->cmdDPndesb);
            if (Form3* never = open<Form3>()) {
                click(percent() < 50 ? never->optArvVivas : never->optArvPlant);
                type(never->txtNArvVP, maybePasted(pick(QStringList{"600", "1000", "1500", "2500"})));
                click(never->cmdOk);
            }
        } else {
            click(data->cmdDPdesb);
            if (Form4* thinned = open<Form4>()) {
                click(thinned->optPPovoamento);
                type(thinned->txtAvivas, maybePasted(pick(QStringList{"500", "800", "1000"})));
                type(thinned->txtAbasal, pick(QStringList{"12", "18", "25"}));
                type(thinned->txtDmin, pick(QStringList{"8", "10", "12"}));
                type(thinned->txtDp93, pick(QStringList{"25", "30", "35"}));
                click(thinned->cmdOk);
            }
        }
    }

    /// A stand no pine reaches but whose table can be built: a huge dominant height entered as
    /// a thinned stand by its parameters, mostly followed to the summary.
    void enterAbsurdStand() {
        Form2* data = open<Form2>();
        click(data->optADominante);
        type(data->txtADominante, pick(QStringList{"10000", "10000", "5000", "1000"}));
        type(data->txtIdade, pick(QStringList{"20", "20", "25", "30"}));
        click(data->cmdDPdesb);
        if (Form4* thinned = open<Form4>()) {
            click(thinned->optPPovoamento);
            type(thinned->txtAvivas, "600");
            type(thinned->txtAbasal, "20");
            type(thinned->txtDmin, "10");
            type(thinned->txtDp93, "30");
            click(thinned->cmdOk);
        }
        if (Form2* d = open<Form2>()) click(d->cmdOk);
        for (int k = upTo(2); k > 0; --k)
            if (Form5* table = open<Form5>()) click(table->cmdProjectar);
        if (percent() < 80) toSummary();
    }

    /// The options dialog opened again and typed into, then left open while the simulation
    /// starts; true when it was.
    bool leaveOptionsOpen() {
        Entrada* start = open<Entrada>();
        if (!start || !start->cmdSimulacao->isEnabled()) return false;
        click(start->cmdParametros);
        Form1* options = open<Form1>();
        if (!options) return false;
        QLineEdit* box = pick(QList<QLineEdit*>{options->txtAltcorte, options->txtAltcorte, options->txtAno,
                                                options->txtDmin, options->txtDdesp});
        type(box, box == options->txtAltcorte ? QStringLiteral("0.5") : someText(box->objectName()));
        if (percent() < 30) click(options->optVcc->isChecked() ? options->optVsc : options->optVcc);
        return true;
    }

    /// The thinned-stand dialog left open in either mode, filled or not but never confirmed,
    /// before the stand goes in through either dialog.
    void leaveOtherEntryOpen() {
        if (Form2* data = open<Form2>()) click(data->cmdDPdesb);
        Form4* thinned = open<Form4>();
        if (!thinned) return;
        if (percent() < 70) {
            click(thinned->optPPovoamento);
            for (QLineEdit* e : {thinned->txtAvivas, thinned->txtAbasal, thinned->txtDmin, thinned->txtDp93})
                if (percent() < 50) type(e, someText(e->objectName()));
        } else {
            click(thinned->optCDap);
            type(pick(QList<QLineEdit*>(thinned->txt1.begin(), thinned->txt1.end())),
                 pick(QStringList{"100", "12,5", "."}));
        }
    }

    // ---- Courses through the windows of a running simulation ----

    /// One of the courses below that the windows on show allow; false when none does.
    bool followCourse() {
        QList<std::function<void()>> courses;
        if (standTableOnShow()) courses << [this] { chartLeftOpen(); } << [this] { toSummary(); };
        if (open<Form5>() && !open<form7>()) courses << [this] { thin(); };
        if (open<Terminar>()) courses << [this] { summaryLeftOpen(); } << [this] { newSimulationThenCloseBox(); };
        if (Form1* options = open<Form1>(); options && simulating())
            courses << [this, options] { click(options->cmdOk); };
        if (courses.isEmpty()) return false;
        pick(courses)();
        return true;
    }

    /// The stand-table window in use: the active one of the two, else the after-thinning one.
    StandTableForm* standTableOnShow() const {
        StandTableForm* table = open<Form5>();
        StandTableForm* thinned = open<form7>();
        if (table && QApplication::activeWindow() == table) return table;
        return thinned ? thinned : table;
    }

    bool simulating() const {
        const Entrada* start = s_->forms.find<Entrada>();
        return start && !start->OModelo->isEnabled();
    }

    QList<QAbstractButton*> commandsOf(QWidget* w) const {
        QList<QAbstractButton*> out;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->window() == w && b->isEnabled() && b->isVisibleTo(w) && !isExit(b)) out << b;
        return out;
    }

    /// "Terminar Simulação" or another command of a stand-table window.
    void pressCommand(StandTableForm* w, int terminatePercent) {
        if (percent() < terminatePercent) return click(w->cmdTerminar);
        if (const QList<QAbstractButton*> commands = commandsOf(w); !commands.isEmpty()) click(pick(commands));
    }

    /// A chart opened from a stand-table window and left open while the opener's commands are
    /// pressed, then one more command on the stand-table window that is on show after them.
    void chartLeftOpen() {
        if (open<Form5>() && !open<form7>() && percent() < 50) thin();
        if (form7* thinned = open<form7>()) {
            click(thinned->cmdVGrafico);
            if (open<form7>()) pressCommand(thinned, 60);
        } else if (Form5* table = open<Form5>()) {
            click(table->cmdVGraficos);
            if (open<Form5>()) pressCommand(table, 60);
        }
        if (StandTableForm* next = standTableOnShow(); next && percent() < 70) pressCommand(next, 20);
    }

    /// A thinning the model mostly accepts, so that sessions reach the after-thinning window.
    void thin() {
        if (Form5* table = open<Form5>()) click(table->cmdDesbastar);
        Form6* dialog = open<Form6>();
        if (!dialog) return;
        const SharedValue& ba = s_->state.gBA;
        if (percent() < 60 || !ba.isSet()) {
            click(dialog->optDmecanico);
            type(dialog->txtDmecanico, pick(QStringList{"30", "30", "15", "25", "50"}));
        } else {
            click(dialog->optDselectivo);
            type(dialog->txtDselectivo, formatFixed(ba.toNumber() * pick(QList<double>{0.55, 0.6, 0.7}), 2));
        }
        click(dialog->cmdOk);
    }

    void toSummary() {
        if (StandTableForm* table = standTableOnShow()) click(table->cmdTerminar);
        if (Terminar* end = open<Terminar>()) click(end->cmdGrafSim);
    }

    /// The summary left by its back button, its close box or another window of the program,
    /// then a command of the end window.
    void summaryLeftOpen() {
        click(open<Terminar>()->cmdGrafSim);
        Form10* summary = open<Form10>();
        if (!summary) return;
        const int way = percent();
        if (way < 35) click(summary->cmdVoltar);
        else if (way < 70) closeBox(summary);
        else if (Entrada* start = open<Entrada>()) activate(start);
        if (Terminar* end = open<Terminar>())
            if (const QList<QAbstractButton*> commands = commandsOf(end); !commands.isEmpty()) click(pick(commands));
    }

    /// "Nova simulação", a second simulation taken a few projections, then mostly the start
    /// window's close box and a third start, with or without its stocking.
    void newSimulationThenCloseBox() {
        click(open<Terminar>()->cmdNovaSimulacao);
        enterStand();
        for (int k = upTo(3); k > 0; --k)
            if (Form5* table = open<Form5>()) click(table->cmdProjectar);
        if (percent() < 75) {
            if (Entrada* start = open<Entrada>()) closeBox(start);
            enterStand(percent() < 50);
        }
    }

    // ---- Random steps ----

    static bool isExit(const QAbstractButton* b) { return b->objectName() == QLatin1String("cmdsair"); }

    /// In the order of their class names: the application lists them in no fixed order.
    static QList<QWidget*> visibleWindows() {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow()) out << w;
        std::sort(out.begin(), out.end(), [](const QWidget* a, const QWidget* b) {
            return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
        });
        return out;
    }

    void act() {
        if (percent() < kCoursePercent && followCourse()) return;
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return;
        // Mostly the window the user looks at: the active one.
        QWidget* active = QApplication::activeWindow();
        const bool looksAtActive = percent() < 70;  // drawn every time, so that a session repeats alone
        QWidget* w = active && windows.contains(active) && looksAtActive ? active : pick(windows);
        const int kind = percent();
        if (kind < 4) {
            if (w != s_->forms.find<Entrada>() || percent() < 5) closeBox(w);  // the start window's mostly ends the run
            return;
        }
        if (kind < 12) {
            if (auto* e = open<Entrada>()) {
                QList<QAction*> enabled;
                for (QAction* a : e->menuBar()->actions())
                    if (a->isEnabled() && a->isVisible() && (a != e->Sair || percent() < 5)) enabled << a;
                if (!enabled.isEmpty()) trigger(pick(enabled));
            }
            return;
        }
        QList<QWidget*> controls;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->window() == w && b->isEnabled() && b->isVisibleTo(w) && (!isExit(b) || percent() < 5)) controls << b;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->window() == w && e->isEnabled() && e->isVisibleTo(w))
                controls << e << e;  // typing as likely as clicking
        if (controls.isEmpty()) return;
        QWidget* c = pick(controls);
        if (auto* e = qobject_cast<QLineEdit*>(c)) type(e, someText(e->objectName()));
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) click(b);
    }

    // ---- The rules every step keeps ----

    void beginSimulation() {
        sim_ = SimulationWatch{};
        sim_.start = s_->forms.find<Entrada>();
        sim_.lastIndex = s_->state.gNTotais;
    }

    void watch() {
        watchRunTimeError();
        if (ended()) return;  // a stop may leave the state half changed
        if (QWidget* start = s_->forms.find<Entrada>(); start && start != sim_.start) beginSimulation();
        watchRecords();
        watchReport();
        watchSummary();
        watchOptions();
    }

    /// No failure of the computation ever reaches the user.
    void watchRunTimeError() {
        for (; boxesSeen_ < s_->boxes.shown.size(); ++boxesSeen_)
            if (const ShownBox& box = s_->boxes.shown[boxesSeen_]; isRunTimeError(box))
                fault("a run-time error box: " + box.text);
        if (ended() && s_->end.lastStatus == ExitStatus::RunTimeError) fault("the program ended by a run-time error");
    }

    /// Follows the rows appended to the record table. Within one simulation the records run
    /// "AD" at the entry, then per projection "AD" five years on, each thinning recorded as
    /// "D" just before the "AD" of its projection or as the last row: the year and the age
    /// grow with every "AD" after the first, and no "D" follows a "D". So two equal rows in a
    /// row, year, age, code and totals alike, are one block appended twice. Every "AD" and
    /// "D" advances the year and the age together, so year less age stays as at the entry.
    void watchRecords() {
        const SharedState& s = s_->state;
        if (s.gNTotais < sim_.lastIndex) {  // the record table was started afresh
            sim_.rows = listedRecords(s);
            sim_.lastIndex = s.gNTotais;
            return;
        }
        bool appended = false;
        for (int i = sim_.lastIndex + 1; i <= s.gNTotais && i < kTotalLimit; ++i) {
            appended = true;
            const QStringList row = recordTexts(s.gTotais[i]);
            if (sim_.rows.empty()) {
                sim_.yearLessAge = yearLessAge(s.gTotais[i]);
                if (!sim_.standEntered)
                    fault("a stand table of a stand this simulation never entered", "first record: " + row.join(' '));
            } else {
                if (row == sim_.rows.back()) fault("a record appended twice (" + row[2] + ")", "row: " + row.join(' '));
                if (std::abs(yearLessAge(s.gTotais[i]) - sim_.yearLessAge) > 1e-6)
                    fault("the year changed within a simulation",
                          "first row: " + sim_.rows.front().join(' ') + "\nthis row: " + row.join(' '));
            }
            sim_.rows.push_back(row);
        }
        sim_.lastIndex = s.gNTotais;
        if (appended && listedRecords(s) != sim_.rows)
            fault("a record table with rows of another simulation", tableDifference(listedRecords(s)));
    }

    QString tableDifference(const std::vector<QStringList>& listed) const {
        QString text = QStringLiteral("this simulation appended %1 rows, the table lists %2:")
                           .arg(sim_.rows.size())
                           .arg(listed.size());
        for (const QStringList& row : listed) text += "\n  " + row.join(' ');
        return text;
    }

    /// The same rule on the report's blocks, where records past the table's limit still go.
    void watchReport() {
        const QString path = s_->ctx.reportPath();
        if (path != sim_.reportPath) {
            sim_.reportPath = path;
            sim_.reportSize = -1;
            sim_.blocksSeen = 0;
        }
        const qint64 size = QFileInfo(path).size();
        if (size == sim_.reportSize) return;
        sim_.reportSize = size;
        const QList<QByteArray> blocks = reportBlocks(path);
        for (qsizetype k = sim_.blocksSeen; k < blocks.size(); ++k) {
            if (sim_.lastBlock == blocks[k]) fault("a report block appended twice", blockHeading(blocks[k]));
            sim_.lastBlock = blocks[k];
        }
        sim_.blocksSeen = blocks.size();
    }

    /// A summary opened afresh lists exactly the rows this simulation appended.
    void watchSummary() {
        Form10* summary = open<Form10>();
        if (!summary || summary == sim_.summary) return;
        sim_.summary = summary;
        if (summaryRows(summary->GrelhaTotal) != sim_.rows)
            fault("a summary with rows of another simulation", tableDifference(summaryRows(summary->GrelhaTotal)));
    }

    /// From the simulation command to the next simulation the stored options and the year stay
    /// as they were, and the simulation command stays disabled once the stand table is on.
    void watchOptions() {
        const SharedState& s = s_->state;
        if (!simulating()) return;
        if (!sim_.options) {
            sim_.options = storedOptions(s);
            sim_.year = cellText(s.gAno);
        }
        const QStringList now = storedOptions(s);
        for (int k = 0; k < now.size(); ++k)
            if (now[k] != (*sim_.options)[k])
                fault("an option changed within a simulation: " + kOptionNames[k],
                      (*sim_.options)[k] + " became " + now[k]);
        if (s.gProjectado != "sim" && cellText(s.gAno) != sim_.year)
            fault("the year changed within a simulation", sim_.year + " became " + cellText(s.gAno));
        const Entrada* start = s_->forms.find<Entrada>();
        if (!sim_.rows.empty() && (start->cmdSimulacao->isEnabled() || start->Sim->isEnabled()))
            fault(QString::fromUtf8("\"Simulação\" enabled again within a simulation"));
    }

    // ---- Checks of what is on show and in the files ----

    void checkWindows() {
        // The charts repeat the options dialog's year as typed there, comma and all.
        const Form1* options = s_->forms.find<Form1>();
        const auto typedYear = [options](const QLabel* l) {
            return options && l->objectName() == QLatin1String("txtAno") && l->text() == options->txtAno->text();
        };
        for (QWidget* w : QApplication::topLevelWidgets()) {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (hasNanOrInf(l->text()) || (hasCommaNumber(l->text()) && !typedYear(l)))
                    fault(l->objectName() + " shows " + l->text());
            for (QTableWidget* t : w->findChildren<QTableWidget*>())
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 0; c < t->columnCount(); ++c)
                        if (auto* item = t->item(r, c); item && isFaultyCell(item->text()))
                            fault("a cell shows " + item->text());
        }
    }

    /// No table holds a negative quantity: trees, areas, heights and volumes are all 0 or more.
    static bool isFaultyCell(const QString& text) {
        return hasNanOrInf(text) || hasCommaNumber(text) || text.trimmed().startsWith(QLatin1Char('-'));
    }

    /// Every block begins with an empty line and the stars and ends with its Total row.
    static void checkReport(TestSession& s) {
        const QDir dir(s.dir.path());
        for (const QString& name : dir.entryList({"*.temp"}, QDir::Files)) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            ASSERT_FALSE(hasNanOrInf(QString::fromLatin1(bytes))) << name.toStdString();
            ASSERT_FALSE(hasCommaNumber(QString::fromLatin1(bytes))) << "a comma number in " << name.toStdString();
            ASSERT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << name.toStdString();
            const QByteArray stars(160, '*');
            const QList<QByteArray> blocks = bytes.split('\n');
            int starts = 0, totals = 0;
            for (const QByteArray& line : blocks) {
                if (line == stars + "\r") ++starts;
                if (line.trimmed().startsWith("Total")) ++totals;
            }
            ASSERT_EQ(starts, totals) << "a report block without its Total row in " << name.toStdString();
        }
    }

    /// The first seed and moves of each distinct fault, and in how many sessions it came.
    void fault(const QString& what, const QString& detail = {}) {
        auto [it, fresh] = faults.try_emplace(what, Fault{detail, seed_, trace_});
        if (faultedNow_.insert(what).second) ++it->second.sessions;
    }

    void log(QWidget* w, const QString& what) {
        ++reached[w->metaObject()->className()];
        trace_ += w->metaObject()->className() + QStringLiteral(": ") + what + "\n";
    }

public:
    std::map<QString, Fault> faults;
    std::map<QString, int> reached;  ///< actions per window class

private:
    TestSession* s_ = nullptr;
    SimulationWatch sim_;
    std::mt19937 rng_;
    unsigned seed_ = 0;
    QString trace_;
    std::set<QString> faultedNow_;  ///< faults of the session under way
    size_t boxesSeen_ = 0;
};

void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith(QLatin1String("This plugin does not support"))) return;  // offscreen has no window manager
    std::cerr << msg.toStdString() << '\n';
    if (type == QtFatalMsg) std::abort();
}

unsigned fromEnvironment(const char* name, unsigned otherwise) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : value.toUInt();
}

TEST(Monkey, RandomSessionsThroughTheRealWindows) {
    qInstallMessageHandler(quietPlatform);
    std::map<QString, int> stops, titles;
    int actions = 0;
    // Session k runs from seed + k, so that a failure repeats alone: TALVEK_MONKEY_SEED gives
    // the seed, TALVEK_MONKEY_SESSIONS how many sessions follow it.
    const unsigned seed = fromEnvironment("TALVEK_MONKEY_SEED", kSeed);
    const unsigned sessions = fromEnvironment("TALVEK_MONKEY_SESSIONS", kSessions);
    Monkey monkey;
    for (unsigned session = 0; session < sessions; ++session) {
        SCOPED_TRACE("session seed " + std::to_string(seed + session));
        monkey.runSession(seed + session, stops, titles, actions);
        if (HasFatalFailure()) return;
    }
    for (const auto& [what, f] : monkey.faults)
        ADD_FAILURE() << what.toStdString() << (f.detail.isEmpty() ? "" : "\n") << f.detail.toStdString() << "\nin "
                      << f.sessions << " sessions, first with seed " << f.seed << " (TALVEK_MONKEY_SEED=" << f.seed
                      << " TALVEK_MONKEY_SESSIONS=1 repeats it), after:\n"
                      << f.moves.toStdString();
    std::cout << "monkey: " << sessions << " sessions, " << actions << " actions\n";
    for (const auto& [text, n] : stops) std::cout << "  stop x" << n << ": " << text.toStdString() << '\n';
    for (const auto& [window, n] : monkey.reached)
        std::cout << "  actions in " << window.toStdString() << ": " << n << '\n';
    for (const auto& [title, n] : titles)
        std::cout << "  messages titled \"" << title.toStdString() << "\": " << n << '\n';
}

}  // namespace
