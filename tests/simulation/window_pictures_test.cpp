// The stand-table, thinning and after-thinning windows rendered as the user sees them, into the
// build folder, where a person can look at them.
#include "tests/support/window_pictures.h"
#include "app/end_window.h"
#include "app/options_dialog.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/summary_window.h"
#include "simulation/thinning_chart_window.h"
#include "simulation/thinning_dialog.h"
#include "simulation/tree_charts_window.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/test_session.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace talvek;
using talvek::testing::renderWindow;

TEST(SimulationWindowPictures, EveryWindowRendersWithContent) {
    talvek::testing::TestSession t;
    // The session starts without a stand, so the state is filled before the first window that
    // shows it is loaded.
    talvek::testing::simulatedStand(t.state);
    t.forms.get<Form1>();
    renderWindow(t.forms.get<Form5>(), "Form5");
    Form6* thinning = t.forms.get<Form6>();
    // The option comes before the text, so that the picture shows the percentage box enabled, as
    // it is when a user types in it.
    thinning->optDmecanico->setChecked(true);
    thinning->txtDmecanico->setText("30");
    renderWindow(thinning, "Form6");
    renderWindow(t.forms.get<form7>(), "form7");
    renderWindow(t.forms.get<Terminar>(), "Terminar");
}

TEST(SimulationWindowKeyboard, TabWalksTheStandTableButtonsFromLeftToRight) {
    talvek::testing::TestSession t;
    talvek::testing::simulatedStand(t.state);
    Form5* f = t.forms.get<Form5>();
    // nextInFocusChain follows the order stored in the widgets, so the window need not be shown or
    // active for this check.
    const std::vector<QWidget*> row{f->cmdProjectar, f->cmdDesbastar, f->cmdTerminar, f->cmdImprimir, f->cmdVGraficos};
    // Written as i + 1 < size, because each step looks at a pair: five buttons give four
    // comparisons.
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_EQ(row[i]->nextInFocusChain(), row[i + 1]) << row[i]->objectName().toStdString();
}

namespace {

// The windows shown as the simulation shows them, over a simulated stand and two records.
struct KeyboardSession : talvek::testing::TestSession {
    // The stand and both records are in place before any window opens, since the windows show what
    // the state holds. The first year is a text and the second a number, as a typed year and a
    // projected one are.
    KeyboardSession() {
        talvek::testing::simulatedStand(state);
        talvek::testing::recordRow(state, 0, "2010", 20.0, "AD");
        talvek::testing::recordRow(state, 1, 2015.0, 25.0, "AD");
        forms.get<Form1>();
    }
    // Key presses and focusWidget() depend on the window being active, so the tests wait for that
    // first. EXPECT is used because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    QWidget* shownActive(QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};

using Opening = std::function<QWidget*(KeyboardSession&)>;

QWidget* standTable(KeyboardSession& s) { return s.forms.showWithOwner<Form5>(); }
QWidget* afterThinning(KeyboardSession& s) { return s.forms.showWithoutOwner<form7>(); }
QWidget* summary(KeyboardSession& s) { return s.forms.showWithOwner<Form10>(); }

}  // namespace

// Tab and Shift+Tab leave a grid for the controls beside it; the arrows move between its cells.
TEST(SimulationWindowKeyboard, TabLeavesTheGridArrowsMoveInIt) {
    struct Case {
        Opening open;
        const char *grid, *next, *previous;
    };
    const Case cases[] = {
        {standTable, "Grelha", "cmdProjectar", "cmdVGraficos"},
        {afterThinning, "Grelha", "cmdProjectar", "cmdVGrafico"},
        {summary, "GrelhaTotal", "cmdVoltar", "cmdImprimir"},
    };
    for (const Case& c : cases) {
        KeyboardSession t;
        QWidget* w = t.shownActive(c.open(t));
        SCOPED_TRACE(w->metaObject()->className());
        // Found by object name, so one loop serves windows of different classes. The names in the
        // cases must match those set on the widgets.
        auto* grid = w->findChild<QTableWidget*>(c.grid);
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->currentRow(), 1);
        // The arrows must change the current row while the focus stays on the grid.
        EXPECT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Tab);
        // focusWidget() is null when no widget of the application has the focus, and the next line
        // reads its name.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.next);
        // Tab has just moved the focus away, so it goes back to the grid before the backward step
        // is tried.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.previous);
    }
}

// Every command of a window answers its own access key, picture buttons included.
TEST(SimulationWindowKeyboard, EveryButtonHasAnAccessKeyOfItsOwn) {
    const Opening windows[] = {
        standTable,
        afterThinning,
        summary,
        [](KeyboardSession& s) -> QWidget* { return s.forms.showWithoutOwner<Form8>(); },
        [](KeyboardSession& s) -> QWidget* { return s.forms.showWithOwner<Form9>(); },
    };
    for (const Opening& open : windows) {
        KeyboardSession t;
        QWidget* w = open(t);
        SCOPED_TRACE(w->metaObject()->className());
        std::set<QString> keys;
        for (const QPushButton* b : w->findChildren<QPushButton*>()) {
            const QString key = b->shortcut().toString();
            EXPECT_FALSE(key.isEmpty()) << b->objectName().toStdString();
            // insert() reports false in .second when the key is already in the set: two buttons on
            // the same letter fail at the second one, and the message names it.
            EXPECT_TRUE(keys.insert(key).second) << b->objectName().toStdString() << " repeats " << key.toStdString();
        }
        // Without this, a window in which no buttons were found would pass, as the loop would have
        // nothing to check.
        EXPECT_GE(keys.size(), 2u);
    }
}

// A picture button's access key clicks it, as a caption's does.
TEST(SimulationWindowKeyboard, PictureButtonsAnswerTheirAccessKeys) {
    KeyboardSession t;
    auto* table = static_cast<Form5*>(t.shownActive(standTable(t)));
    ASSERT_FALSE(table->cmdImprimir->shortcut().isEmpty());
    ASSERT_FALSE(table->cmdVGraficos->shortcut().isEmpty());
    // The print dialog is answered with a refusal, so the test counts its opening without anything
    // being printed.
    t.printer.accept = false;
    // The shortcut holds letter and modifier together. key() takes the letter alone, and Alt is
    // passed separately, as keyClick expects.
    QTest::keyClick(table, QKeySequence(table->cmdImprimir->shortcut())[0].key(), Qt::AltModifier);
    QTest::keyClick(table, QKeySequence(table->cmdVGraficos->shortcut())[0].key(), Qt::AltModifier);
    QTest::qWait(300);  // a shortcut clicks with a short press animation
    EXPECT_EQ(t.printer.dialogs, 1);
    EXPECT_TRUE(t.forms.isLoaded<Form8>());
}
