// Form6: the validations and bounds of both thinnings, the question, and what a confirmation does.
#include "tests/support/course.h"

#include "shell/regional.h"

#include <gtest/gtest.h>

namespace talvek::testing {
namespace {

/// The course's stand at age 25 (30.6 m2/ha), the thinning dialog open.
struct ThinningCourse : Course {
    // Two projections of 5 years take the stand from 15 to 25. The boxes are cleared last, so the
    // tests can count only the messages of the thinning dialog.
    ThinningCourse() {
        Form5* table = start();
        table->cmdProjectar_Click();
        table->cmdProjectar_Click();
        boxes.clear();
    }
    // Calls the handler directly and returns the dialog, which stays loaded after an accepted
    // thinning: it is only hidden, so callers may still read its controls.
    Form6* confirm(bool mechanical, const QString& value) {
        Form6* dialog = chooseThinning(mechanical, value);
        dialog->cmdOK_Click();
        return dialog;
    }
    // form7 is loaded only once a thinning has been accepted, so its presence stands for success
    // in these tests.
    bool thinned() const { return forms.isLoaded<form7>(); }
};

struct ValueCase {
    const char* value;
    bool accepted;
};

TEST(ThinningDialog, MechanicalPercentageFrom15To50) {
    // Both bounds are included: 15 and 50 pass, 14.99 and 50.01 do not. An empty box and a word
    // get the same message as a value out of range, unlike the residual basal area, which has a
    // message of its own for them.
    for (const ValueCase k : {ValueCase{"15", true}, ValueCase{"50", true}, ValueCase{"14.99", false},
                              ValueCase{"50.01", false}, ValueCase{"", false}, ValueCase{"vinte", false}}) {
        ThinningCourse course;
        Form6* dialog = course.confirm(true, QString::fromUtf8(k.value));
        EXPECT_EQ(course.thinned(), k.accepted) << k.value;
        if (k.accepted) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_FALSE(course.forms.find<Form5>()->isVisible());
            EXPECT_TRUE(course.forms.find<form7>()->isVisible());
            // The trees left go into gTSr, and gTS keeps the stand before the thinning. With 15
            // typed, gTSr must be 0.85 of gTS.
            EXPECT_NEAR(course.state.gTSr.toNumber(), course.state.gTS.toNumber() * (1 - toNumber(k.value) / 100),
                        1e-9);
            EXPECT_EQ(course.state.gNdesb.toNumber(), 1);  // a mechanical thinning leaves it
            EXPECT_TRUE(course.boxes.shown.empty());
        } else {
            ASSERT_EQ(course.boxes.shown.size(), 1u) << k.value;
            EXPECT_EQ(course.boxes.shown[0].kind, ShownBox::Exclamation);
            EXPECT_EQ(course.boxes.shown[0].title, QStringLiteral("Dados inválidos"));
            EXPECT_EQ(course.boxes.shown[0].text,
                      QStringLiteral("A % de árv. a retirar deve ter valores entre 15 e 50 %"));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->txtDmecanico->text(), QString::fromUtf8(k.value));
            // A refused value must leave the thinned stand unset, and the typed text stays in its
            // box to be corrected.
            EXPECT_TRUE(course.state.gBAr.isEmpty());
        }
    }
}

TEST(ThinningDialog, ResidualBasalAreaFromHalfToThreeQuarters) {
    struct Case {
        double ba;
        const char* value;
        bool accepted;
        const char* bounds;
    };
    // For 30 m2/ha the range is 15 to 22.5, both included. For 30.125 it is 15.0625 to 22.59375,
    // shown as 15.06 and 22.59. The comparison uses the unrounded bounds, so 15.06 is refused
    // although the message names that very figure.
    const Case cases[] = {
        {30, "15", true, ""},
        {30, "22.5", true, ""},
        {30, "14.99", false, "15.00 e 22.50"},
        {30, "22.51", false, "15.00 e 22.50"},
        {30.125, "15.06", false, "15.06 e 22.59"},  // the exact bound is 15.0625
        {30.125, "15.0625", true, ""},
    };
    for (const Case& k : cases) {
        ThinningCourse course;
        // Set after the constructor's projections, which would have replaced it. The dialog takes
        // its bounds from gBA at the moment of confirmation.
        course.state.gBA = k.ba;
        Form6* dialog = course.confirm(false, QString::fromUtf8(k.value));
        EXPECT_EQ(course.thinned(), k.accepted) << k.value;
        if (k.accepted) {
            EXPECT_EQ(course.state.gBAr.toNumber(), toNumber(k.value));
            // A residual thinning turns gNdesb from 1 to 0, while a mechanical one leaves it at 1.
            // The refused cases below must still find 1.
            EXPECT_EQ(course.state.gNdesb.toNumber(), 0);
            EXPECT_TRUE(course.boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(course.boxes.shown.size(), 1u) << k.value;
        EXPECT_EQ(
            course.boxes.shown[0].title,
            QStringLiteral("Dados inválidos - A AB residual deve ter valores entre 50 e 75 % da AB do povoamento"));
        EXPECT_EQ(course.boxes.shown[0].text,
                  QStringLiteral("Neste caso, a área basal residual deve ter valores entre ") +
                      QString::fromUtf8(k.bounds) + QStringLiteral(" m2/ha"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(course.state.gBAr.isEmpty());
        EXPECT_EQ(course.state.gNdesb.toNumber(), 1);
    }
}

TEST(ThinningDialog, AThinnedBasalAreaAbove45EndsTheProgram) {
    for (const bool mechanical : {true, false}) {
        ThinningCourse course;
        course.state.gBA = 61.0;  // forced: no stand of the model gets there
        // Both values pass the dialog's own validation, so the limit of 45 is what stops them. For
        // 61 the residual range is 30.5 to 45.75, which lets 45.5 through, and 15 is the lightest
        // mechanical thinning accepted.
        course.chooseThinning(mechanical, QString::fromLatin1(mechanical ? "15" : "45.5"));
        // Goes through the button rather than the handler that confirm() calls, since this case
        // ends the program and the test has to carry on and read the box and the end count.
        course.forms.find<Form6>()->cmdOk->click();
        ASSERT_EQ(course.boxes.shown.size(), 1u);
        EXPECT_EQ(course.boxes.shown[0].kind, ShownBox::Critical);
        EXPECT_EQ(course.boxes.shown[0].text,
                  QStringLiteral("Simulação fora dos limites do modelo!A simulação vai terminar."));
        EXPECT_EQ(course.boxes.shown[0].title, QStringLiteral("Resultados Inconsistentes"));
        EXPECT_EQ(course.end.count, 1);
        EXPECT_FALSE(course.thinned());
    }
}

TEST(ThinningDialog, ResidualThatIsNoNumber) {
    // A text that is no number is told apart from a number out of range: the title is the short
    // one and no bounds are given.
    for (const char* value : {"", "abc"}) {
        ThinningCourse course;
        course.confirm(false, QString::fromUtf8(value));
        ASSERT_EQ(course.boxes.shown.size(), 1u);
        EXPECT_EQ(course.boxes.shown[0].title, QStringLiteral("Dados inválidos"));
        EXPECT_EQ(course.boxes.shown[0].text, QStringLiteral("A área basal residual tem dados inválidos"));
        EXPECT_FALSE(course.thinned());
    }
}

TEST(ThinningDialog, WithoutAChoiceAsksWhetherToLeave) {
    struct Case {
        std::deque<bool> answers;
        int questions;
        bool stays;
    };
    // The first answer decides. Yes leaves at once after one box; no brings the second box, and
    // the dialog then stays open whichever answer that one gets.
    for (const Case& k : {Case{{true}, 1, false}, Case{{false, true}, 2, true}, Case{{false, false}, 2, true}}) {
        ThinningCourse course;
        course.forms.find<Form5>()->cmdDesbastar_Click();
        course.boxes.answers = k.answers;
        course.forms.find<Form6>()->cmdOK_Click();
        // ASSERT, because the second box is read by index below when two are expected.
        ASSERT_EQ(int(course.boxes.shown.size()), k.questions);
        EXPECT_EQ(course.boxes.shown[0].kind, ShownBox::Question);
        EXPECT_EQ(course.boxes.shown[0].title, QStringLiteral("Insuficiência de Dados..."));
        EXPECT_EQ(course.boxes.shown[0].text, QStringLiteral("Não fez a opção de desbaste. Deseja sair deste ecran?"));
        if (k.questions == 2) {
            EXPECT_EQ(course.boxes.shown[1].text,
                      QStringLiteral("Para continuar necessita de escolher um tipo e intensidade de desbaste."));
        }
        EXPECT_EQ(course.forms.isLoaded<Form6>(), k.stays);
        EXPECT_FALSE(course.thinned());
        EXPECT_TRUE(course.forms.find<Form5>()->isVisible());
    }
}

TEST(ThinningDialog, ChoosingTheOtherOptionEmptiesTheBoxLeft) {
    ThinningCourse course;
    Form6* dialog = course.chooseThinning(true, QStringLiteral("25"));
    EXPECT_TRUE(dialog->txtDmecanico->isEnabled());
    // Moving the choice empties and disables the box that was left, so a value can never remain
    // behind for a kind of thinning that is no longer chosen. The second half checks the same in
    // the other direction.
    dialog->optDselectivo->setChecked(true);
    EXPECT_TRUE(dialog->txtDmecanico->text().isEmpty());
    EXPECT_FALSE(dialog->txtDmecanico->isEnabled());
    EXPECT_TRUE(dialog->txtDselectivo->isEnabled());
    dialog->txtDselectivo->setText(QStringLiteral("18"));
    dialog->optDmecanico->setChecked(true);
    EXPECT_TRUE(dialog->txtDselectivo->text().isEmpty());
    EXPECT_FALSE(dialog->txtDselectivo->isEnabled());
}

TEST(ThinningDialog, ReopenedAfterProjectingShowsTheEarlierEntries) {
    ThinningCourse course;
    course.confirm(true, QStringLiteral("25"));
    course.forms.find<form7>()->cmdProjectar_Click();
    course.flushClosed();
    // Read after the projection, because the second thinning starts from the projected stand and
    // not from the one thinned first.
    const double ts = course.state.gTS.toNumber();
    // The dialog was hidden, not unloaded, by the first confirmation, so its option and its 25 are
    // still there. Confirming again without typing takes 25 % once more and leaves 0.75 of the
    // trees.
    course.forms.find<Form5>()->cmdDesbastar_Click();
    Form6* dialog = course.forms.find<Form6>();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->optDmecanico->isChecked());
    EXPECT_EQ(dialog->txtDmecanico->text(), QStringLiteral("25"));
    dialog->cmdOK_Click();  // thins the projected stand
    EXPECT_DOUBLE_EQ(course.state.gTSr.toNumber(), ts * 0.75);
}

// Left open at "Terminar Simulação", its Ok once thinned the finished stand, and the chart of
// that thinning loaded the stand table afresh, which appended its block a second time.
TEST(ThinningDialog, ADialogLeftOpenGoesWithTheStandTableWindow) {
    for (const bool byTheEnd : {true, false}) {
        ThinningCourse course;
        course.chooseThinning(true, QStringLiteral("25"));
        // Report and record index are taken with the dialog already open, so any later difference
        // can come only from the closing.
        const QByteArray report = course.report();
        const int records = course.state.gNTotais;
        Form5* table = course.forms.find<Form5>();
        // Both ways out of the stand table have to take the dialog with them: its own button and
        // the window's title bar.
        if (byTheEnd) table->cmdTerminar_Click();
        else table->close();  // its title bar
        course.flushClosed();
        EXPECT_FALSE(course.forms.isLoaded<Form6>()) << byTheEnd;
        EXPECT_FALSE(course.forms.isLoaded<form7>()) << byTheEnd;
        EXPECT_EQ(course.report(), report) << byTheEnd;
        EXPECT_EQ(course.state.gNTotais, records) << byTheEnd;
        EXPECT_FALSE(course.state.gBAr.isSet()) << byTheEnd;
    }
}

TEST(ThinningDialog, AThinningTheModelCannotFitOrTheSummaryCannotShowIsRefusedAndStoresNothing) {
    struct Case {
        const char* what;
        ParameterEntry stand;
        const char* residual;
        const char* text;
    };
    // The residuals 1.25 and 17.5 are half of the 2.5 and 35 entered, the lowest share accepted.
    // They pass the range check, so the refusal comes from the trial of the results. In the second
    // case the volume rises from 31400.75, which fits below 32767, to 35069.13, which does not.
    const Case cases[] = {
        {"a narrow stand: its percentile lies between 0.9 x and 1 x the minimum diameter, so the fit after a "
         "thinning from below puts the percentile below the new location",
         {20, 12, "100", "2.5", "20", "19"},
         "1.25",
         "O modelo não consegue calcular o povoamento depois deste desbaste. Escolha outro tipo ou intensidade de "
         "desbaste."},
        {"31400.75 m3/ha before the thinning, 35069.13 after it: beyond the summary's 16-bit whole numbers",
         {5, 128, "2900", "35", "10", "17"},
         "17.5",
         "Os volumes ou os diâmetros do povoamento depois deste desbaste são demasiado grandes para o resumo e os "
         "gráficos da simulação. Escolha outro tipo ou intensidade de desbaste."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Course course;
        course.startByParameters(c.stand);
        // A message at the opening would take the place of the refusal in shown[0].
        ASSERT_TRUE(course.boxes.shown.empty());
        const QByteArray report = course.report();
        Form6* dialog = course.chooseThinning(false, QString::fromLatin1(c.residual));
        dialog->cmdOk->click();
        ASSERT_TRUE(course.refusedWithoutTrace(report));
        EXPECT_EQ(course.boxes.shown[0].text.toStdString(), c.text);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->txtDselectivo->text(), QString::fromLatin1(c.residual));
        EXPECT_TRUE(course.forms.find<Form5>()->isVisible());
        EXPECT_FALSE(course.forms.isLoaded<form7>());
        // All five values of the thinned stand are checked, since a refusal halfway through could
        // leave some of them set and others empty.
        for (const SharedValue* v :
             {&course.state.gBAr, &course.state.gAr, &course.state.gBr, &course.state.gCr, &course.state.gTSr})
            EXPECT_TRUE(v->isEmpty());
        EXPECT_EQ(course.state.gNdesb.toNumber(), 0);
    }
}

}  // namespace
}  // namespace talvek::testing
