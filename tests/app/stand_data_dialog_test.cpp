/*
 * Drives the stand data dialog with typed text and clicks, and checks which values reach the
 * shared state, which box appears and which window opens. An age goes with either a dominant
 * height or a site class; from these the dialog stores age, height and site index, its two data
 * buttons lead on to the entry windows, and OK leads to the stand table. Tests that go through
 * several refusals build a fresh session for each case, since stored values and loaded windows
 * would otherwise carry over to the next one.
 */
#include "model/site.h"
#include "simulation/stand_table_window.h"
#include "tests/app/app_fixture.h"

#include <QDir>
#include <QFile>

using namespace talvek;
using namespace talvek::testing;

namespace {

class StandData : public AppTest {};

const QString kMissing = QStringLiteral("Insuficiência de Dados");
const char* const kNoSite =
    "Com esta idade e esta altura dominante o modelo não consegue calcular a classe de qualidade.";
const QString kMissingOptions =
    QStringLiteral("Para continuar tem que preencher correctamente os parâmetros do povoamento");

}  // namespace

TEST_F(StandData, DataButtonsFollowTheAgeInEachSiteMode) {
    struct Case {
        bool classMode;
        const char* age;
        // The expected enabled state of the two data buttons: never is for cmdDPndesb, thinned for
        // cmdDPdesb.
        bool never;
        bool thinned;
    };
    // By height, both buttons are on from 10 to 15, only the thinned one above 15, and neither
    // below 10. By class there is no lower limit: any number up to 15 turns both on, even 0 and
    // -2, which are refused later, on the click.
    const Case cases[] = {
        {false, "", false, false},    {false, "abc", false, false}, {false, "9.9", false, false},
        {false, "10", true, true},    {false, "12", true, true},    {false, "15", true, true},
        {false, "15.5", false, true}, {false, "40", false, true},   {false, "-3", false, false},
        {true, "", false, false},     {true, "x", false, false},    {true, "3", true, true},
        {true, "0", true, true},      {true, "-2", true, true},     {true, "15", true, true},
        {true, "16", false, true},
    };
    Form2* f = standData("", "");
    for (const Case& c : cases) {
        (c.classMode ? f->optCQualidade : f->optADominante)->setChecked(true);
        f->txtIdade->setText("1");  // a change of text is what runs the rule
        f->txtIdade->setText(c.age);
        EXPECT_EQ(f->cmdDPndesb->isEnabled(), c.never) << (c.classMode ? "class " : "height ") << c.age;
        EXPECT_EQ(f->cmdDPdesb->isEnabled(), c.thinned) << (c.classMode ? "class " : "height ") << c.age;
        // The class choices stay disabled in height mode whatever the age.
        if (!c.classMode) {
            EXPECT_FALSE(f->frmCQ->isEnabled());
        }
    }
}

TEST_F(StandData, SwitchingModesLeavesTheButtonsAndAYoungStandCanBeEnteredWithAHeight) {
    Form2* f = standData("", "");
    f->optCQualidade->setChecked(true);
    EXPECT_TRUE(f->frmCQ->isEnabled());
    EXPECT_FALSE(f->txtADominante->isEnabled());
    f->txtIdade->setText("8");
    f->optMedia->setChecked(true);
    // Changing the mode does not run the age rule again. Typed in height mode, an age of 8 would
    // turn both buttons off; typed in class mode it turned them on, and they stay on after the
    // switch.
    f->optADominante->setChecked(true);
    EXPECT_TRUE(f->cmdDPndesb->isEnabled() && f->cmdDPdesb->isEnabled());
    EXPECT_FALSE(f->frmCQ->isEnabled());
    EXPECT_FALSE(f->optMedia->isChecked()) << "class choice cleared";
    EXPECT_TRUE(f->txtADominante->isEnabled());
    f->txtADominante->setText("6");
    f->cmdDPndesb_Click();
    EXPECT_TRUE(s.forms.find<Form3>() && s.forms.find<Form3>()->isVisible());
    EXPECT_EQ(s.state.gSa.toNumber(), 8);
}

TEST_F(StandData, ClassModeEmptiesTheHeightAndASiteClassGivesItsWholeSiteIndex) {
    Form2* f = standData("20", "14");
    f->optCQualidade->setChecked(true);
    EXPECT_TRUE(f->txtADominante->text().isEmpty());
    // The five classes stand for site indexes 4 apart, from 7 up to 23.
    const std::pair<QRadioButton*, int> classes[] = {
        {f->optMElev, 23}, {f->optElev, 19}, {f->optMedia, 15}, {f->optBaixa, 11}, {f->optMBaixa, 7}};
    for (const auto& [option, si] : classes) {
        option->setChecked(true);
        // The results come back through the three arguments. In class mode the index is fixed by
        // the chosen option and the height is computed from age and index, the reverse of height
        // mode, where the index is computed from age and height.
        f->OPCOESFORM2(s.state.gSa, s.state.gHtdc, s.state.gSI);
        EXPECT_EQ(s.state.gSI.kind(), SharedValue::Kind::Whole);
        EXPECT_EQ(s.state.gSI.toNumber(), si);
        EXPECT_DOUBLE_EQ(s.state.gHtdc.toNumber(), HTDCF(20, si));
    }
    EXPECT_TRUE(s.boxes.shown.empty());
}

TEST_F(StandData, HeightModeGivesTheSiteIndexOfAgeAndHeight) {
    Form2* f = standData("12.5", "9.8");
    f->cmdDPdesb_Click();
    EXPECT_EQ(s.state.gSa.toNumber(), 12.5);
    EXPECT_EQ(s.state.gHtdc.toNumber(), 9.8);
    EXPECT_DOUBLE_EQ(s.state.gSI.toNumber(), SF(12.5, 9.8));
    EXPECT_TRUE(s.forms.find<Form4>() && s.forms.find<Form4>()->isVisible());
}

TEST_F(StandData, AFailedReadingStoresTheAgeKeepsTheRestAndOpensWithEarlierValues) {
    Form2* f = standData("12", "10");
    f->cmdDPndesb_Click();
    const double si = s.state.gSI.toNumber();
    // Hidden so that its being visible at the end can only come from the second click.
    s.forms.find<Form3>()->hide();
    f->txtIdade->setText("13");
    f->txtADominante->setText("dez");
    // The age is stored before the height is read. So 13 replaces 12, "dez" fails, and the height
    // 10 and the index of the first click remain. As all three values are still set, the entry
    // window opens in spite of the box, with an index that belongs to age 12.
    f->cmdDPndesb_Click();
    expectLastBox(ShownBox::Critical, kMissing,
                  QStringLiteral("Para continuar necessita de preencher correctamente a altura dominante..."));
    EXPECT_EQ(s.state.gSa.toNumber(), 13);
    EXPECT_EQ(s.state.gHtdc.toNumber(), 10);
    EXPECT_EQ(s.state.gSI.toNumber(), si);
    EXPECT_TRUE(s.forms.find<Form3>()->isVisible()) << "opens with the values of the earlier click";
}

TEST_F(StandData, AnEntryItCannotReadOrUseIsRefusedAndNoEntryWindowOpens) {
    // In a new simulation the three values are null; the dialog's own reminders store the age
    // they have read, the refusals of ages and heights of zero or less store nothing.
    struct Case {
        bool classMode;
        const char* age;
        const char* height;
        const char* title;
        const char* text;
        bool ageStored;
    };
    const char* missing = "Insuficiência de Dados";
    const char* invalid = "Dados Inválidos";
    // Ages of 1e-300 and heights of 1e308 are readable and above zero, so they pass the plain
    // checks and are refused only because the model gets no usable result from them. Ages of 40000
    // and 1e308 are refused by the 16-bit limit.
    const Case cases[] = {
        {false, "", "10", missing, "Para continuar necessita de preencher correctamente a idade do povoamento", false},
        {false, "doze", "10", missing, "Para continuar necessita de preencher correctamente a idade do povoamento",
         false},
        {false, "12", "", missing, "Para continuar necessita de preencher correctamente a altura dominante...", true},
        {true, "12", "", missing, "Para continuar necessita de preencher correctamente a Classe de qualidade...", true},
        {true, "0", "", invalid, "A idade do povoamento deve ser superior a zero.", false},
        {true, "-2", "", invalid, "A idade do povoamento deve ser superior a zero.", false},
        {false, "0", "10", invalid, "A idade do povoamento deve ser superior a zero.", false},
        {false, "12", "0", invalid, "A altura dominante deve ser superior a zero.", false},
        {false, "12", "-4", invalid, "A altura dominante deve ser superior a zero.", false},
        // The stand table shows the age and the site index as 16-bit whole numbers.
        {false, "40000", "10", invalid, "A idade do povoamento não pode exceder 32767 anos.", false},
        {true, "1e308", "", invalid, "A idade do povoamento não pode exceder 32767 anos.", false},
        {false, "1e-300", "10", invalid, kNoSite, false},
        {false, "20", "1e308", invalid, kNoSite, false},
        {false, "20", "20000", invalid, kNoSite, false},
        {true, "1e-300", "", invalid, "Com esta idade o modelo não consegue calcular a altura dominante.", false},
    };
    for (const Case& c : cases) {
        TestSession run;
        // Starting from null makes a stored value visible, and leaves no earlier values with which
        // an entry window could open.
        run.state.gSa = run.state.gHtdc = run.state.gSI = SharedValue::null();
        Form2* f = run.forms.get<Form2>();
        // Drops any box raised while the dialog was loading, so that the count below covers the
        // click alone.
        run.boxes.clear();
        (c.classMode ? f->optCQualidade : f->optADominante)->setChecked(true);
        if (c.classMode && !c.ageStored) f->optMedia->setChecked(true);  // the class is not what is missing
        f->txtIdade->setText(c.age);
        f->txtADominante->setText(c.height);
        // The handler is called directly because some rows leave the button disabled, as "doze"
        // does, and click() on a disabled button does nothing.
        f->cmdDPdesb_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(run.boxes.shown[0].title.toStdString(), c.title);
        EXPECT_EQ(run.boxes.shown[0].text.toStdString(), c.text);
        EXPECT_EQ(run.state.gSa.isSet(), c.ageStored) << c.text;
        EXPECT_TRUE(run.state.gHtdc.isNull() && run.state.gSI.isNull());
        EXPECT_FALSE(run.forms.isLoaded<Form4>());
    }
}

// An age typed in class mode keeps the data buttons when the site is then given by height.
TEST_F(StandData, AVeryYoungStandByHeightIsRefusedWhenItsSiteIndexCannotBeShown) {
    struct Case {
        const char* age;
        bool refused;
    };
    // With the height fixed at 10, the index grows as the age shrinks. It passes 32767, the
    // largest value that can be shown, somewhere between the ages 0.48 and 0.47.
    for (const Case& c : {Case{"0.001", true}, Case{"0.47", true}, Case{"0.48", false}, Case{"0.5", false}}) {
        Course run;
        // Without confirmed options, opening the dialog would raise a box of its own and upset the
        // count of one below.
        run.confirmProposedOptions();
        Form2* f = run.simulate();
        // The order matters: the age has to be typed in class mode, since in height mode an age
        // under 10 would leave the button disabled.
        f->optCQualidade->setChecked(true);
        f->txtIdade->setText(c.age);
        f->optADominante->setChecked(true);
        f->txtADominante->setText("10");
        ASSERT_TRUE(f->cmdDPndesb->isEnabled()) << c.age;
        f->cmdDPndesb->click();
        EXPECT_EQ(run.forms.isLoaded<Form3>(), !c.refused) << c.age;
        // A refusal comes before anything is stored, so the age stays unset.
        EXPECT_EQ(run.state.gSa.isSet(), !c.refused) << c.age;
        if (!c.refused) {
            EXPECT_LE(run.state.gSI.toNumber(), 32767) << c.age;
            continue;
        }
        ASSERT_EQ(run.boxes.shown.size(), 1u) << c.age;
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(run.boxes.shown[0].title.toStdString(), "Dados Inválidos");
        EXPECT_EQ(run.boxes.shown[0].text.toStdString(), kNoSite);
        EXPECT_EQ(run.end.count, 0);
    }
}

TEST_F(StandData, OpeningWithoutConfirmedOptionsAsksForThemAndShowsTheOptions) {
    // The options are made visible, not shown with an owner: a fresh dialog has none, one the
    // user had already opened from the start window keeps its owner.
    struct Case {
        bool openedBefore;
        bool ownedByStart;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        TestSession run;
        Entrada* w = run.forms.get<Entrada>();
        // Opening the options from the start window first is what gives them an owner; the later
        // reminder must not change it.
        if (c.openedBefore) w->OModelo_Click();
        w->Sim_Click();
        ASSERT_EQ(run.boxes.shown.size(), 1u);
        EXPECT_EQ(run.boxes.shown[0].kind, ShownBox::Exclamation);
        EXPECT_EQ(run.boxes.shown[0].title, kMissing);
        EXPECT_EQ(run.boxes.shown[0].text, kMissingOptions);
        Form1* options = run.forms.find<Form1>();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->isVisible());
        EXPECT_EQ(options->parentWidget() == w, c.ownedByStart) << "opened before: " << c.openedBefore;
        EXPECT_TRUE(run.forms.find<Form2>()->isVisible()) << "the dialog opens in either case";
    }
}

TEST_F(StandData, OkNeedsAStockingAndConfirmedOptions) {
    Form2* f = standData("12", "10");
    f->cmdOK_Click();
    expectLastBox(ShownBox::Exclamation, kMissing,
                  QStringLiteral("Para continuar tem que preencher correctamente os dados do povoamento "
                                 "(idade/Altura dominante ou Classe Qualidade/desbastado ou não desbastado)"));
    // A stocking set by hand gets OK past its first check, so that the cleared option is what
    // stops it this time.
    s.state.gNdesb = SharedValue::whole(1);
    s.state.gIcasca = SharedValue::null();
    f->cmdOK_Click();
    expectLastBox(ShownBox::Exclamation, kMissing, kMissingOptions);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(s.forms.isLoaded<Form5>());
}

TEST_F(StandData, OkAfterAConfirmedEntryOpensTheStandTableAndLocksTheSimulation) {
    neverThinned("1500");
    Form2* f = s.forms.find<Form2>();
    // A confirmed entry fixes the stand: both frames and the other data button are locked, and
    // only the button of the entry just made can be used again.
    EXPECT_FALSE(f->Frame3->isEnabled() || f->Frame4->isEnabled() || f->cmdDPdesb->isEnabled());
    EXPECT_TRUE(f->cmdDPndesb->isEnabled());
    f->cmdOK_Click();
    ASSERT_TRUE(s.forms.isLoaded<Form5>());
    EXPECT_TRUE(s.forms.find<Form5>()->isVisible());
    // The owner is the start window and not the dialog, which is hidden at this point.
    EXPECT_EQ(s.forms.find<Form5>()->parentWidget(), start());
    EXPECT_FALSE(start()->Sim->isEnabled() || start()->cmdSimulacao->isEnabled());
    EXPECT_FALSE(start()->OModelo->isEnabled());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s.forms.find<Form2>(), f) << "hidden, still loaded";
}

TEST_F(StandData, CancelClearsTheStandClosesTheEntriesAndReopensAfresh) {
    neverThinned("1500");
    // Loads the other entry window too, as the never-thinned course does not need it, so that
    // Cancel has both to close.
    s.forms.get<Form4>();
    const std::string year = s.state.gAno.toText();
    s.forms.find<Form2>()->cmdCancelar_Click();
    settle();
    const SharedState& st = s.state;
    // These values describe the stand and must all be null again. The year and gIcasca are checked
    // apart because they outlive Cancel, so the user need not confirm the options again.
    for (const SharedValue* v :
         {&st.gSa, &st.gSI, &st.gHtdc, &st.gNdesb, &st.gTS, &st.gTP, &st.gBA, &st.gDapMin, &st.gA, &st.gB, &st.gC})
        EXPECT_TRUE(v->isNull());
    EXPECT_EQ(st.gAno.toText(), year);
    EXPECT_EQ(st.gIcasca.toNumber(), 1);
    EXPECT_FALSE(s.forms.isLoaded<Form2>() || s.forms.isLoaded<Form3>() || s.forms.isLoaded<Form4>());
    EXPECT_TRUE(start()->Sim->isEnabled());
    start()->Sim_Click();
    Form2* again = s.forms.find<Form2>();
    EXPECT_TRUE(again->txtIdade->text().isEmpty());
    EXPECT_FALSE(again->cmdDPndesb->isEnabled() || again->cmdDPdesb->isEnabled());
    EXPECT_TRUE(again->Frame3->isEnabled() && again->Frame4->isEnabled());
}

namespace {

class UnwritableReport : public AppTest {};

}  // namespace

TEST_F(UnwritableReport, AFolderInThePlaceOfTheReportStopsTheFirstTableWithAPortugueseBox) {
    // The start window has to load first, because that settles the report's name and so the path
    // to block.
    start();
    const QString report = s.ctx.reportPath();
    // The claimed report is a file, and mkdir fails while that name is taken. A folder cannot be
    // opened for writing under any account, whereas an administrator could still write to a
    // read-only file.
    QFile::remove(report);
    ASSERT_TRUE(QDir().mkdir(report));
    neverThinned(QStringLiteral("1000"));
    s.forms.find<Form2>()->cmdOk->click();  // through the guard, as the user's click
    expectLastBox(ShownBox::Critical, QStringLiteral("Talvek"),
                  QStringLiteral("Erro de execução: não foi possível escrever o ficheiro de relatório %1.")
                      .arg(QDir::toNativeSeparators(report)));
    // The failed write is not just reported: it ends the program once, with the run-time error
    // status.
    EXPECT_EQ(s.end.count, 1);
    EXPECT_EQ(s.end.lastStatus, ExitStatus::RunTimeError);
}
