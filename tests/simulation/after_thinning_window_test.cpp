// form7: leaving a thinning with "Voltar a definir desbaste", "Terminar Simulação" and "Projectar".
#include "tests/support/course.h"

#include "app/end_window.h"

#include <gtest/gtest.h>

namespace talvek::testing {
namespace {

// True while a thinning waits to be projected or discarded, which takes all five shared values
// being set. One missing value is enough for false.
bool pending(const SharedState& s) {
    for (const SharedValue* v : {&s.gBAr, &s.gAr, &s.gBr, &s.gCr, &s.gTSr})
        if (!v->isSet()) return false;
    return true;
}

// Asks each value for Null instead of negating pending(), which would already be satisfied with a
// single value missing. A state cleared only in part fails both checks.
bool cleared(const SharedState& s) {
    for (const SharedValue* v : {&s.gBAr, &s.gAr, &s.gBr, &s.gCr, &s.gTSr})
        if (!v->isNull()) return false;
    return true;
}

TEST(AfterThinningWindow, OpeningShowsTheThinnedStandAndAddsNothing) {
    Course course;
    course.start();
    const QByteArray before = course.report();
    // true asks for the mechanical thinning, with the text as the percentage of trees to take;
    // false, as in the next test, asks for the thinning from below.
    form7* after = course.thin(true, QStringLiteral("30"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->windowTitle(), QStringLiteral("Estrutura do Povoamento após Desbaste"));
    EXPECT_EQ(after->Frame1->title(), QStringLiteral("Características do povoamento após desbaste"));
    EXPECT_EQ(after->lblDesbasteMS->text(), QStringLiteral("Mecânico com 30% de árvores a retirar"));
    EXPECT_EQ(after->txtIdade->text(), QStringLiteral("15"));  // the age before the thinning
    EXPECT_EQ(course.report(), before);
    EXPECT_EQ(course.state.gNTotais, 0);
    EXPECT_TRUE(pending(course.state));
}

TEST(AfterThinningWindow, GoingBackDiscardsTheThinning) {
    Course course;
    Form5* table = course.start();
    // Kept from the table's last row to show that going back leaves the same Form5 with its
    // figures unchanged.
    const QString total = table->Grelha.text(table->Grelha.rows() - 1, 1);
    const QByteArray before = course.report();
    course.thin(false, QStringLiteral("8"))->cmdReDesbastar_Click();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->Grelha.text(table->Grelha.rows() - 1, 1), total);
    // Both windows must be unloaded and not merely hidden; a dialog still loaded could come back
    // below with the old choices in it.
    EXPECT_FALSE(course.forms.isLoaded<Form6>());
    EXPECT_FALSE(course.forms.isLoaded<form7>());
    EXPECT_TRUE(cleared(course.state));
    EXPECT_EQ(course.report(), before);
    EXPECT_EQ(course.state.gNTotais, 0);

    // The thinning from below is not undone: the stand counts as thinned before from now on.
    EXPECT_EQ(course.state.gNdesb.toNumber(), 0);
    table->cmdProjectar_Click();
    EXPECT_EQ(table->Frame1->title(), QStringLiteral("Características do povoamento com desbaste prévio"));

    table->cmdDesbastar_Click();  // a fresh, empty dialog
    Form6* dialog = course.forms.find<Form6>();
    EXPECT_TRUE(dialog->optInvisivel->isChecked());
    EXPECT_TRUE(dialog->txtDselectivo->text().isEmpty());
}

TEST(AfterThinningWindow, EndingRecordsTheThinnedStandAndKeepsItPending) {
    Course course;
    course.start();
    form7* after = course.thin(true, QStringLiteral("20"));
    after->cmdTerminar_Click();
    EXPECT_FALSE(after->isVisible());
    // form7 is hidden but stays loaded with its thinning pending, because it can still be used
    // after the end: the next test projects from it in just this state.
    EXPECT_TRUE(course.forms.isLoaded<form7>());
    EXPECT_TRUE(course.forms.find<Terminar>()->isVisible());
    // The report is compared as bytes, one for each accented letter. The hex escapes end where
    // they should because the letters after them, n and r, are not hex digits.
    EXPECT_TRUE(course.report().contains(
        "Caracteristicas do povoamento - Desbaste Mec\xE2nico com 20% de \xE1rvores a retirar\r\n"));
    EXPECT_EQ(course.state.gNTotais, 1);
    // Records start at row 1, so gNTotais is also the number of the last filled row. Column 1
    // holds the age and column 2 the kind of state.
    EXPECT_EQ(course.state.gTotais[1][2].toText(), "D");
    EXPECT_EQ(course.state.gTotais[1][1].toNumber(), 15);
    EXPECT_TRUE(pending(course.state));
    EXPECT_TRUE(course.forms.isLoaded<Form5>());
    EXPECT_FALSE(course.forms.find<Form5>()->isVisible());
    EXPECT_FALSE(course.forms.find<Form6>()->isVisible());
}

// However the window comes back after the end, its thinning is in the report and the record
// table once.
TEST(AfterThinningWindow, ProjectingAfterTheEndDoesNotRecordTheThinningAgain) {
    Course course;
    course.start();
    form7* after = course.thin(true, QStringLiteral("30"));
    after->cmdTerminar_Click();
    // The end has already recorded the "D" row, so this click may add only the "AD" row, making 2.
    // Recording the thinning again would make 3 and move "AD" down to row 3.
    after->cmdProjectar_Click();
    EXPECT_EQ(course.report().count("Caracteristicas do povoamento - Desbaste"), 1);
    EXPECT_EQ(course.state.gNTotais, 2);
    EXPECT_EQ(course.state.gTotais[1][2].toText(), "D");
    EXPECT_EQ(course.state.gTotais[2][2].toText(), "AD");
}

TEST(AfterThinningWindow, ProjectingMakesTheThinnedStandCurrentAndReopensTheTable) {
    Course course;
    Form5* first = course.start();
    // Read now, because projecting replaces gTS with the thinned stand's value.
    const double ts = course.state.gTS.toNumber();
    course.thin(true, QStringLiteral("20"))->cmdProjectar_Click();
    // Lets the closed windows go before the look-ups, so that find and isLoaded speak of the
    // windows that remain.
    course.flushClosed();
    Form5* table = course.forms.find<Form5>();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table, first);  // opened afresh
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(course.forms.isLoaded<form7>());
    EXPECT_TRUE(course.forms.isLoaded<Form6>());
    EXPECT_TRUE(cleared(course.state));
    // Taking 20% of the trees leaves 0.8 of gTS, and the five-year projection does not change it
    // further.
    EXPECT_DOUBLE_EQ(course.state.gTS.toNumber(), ts * 0.8);
    // The age of 15 and the year 2001 both move on by the five years of the projection, to 20 and
    // 2006.
    EXPECT_EQ(course.state.gSa.toNumber(), 20);
    EXPECT_EQ(course.state.gAno.toNumber(), 2006);
    // A "D" row with the year and age before the thinning, then the projected "AD" row.
    EXPECT_EQ(course.state.gNTotais, 2);
    EXPECT_EQ(course.state.gTotais[1][0].toText(), "2001");
    EXPECT_EQ(course.state.gTotais[1][2].toText(), "D");
    EXPECT_EQ(course.state.gTotais[2][0].toText(), "2006");
    EXPECT_EQ(course.state.gTotais[2][2].toText(), "AD");
    const QByteArray report = course.report();
    EXPECT_LT(report.indexOf("Caracteristicas do povoamento - Desbaste"), report.indexOf("Ano 2006"));
}

TEST(AfterThinningWindow, AProjectionTheModelCannotFitOrTheSummaryCannotShowIsRefusedBeforeAnythingIsAdded) {
    struct Case {
        const char* what;
        ParameterEntry stand;
        const char* text;
    };
    // The two refusals arise at different points. In the first the model itself cannot be fitted;
    // in the second the projection has a result, but 36301.32 is above 32767, the largest signed
    // 16-bit whole number, while the 28734.08 before it still fits.
    const Case cases[] = {
        {"a near-empty stand: projected, its percentile falls below the new location",
         {20, 12, "100", "0.01", "5", "10"},
         "O modelo não consegue projectar este povoamento a 5 anos: a projecção não foi feita."},
        {"28734.08 m3/ha after the thinning, 36301.32 five years later: beyond the summary's 16-bit whole numbers",
         {160, 138, "200", "33", "13", "48"},
         "Os volumes ou os diâmetros do povoamento projectado são demasiado grandes para o resumo e os gráficos da "
         "simulação: a projecção não foi feita."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Course course;
        course.startByParameters(c.stand);
        form7* window = course.thin(true, QStringLiteral("15"));
        ASSERT_NE(window, nullptr);
        // Shows that the thinning was accepted without a message, so the box read further down
        // comes from the projection.
        ASSERT_TRUE(course.boxes.shown.empty());
        // Report and state are copied after the thinning and before the click, since it is the
        // state with the thinning pending that a refusal must leave as it was.
        const QByteArray report = course.report();
        const SharedState before = course.state;
        // click() goes through the button and its signal as a user's click does, where the tests
        // above call the handler directly.
        window->cmdProjectar->click();
        course.flushClosed();
        ASSERT_TRUE(course.refusedWithoutTrace(report));
        EXPECT_EQ(course.boxes.shown[0].text.toStdString(), c.text);
        EXPECT_EQ(course.forms.find<form7>(), window);
        EXPECT_TRUE(window->isVisible());
        ASSERT_TRUE(course.forms.isLoaded<Form5>());
        EXPECT_FALSE(course.forms.find<Form5>()->isVisible());
        // The thinning is still pending and the current stand keeps its year, age and figures, so
        // nothing of the refused projection has reached the shared state.
        EXPECT_TRUE(pending(course.state));
        EXPECT_EQ(course.state.gProjectado, before.gProjectado);
        EXPECT_EQ(course.state.gAno.toText(), "2001");
        EXPECT_EQ(course.state.gSa.toNumber(), c.stand.age);
        EXPECT_EQ(course.state.gBA.toNumber(), before.gBA.toNumber());
        EXPECT_EQ(course.state.gB.toNumber(), before.gB.toNumber());
    }
}

}  // namespace
}  // namespace talvek::testing
