// The stand-table, thinning and after-thinning windows rendered as the user sees them, into the
// build folder, where a person can look at them.
#include "tests/support/window_pictures.h"
#include "app/end_window.h"
#include "app/options_dialog.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/thinning_dialog.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/test_session.h"

#include <gtest/gtest.h>

#include <vector>

using namespace talvek;
using talvek::testing::renderWindow;

TEST(SimulationWindowPictures, EveryWindowRendersWithContent) {
    talvek::testing::TestSession t;
    // The state is filled before a window is created, because the windows load from it. It also
    // holds a pending 30 % thinning, which form7 needs.
    talvek::testing::simulatedStand(t.state);
    t.forms.get<Form1>();
    renderWindow(t.forms.get<Form5>(), "Form5");
    Form6* thinning = t.forms.get<Form6>();
    // The option comes first, since it enables the box. OK is never pressed, so form7 shows the
    // thinning stored by simulatedStand and not this entry.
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
    const std::vector<QWidget*> row{f->cmdProjectar, f->cmdDesbastar, f->cmdTerminar, f->cmdImprimir, f->cmdVGraficos};
    // Five buttons give four neighbouring pairs. nextInFocusChain returns the direct successor, so
    // a widget slipped between two buttons also fails the test.
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_EQ(row[i]->nextInFocusChain(), row[i + 1]) << row[i]->objectName().toStdString();
}
