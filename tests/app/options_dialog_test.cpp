/*
 * Checks the model options: what an OK stores, in which order it stops at a bad entry, and when
 * the simulation commands are unlocked. The tests type into the dialog, call its OK and read the
 * shared state, where an empty value was never set and a null one was cleared by a new simulation.
 * Tables of cases use a new TestSession for each entry, because limits stored by one case would
 * change the next. Later tests cover reopening, the lock once a simulation has begun, focus order
 * and access keys.
 */
#include "model/taper.h"
#include "shell/regional.h"
#include "tests/app/app_fixture.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTest>

using namespace talvek;
using namespace talvek::testing;

namespace {

class OptionsDialog : public AppTest {
protected:
    Form1* open() {
        start()->OModelo_Click();
        return s.forms.find<Form1>();
    }
    bool simulationEnabled() { return start()->Sim->isEnabled() && start()->cmdSimulacao->isEnabled(); }
};

const QString kInvalid = QStringLiteral("Dados Inválidos");

}  // namespace

TEST_F(OptionsDialog, DesignValuesAreStoredAndUnlockTheSimulation) {
    Form1* f = open();
    const std::string year = QString::number(QDate::currentDate().year()).toStdString();
    EXPECT_EQ(f->txtAno->text().toStdString(), year);
    EXPECT_TRUE(f->optVcc->isChecked());
    EXPECT_EQ(f->windowTitle().toStdString(), "Opções do Modelo");
    f->cmdOK_Click();
    const SharedState& st = s.state;
    // The bark choice is kept as a whole number: 1 with bark, 0 without.
    EXPECT_EQ(st.gIcasca.kind(), SharedValue::Kind::Whole);
    EXPECT_EQ(st.gIcasca.toNumber(), 1);
    // The year is kept as the text typed, not as a number.
    EXPECT_TRUE(st.gAno.isText());
    EXPECT_EQ(st.gAno.toText(), year);
    EXPECT_EQ(st.gDmin.toNumber(), 20);
    EXPECT_EQ(st.gCmin.toNumber(), 2.3);
    EXPECT_EQ(st.gAltcorte.toNumber(), 0.15);
    EXPECT_EQ(st.gDdesp.toNumber(), 7);
    EXPECT_TRUE(s.boxes.shown.empty());
    EXPECT_TRUE(simulationEnabled());
    EXPECT_FALSE(f->isVisible());
    // The same form is kept, so a later Ajuda or options command can find it with its texts still
    // in place.
    EXPECT_EQ(s.forms.find<Form1>(), f) << "hidden, not closed";
}

TEST_F(OptionsDialog, AYearThatIsNoPositiveNumberIsRefusedButTheBarkChoiceStays) {
    // A year of more than four digits is refused too: the summary holds years as whole numbers.
    for (const char* year : {"", "abc", "0", "-1", "20x", "10000", "1e300"}) {
        TestSession run;
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        f->txtAno->setText(year);
        // Changes the proposed choice, so that the stored 0 can come only from this OK and not
        // from a default.
        f->optVsc->setChecked(true);
        f->cmdOK_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u) << year;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Exclamation);
        EXPECT_EQ(run.boxes.shown[0].title, kInvalid);
        EXPECT_EQ(run.boxes.shown[0].text.toStdString(), "Data Inválida");
        EXPECT_EQ(run.state.gIcasca.toNumber(), 0) << "stored first, whatever follows";
        EXPECT_TRUE(run.state.gAno.isEmpty());
        // The limits come after the year in the sequence, so a refused year leaves them unset.
        EXPECT_TRUE(run.state.gDmin.isEmpty());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(run.forms.find<Entrada>()->Sim->isEnabled());
    }
}

TEST_F(OptionsDialog, AYearWithDecimalsIsStoredAsTyped) {
    Form1* f = open();
    f->txtAno->setText("2010.5");
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gAno.toText(), "2010.5");
    EXPECT_TRUE(s.boxes.shown.empty());
}

TEST_F(OptionsDialog, ALimitThatDoesNotConvertStopsAtItAndKeepsTheEarlierOnes) {
    Form1* f = open();
    // The limits are taken in the order timber top, log length, stump height, small-wood top. An
    // empty second box therefore leaves the first stored and the last two untouched.
    f->txtCmin->setText("");
    f->cmdOK_Click();
    expectLastBox(ShownBox::Exclamation, kInvalid, kInvalid);
    EXPECT_EQ(s.state.gIcasca.toNumber(), 1);
    EXPECT_TRUE(s.state.gAno.isSet());
    EXPECT_EQ(s.state.gDmin.toNumber(), 20);
    EXPECT_TRUE(s.state.gCmin.isEmpty());
    EXPECT_TRUE(s.state.gAltcorte.isEmpty()) << "later limits unexamined";
    EXPECT_TRUE(s.state.gDdesp.isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(simulationEnabled());

    // The stump height was skipped the first time and is stored now, while the last limit fails in
    // its turn. Each OK shows one box, which makes two in all.
    f->txtCmin->setText("2.5");  // corrected: the whole sequence runs anew
    f->txtDdesp->setText("sete");
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gCmin.toNumber(), 2.5);
    EXPECT_EQ(s.state.gAltcorte.toNumber(), 0.15);
    EXPECT_TRUE(s.state.gDdesp.isEmpty());
    EXPECT_EQ(s.boxes.shown.size(), 2u);
}

// Limits no tree can reach would overflow the taper's powers when the table is built.
TEST_F(OptionsDialog, ALimitBeyondAnyTreeIsRefusedLikeOneThatDoesNotConvert) {
    struct Case {
        // Pointers to members pair each box with the shared value it fills, so one loop can serve
        // all the limits.
        QLineEdit* Form1::*box;
        const char* text;
        SharedValue SharedState::*stored;
    };
    // Altcorte at 1000.5 lies just over the bound, and the 1000 further down is still accepted:
    // the bound belongs to the allowed range.
    for (const Case& c : {Case{&Form1::txtDmin, "1e300", &SharedState::gDmin},
                          Case{&Form1::txtAltcorte, "1000.5", &SharedState::gAltcorte},
                          Case{&Form1::txtDdesp, "5000", &SharedState::gDdesp}}) {
        TestSession run;
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        (f->*c.box)->setText(c.text);
        f->cmdOK_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Exclamation);
        EXPECT_EQ(run.boxes.shown[0].text, kInvalid);
        EXPECT_TRUE((run.state.*c.stored).isEmpty()) << c.text;
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(run.forms.find<Entrada>()->Sim->isEnabled());
    }
    Form1* f = open();
    // The other boxes keep their proposals, so the small-wood top of 7 stays below this timber top
    // and cannot cause a refusal of its own.
    f->txtDmin->setText("1000");  // the bound itself is taken
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gDmin.toNumber(), 1000);
    EXPECT_TRUE(s.boxes.shown.empty());
}

// A small-wood top at or above the timber top gives negative small-wood volumes.
TEST_F(OptionsDialog, ASmallWoodTopAboveTheTimberTopIsRefusedBeforeAnythingIsStored) {
    struct Case {
        const char* dmin;
        const char* ddesp;
    };
    const QString text = QStringLiteral("O diâmetro de desponta deve ser inferior ao diâmetro mínimo para madeira.");
    // The pairs run from plainly reversed to barely reversed, 20.5 over 20. A typed 0 stores
    // nothing, and on a first OK there is no earlier timber top to fall back on, so 7 is still too
    // large. 1e-300 is above zero and goes through the ordinary comparison.
    for (const Case& c : {Case{"7", "20"}, Case{"20", "20.5"}, Case{"0", "7"}, Case{"1e-300", "7"}}) {
        TestSession run;
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        f->txtDmin->setText(c.dmin);
        f->txtDdesp->setText(c.ddesp);
        f->cmdOK_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.dmin << " " << c.ddesp;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(run.boxes.shown[0].title, kInvalid);
        EXPECT_EQ(run.boxes.shown[0].text, text);
        // All four limits are asked, since the two tops are compared before the first limit is
        // stored. The bark choice is left out because it is stored ahead of the checks.
        for (const SharedValue* v : {&run.state.gDmin, &run.state.gCmin, &run.state.gAltcorte, &run.state.gDdesp})
            EXPECT_TRUE(v->isEmpty()) << c.dmin << " " << c.ddesp;
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(run.forms.find<Entrada>()->Sim->isEnabled());
    }
    // Reopened after an OK: the tops that would stand after this OK are compared.
    Form1* f = open();
    // This OK stores 20 and 7 and only hides the dialog, so f stays valid when the command shows
    // it again.
    f->cmdOK_Click();
    start()->OModelo_Click();
    f->txtDmin->setText("5");
    // A 0 leaves the stored 7 in force, and 7 against the new timber top of 5 is refused.
    // Comparing the typed 0 with 5 would have let it through. The 4.9 typed next is below 5 and is
    // accepted.
    f->txtDdesp->setText("0");  // keeps 7
    f->cmdOK_Click();
    expectLastBox(ShownBox::Critical, kInvalid, text);
    EXPECT_EQ(s.state.gDmin.toNumber(), 20) << "nothing stored";
    EXPECT_TRUE(f->isVisible());
    f->txtDdesp->setText("4.9");
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gDmin.toNumber(), 5);
    EXPECT_EQ(s.state.gDdesp.toNumber(), 4.9);
    EXPECT_FALSE(f->isVisible());
}

// A dialog left open at "Simulação" once stored a new stump height in mid-simulation.
TEST_F(OptionsDialog, FromTheSimulationCommandOnTheOptionsStayAsConfirmed) {
    confirmOptions();
    Form1* f = open();
    // Typed but not confirmed: these are the texts a late OK would store if the dialog still
    // obeyed.
    f->txtAltcorte->setText("0.5");
    f->txtAno->setText("1990");
    start()->Sim_Click();
    EXPECT_FALSE(f->isVisible()) << "out of reach, still loaded with its texts";
    EXPECT_EQ(s.forms.find<Form1>(), f);
    Form2* data = s.forms.find<Form2>();
    data->txtIdade->setText("12");
    data->txtADominante->setText("10");
    data->cmdDPndesb_Click();
    Form3* entry = s.forms.find<Form3>();
    entry->optArvVivas->setChecked(true);
    entry->txtNArvVP->setText("1000");
    entry->cmdOK_Click();
    data->cmdOK_Click();  // the stand table
    // The handler is called directly because the dialog is hidden and cannot be clicked. With the
    // simulation under way it must change neither the limits nor the year, and must not unlock the
    // commands again.
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gAltcorte.toNumber(), 0.15);
    EXPECT_NE(s.state.gAno.toText(), "1990");
    EXPECT_FALSE(simulationEnabled());
    EXPECT_EQ(f->txtAltcorte->text(), "0.5") << "the captions show what was typed";
}

// With no dialog loaded, the command loads a hidden one itself, so that the form already exists
// when the simulation begins.
TEST_F(OptionsDialog, ADialogClosedBeforeTheSimulationIsLoadedAtTheCommandNotLater) {
    confirmOptions();
    open()->close();
    settle();
    ASSERT_FALSE(s.forms.isLoaded<Form1>());
    start()->Sim_Click();
    ASSERT_TRUE(s.forms.isLoaded<Form1>());
    EXPECT_FALSE(s.forms.find<Form1>()->isVisible());
}

// Equal tops leave no small wood: a forester who wants none types them equal.
TEST_F(OptionsDialog, EqualTopsAreStoredAndGiveNoSmallWood) {
    // The 0 is the odd case: neither top is stored, both stay unset and count as equal, and the
    // simulation is unlocked all the same.
    for (const char* top : {"7", "20", "0"}) {
        TestSession run;
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        f->txtDmin->setText(top);
        f->txtDdesp->setText(top);
        f->cmdOK_Click();
        EXPECT_TRUE(run.boxes.shown.empty()) << top;
        EXPECT_FALSE(f->isVisible()) << top;
        EXPECT_TRUE(run.forms.find<Entrada>()->Sim->isEnabled()) << top;
        const VolumeLimits limits{run.state.gAltcorte.toNumber(), run.state.gDmin.toNumber(),
                                  run.state.gDdesp.toNumber()};
        // The timber volume is computed once and handed to VR, so VR and the comparison with VL
        // rest on the same figure.
        const double vm = VM(20, 15, 1, limits);
        // Compared with exactly 0: equal tops must leave no rounding remainder, not even a tiny
        // negative one.
        EXPECT_EQ(VR(20, 15, vm, 1, limits), 0) << top;
        EXPECT_GE(VL(20, 15, 0, 1, limits), vm) << top;
    }
}

// After a new simulation the options are cleared: a limit of 0 there would keep no value.
TEST_F(OptionsDialog, AfterANewSimulationALimitOfZeroIsRefusedInsteadOfLeftCleared) {
    struct Case {
        QLineEdit* Form1::*box;
        const char* text;
    };
    const Case cases[] = {
        {&Form1::txtDmin, "O diâmetro mínimo para madeira deve ser superior a zero."},
        {&Form1::txtAltcorte, "A altura do corte deve ser superior a zero."},
        {&Form1::txtDdesp, "O diâmetro de desponta deve ser superior a zero."},
    };
    for (const Case& c : cases) {
        TestSession run;
        SharedState& st = run.state;
        // Puts the options in the state a new simulation leaves them in: null, not empty. The
        // refusal depends on that difference, since a 0 typed over an empty limit is passed over
        // without a box.
        for (SharedValue* v : {&st.gIcasca, &st.gAno, &st.gDmin, &st.gCmin, &st.gAltcorte, &st.gDdesp})
            *v = SharedValue::null();
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        (f->*c.box)->setText("0");
        f->cmdOK_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(run.boxes.shown[0].text.toStdString(), c.text);
        // None of the three is stored, not even those whose own text was valid.
        EXPECT_TRUE(st.gDmin.isNull() && st.gAltcorte.isNull() && st.gDdesp.isNull());
        EXPECT_FALSE(run.forms.find<Entrada>()->Sim->isEnabled());
    }
    TestSession run;
    // Only this value is made null. The others stay empty and take their proposals, so the OK
    // succeeds and the typed 0 leaves the null as it was.
    run.state.gCmin = SharedValue::null();
    run.forms.get<Entrada>()->OModelo_Click();
    run.forms.find<Form1>()->txtCmin->setText("0");  // stored only, never read
    run.forms.find<Form1>()->cmdOK_Click();
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_TRUE(run.state.gCmin.isNull());
}

TEST_F(OptionsDialog, ALimitOfZeroOrLessIsPassedOverInSilence) {
    for (const char* stump : {"0", "-1"}) {
        TestSession run;
        run.forms.get<Entrada>()->OModelo_Click();
        Form1* f = run.forms.find<Form1>();
        f->txtAltcorte->setText(stump);
        f->cmdOK_Click();
        EXPECT_TRUE(run.boxes.shown.empty());
        // Still empty and not 0: a limit of zero or less is skipped, not written.
        EXPECT_TRUE(run.state.gAltcorte.isEmpty()) << "not set at the first OK";
        EXPECT_EQ(run.state.gDdesp.toNumber(), 7) << "later limits still stored";
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(run.forms.find<Entrada>()->Sim->isEnabled());
    }
    Form1* f = open();
    f->cmdOK_Click();
    start()->OModelo_Click();
    // Of the two changed boxes only the 25 counts; the 0 leaves the stump height of the first OK
    // in force.
    f->txtAltcorte->setText("0");
    f->txtDmin->setText("25");
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gAltcorte.toNumber(), 0.15) << "an earlier value stays";
    EXPECT_EQ(s.state.gDmin.toNumber(), 25);
}

TEST_F(OptionsDialog, ReopeningShowsTheTextsLastTypedAndTheCloseBoxDiscardsThem) {
    Form1* f = open();
    f->txtAltcorte->setText("0.2");
    f->cmdOK_Click();
    start()->OModelo_Click();
    EXPECT_EQ(s.forms.find<Form1>()->txtAltcorte->text().toStdString(), "0.2");
    f->txtAltcorte->setText("0.3");
    // Hiding through OK keeps the form and its texts, but closing deletes it once settle() has
    // run, so f must not be used after this.
    f->close();
    settle();
    EXPECT_EQ(s.state.gAltcorte.toNumber(), 0.2) << "closing stores nothing";
    // A newly loaded dialog shows its proposal of 0.15, although the state still holds 0.2.
    EXPECT_EQ(s.forms.get<Form1>()->txtAltcorte->text().toStdString(), "0.15") << "read afresh";
}

TEST_F(OptionsDialog, FocusRunsBarkLimitsOkYearAndEveryBoxHasItsLabel) {
    Form1* f = open();
    // OK comes before the year, so after the last limit a further Tab reaches the button and not
    // the top of the form.
    QWidget* order[] = {f->optVcc, f->optVsc, f->txtDmin, f->txtCmin, f->txtAltcorte, f->txtDdesp, f->cmdOk, f->txtAno};
    for (int i = 0; i + 1 < 8; ++i) {
        // The chain holds every widget of the window, labels and frames too, so those that take no
        // focus are stepped over before comparing.
        QWidget* next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
    }
    const std::pair<QLineEdit*, const char*> labels[] = {{f->txtDmin, "Diâmetro mínimo para madeira (cm)"},
                                                         {f->txtCmin, "Comprimento mínimo do toro para madeira (m)"},
                                                         {f->txtAltcorte, "Altura do corte (m)"},
                                                         {f->txtDdesp, "Diâmetro de desponta (cm)"}};
    for (const auto& [box, text] : labels) {
        QLabel* buddyOf = nullptr;
        // A label knows its buddy but a box does not know its label, so all the labels are
        // searched for the one that points to this box.
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() == box) buddyOf = l;
        ASSERT_NE(buddyOf, nullptr) << text;
        EXPECT_EQ(plain(buddyOf->text()), text);
    }
    EXPECT_EQ(plain(f->optVcc->text()), "Volumes com casca");
    EXPECT_EQ(plain(f->optVsc->text()), "Volumes sem casca");
    EXPECT_EQ(plain(f->cmdOk->text()), "Ok");
}

TEST_F(OptionsDialog, AccessKeysReachTheBoxesAndOk) {
    Form1* f = open();
    f->activateWindow();
    // Access keys are delivered only to the active window, and focusWidget() is null while the
    // application has none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const std::pair<Qt::Key, QWidget*> keys[] = {{Qt::Key_A, f->txtAno},   {Qt::Key_D, f->txtDmin},
                                                 {Qt::Key_M, f->txtCmin},  {Qt::Key_T, f->txtAltcorte},
                                                 {Qt::Key_P, f->txtDdesp}, {Qt::Key_S, f->optVsc}};
    for (const auto& [key, target] : keys) {
        // Alt with a label's letter moves the focus to its buddy. Alt+S belongs to a radio button
        // and also checks it, so the keys pressed here change what OK will store.
        QTest::keyClick(f, key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), target) << target->objectName().toStdString();
    }
    QTest::keyClick(f, Qt::Key_O, Qt::AltModifier);
    // Polls for at most 50 turns of 10 ms, half a second, and goes on as soon as the dialog hides.
    for (int i = 0; i < 50 && f->isVisible(); ++i) QTest::qWait(10);  // an access key clicks with a short delay
    EXPECT_FALSE(f->isVisible()) << "Alt+O confirms";
    // The Alt+S of the loop chose volumes without bark, so 0 is stored instead of the proposed 1.
    EXPECT_EQ(s.state.gIcasca.toNumber(), 0);
}
