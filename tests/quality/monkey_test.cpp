// Random sessions through the real windows: enabled buttons and menu commands, random texts in
// enabled boxes, option choices, windows closed from their title bar; the message boxes answer
// at random and every end of the program is recorded. Nothing may crash, no NaN or infinity may
// reach a label, a cell or the report, and every message must be one of the program's own.

#include "app/never_thinned_entry.h"
#include "app/options_dialog.h"
#include "app/stand_data_dialog.h"
#include "app/start_window.h"
#include "app/thinned_entry.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/summary_window.h"
#include "tests/support/test_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <random>

using namespace talvek;
using namespace talvek::testing;

namespace {

constexpr int kSessions = 300;
constexpr int kActions = 60;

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

/// A number written with a comma was read somewhere as if it were another number.
bool hasCommaNumber(const QString& text) {
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    return comma.match(text).hasMatch();
}

bool hasNanOrInf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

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

class Monkey {
public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    void runSession(std::map<QString, int>& stops, std::map<QString, int>& titles, int& actions) {
        TestSession s;
        trace_.clear();
        s.forms.showWithoutOwner<Entrada>();
        int i = 0;
        if (percent() < 60) {
            i = enterStand(s);
            actions += i;
            if (s.end.count > 0) ++stops[s.boxes.shown.back().text];  // the stand itself was out of range
        }
        for (; i < kActions && s.end.count == 0; ++i) {
            refillAnswers(s);
            const size_t shownBefore = s.boxes.shown.size();
            act(s);
            if (s.end.count > 0)
                ++stops[s.boxes.shown.size() > shownBefore ? s.boxes.shown.back().text
                                                           : QStringLiteral("(exit without a message)")];
            ++actions;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            checkWindows(s);
        }
        for (const ShownBox& box : s.boxes.shown) {
            ++titles[box.title];
            if (!isProgramMessage(box)) fault(box.title + ": " + box.text);
        }
        checkReport(s);
    }

private:
    template <class T> T pick(const QList<T>& items) {
        return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(rng_)];
    }
    int percent() { return std::uniform_int_distribution<int>(0, 99)(rng_); }

    /// Mostly what a forester would type into that box, else anything, hostile or swapped.
    QString someText(const QString& box) {
        const auto plausible = kPlausible.find(box);
        const auto swapped = kSwapped.find(box);
        const int p = percent();
        if (p < 65 && plausible != kPlausible.end()) return pick(plausible->second);
        if (p < 72 && swapped != kSwapped.end()) return pick(swapped->second);
        return p < 86 ? pick(kHostile) : pick(kTexts);
    }

    void refillAnswers(TestSession& s) {
        s.boxes.answers.clear();
        for (int k = 0; k < 4; ++k) s.boxes.answers.push_back(percent() < 50);
        s.printer.accept = percent() < 70;
        s.dialogs.answer = percent() < 60 ? QDir(s.dir.path()).filePath("copia.txt") : QString();
    }

    /// A valid start, varied at random, so that many sessions reach the simulation itself.
    /// Returns the number of actions it took.
    int enterStand(TestSession& s) {
        const std::function<void(QAbstractButton*)> click = [&](QAbstractButton* b) {
            log(b->window(), b->objectName() + " click");
            b->click();
        };
        const std::function<void(QLineEdit*, const QString&)> type = [&](QLineEdit* e, const QString& t) {
            log(e->window(), e->objectName() + " = \"" + t + "\"");
            e->setText(t);
        };
        Entrada* start = s.forms.find<Entrada>();
        click(start->cmdParametros);
        Form1* options = s.forms.find<Form1>();
        if (percent() < 50) click(options->optVsc);
        if (percent() < 15) {
            QLineEdit* box =
                pick(QList<QLineEdit*>{options->txtAno, options->txtDmin, options->txtAltcorte, options->txtDdesp});
            type(box, someText(box->objectName()));
        }
        click(options->cmdOk);
        click(start->cmdSimulacao);
        Form2* data = s.forms.find<Form2>();
        if (!data || !data->isVisible()) return 4;  // the options were refused: the session goes on from there
        const QString age = pick(QStringList{"10", "12", "15", "15", "20", "25", "30"});
        if (percent() < 50) {
            type(data->txtADominante, pick(QStringList{"8", "10", "12", "15"}));
        } else {
            click(data->optCQualidade);
            click(pick(
                QList<QRadioButton*>{data->optMElev, data->optElev, data->optMedia, data->optBaixa, data->optMBaixa}));
        }
        type(data->txtIdade, percent() < 8 ? pick(kHostile) : age);
        if (percent() < 25) leaveOtherEntryOpen(s, data, click, type);
        if (age.toInt() <= 15 && percent() < 60) {
            click(data->cmdDPndesb);
            if (Form3* never = s.forms.find<Form3>()) {
                click(percent() < 50 ? never->optArvVivas : never->optArvPlant);
                type(never->txtNArvVP, pick(QStringList{"600", "1000", "1500", "2500"}));
                click(never->cmdOk);
            }
        } else {
            click(data->cmdDPdesb);
            if (Form4* thinned = s.forms.find<Form4>()) {
                click(thinned->optPPovoamento);
                type(thinned->txtAvivas, pick(QStringList{"500", "800", "1000"}));
                type(thinned->txtAbasal, pick(QStringList{"12", "18", "25"}));
                type(thinned->txtDmin, pick(QStringList{"8", "10", "12"}));
                type(thinned->txtDp93, pick(QStringList{"25", "30", "35"}));
                click(thinned->cmdOk);
            }
        }
        click(data->cmdOk);
        return 12;
    }

    /// The thinned-stand dialog left open in either mode, filled or not but never confirmed,
    /// before the stand goes in through either dialog.
    void leaveOtherEntryOpen(TestSession& s, Form2* data, const std::function<void(QAbstractButton*)>& click,
                             const std::function<void(QLineEdit*, const QString&)>& type) {
        click(data->cmdDPdesb);
        Form4* thinned = s.forms.find<Form4>();
        if (!thinned || !thinned->isVisible()) return;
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

    static bool isExit(const QAbstractButton* b) { return b->objectName() == QLatin1String("cmdsair"); }

    static QList<QWidget*> visibleWindows() {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow()) out << w;
        return out;
    }

    void act(TestSession& s) {
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return;
        // Mostly the window the user looks at: the active one.
        QWidget* active = QApplication::activeWindow();
        QWidget* w = active && windows.contains(active) && percent() < 70 ? active : pick(windows);
        const int kind = percent();
        if (kind < 4) {
            if (w != s.forms.find<Entrada>() || percent() < 5) {  // closing the start window ends the run
                log(w, "close");
                w->close();
            }
            return;
        }
        if (kind < 12) {
            if (auto* e = s.forms.find<Entrada>(); e && e->isVisible()) {
                QList<QAction*> enabled;
                for (QAction* a : e->menuBar()->actions())
                    if (a->isEnabled() && a->isVisible() && (a != e->Sair || percent() < 5)) enabled << a;
                if (!enabled.isEmpty()) {
                    QAction* a = pick(enabled);
                    log(e, "menu " + a->objectName());
                    a->trigger();
                }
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
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            e->setText(someText(e->objectName()));
            log(w, e->objectName() + " = \"" + e->text() + "\"");
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            log(w, b->objectName() + " click");
            b->click();
        }
    }

    void checkWindows(TestSession&) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (hasNanOrInf(l->text()) || hasCommaNumber(l->text())) fault(l->objectName() + " shows " + l->text());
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

    /// The first trace of each distinct fault.
    void fault(const QString& what) {
        if (!faults.count(what)) faults[what] = trace_;
    }

    void log(QWidget* w, const QString& what) {
        ++reached[w->metaObject()->className()];
        trace_ += w->metaObject()->className() + QStringLiteral(": ") + what + "\n";
    }

public:
    QString trace_;
    std::map<QString, QString> faults;
    std::map<QString, int> reached;  ///< actions per window class

private:
    std::mt19937 rng_;
};

void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith(QLatin1String("This plugin does not support"))) return;  // offscreen has no window manager
    std::cerr << msg.toStdString() << '\n';
    if (type == QtFatalMsg) std::abort();
}

TEST(Monkey, RandomSessionsThroughTheRealWindows) {
    qInstallMessageHandler(quietPlatform);
    std::map<QString, int> stops, titles;
    int actions = 0;
    // A fixed seed, so that a failure repeats; TALVEK_MONKEY_SEED explores other sessions.
    const QByteArray seed = qgetenv("TALVEK_MONKEY_SEED");
    Monkey monkey(seed.isEmpty() ? 20261221u : seed.toUInt());
    for (int session = 0; session < kSessions; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        monkey.runSession(stops, titles, actions);
        if (HasFatalFailure()) return;
    }
    for (const auto& [what, trace] : monkey.faults)
        ADD_FAILURE() << what.toStdString() << "\nafter:\n" << trace.toStdString();
    std::cout << "monkey: " << kSessions << " sessions, " << actions << " actions\n";
    for (const auto& [text, n] : stops) std::cout << "  stop x" << n << ": " << text.toStdString() << '\n';
    for (const auto& [window, n] : monkey.reached)
        std::cout << "  actions in " << window.toStdString() << ": " << n << '\n';
    for (const auto& [title, n] : titles)
        std::cout << "  messages titled \"" << title.toStdString() << "\": " << n << '\n';
}

}  // namespace
