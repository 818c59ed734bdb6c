// Form5: what opening, projecting and leaving add to the report and the record, and its stops.
#include "tests/support/course.h"

#include "app/end_window.h"
#include "app/thinned_entry.h"
#include "results/table_sources.h"
#include "shell/guard.h"
#include "shell/regional.h"

#include <gtest/gtest.h>

namespace talvek::testing {
namespace {

// QByteArray::count counts overlapping matches, so a run of exactly 160 asterisks counts once but
// a run of 161 would count twice. The number of blocks is right only while each block brings one
// separator of that exact length.
int blocks(const QByteArray& report) { return int(report.count(QByteArray(160, '*'))); }

TEST(StandTableWindow, OpeningAppendsOneBlockAndRecordsOneRow) {
    Course course;
    Form5* table = course.start();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Estrutura do Povoamento"));
    EXPECT_EQ(table->Frame1->title(), QStringLiteral("Características do povoamento sem desbaste prévio"));
    EXPECT_EQ(table->txtAno->text(), QStringLiteral("2001"));
    EXPECT_EQ(table->lblTGrelha->text(), QStringLiteral("Volumes sem casca, corte a 0.15 m:"));
    EXPECT_TRUE(course.report().startsWith("\r\n" + QByteArray(160, '*') + "\r\n"));
    // gNTotais is the index of the last record, not a count: one row gives 0, and the first
    // projection makes it 1.
    EXPECT_EQ(course.state.gNTotais, 0);
    EXPECT_EQ(course.state.gTotais[0][2].toText(), "AD");

    // The window is already loaded here, so showing it must not run the opening work again. The
    // block count and the record index below would both rise by one if it did.
    course.forms.showWithOwner<Form5>();  // shown again, as the chart window does on closing
    EXPECT_EQ(blocks(course.report()), 1);
    EXPECT_EQ(course.state.gNTotais, 0);
}

TEST(StandTableWindow, ProjectionAdvancesFiveYearsAndReplacesTheTable) {
    Course course;
    Form5* table = course.start();
    table->cmdProjectar_Click();
    const SharedState& s = course.state;
    EXPECT_EQ(s.gProjectado, "sim");
    // The window's text would read "2006" whether the year was held as a text or as a number, so
    // the kind of value is checked on its own: a projected year is kept as a number.
    EXPECT_FALSE(s.gAno.isText());
    EXPECT_EQ(s.gAno.toNumber(), 2006);
    EXPECT_EQ(s.gSa.toNumber(), 20);
    EXPECT_EQ(table->txtAno->text(), QStringLiteral("2006"));
    EXPECT_EQ(table->txtIdade->text(), QStringLiteral("20"));
    // Only the projected stand's table is left in the grid.
    const StandTable expected =
        buildStandTable(standInputs(s.gSa, s.gHtdc, s.gTS, s.gBA, s.gA, s.gB, s.gC, s.gIcasca),
                        tableSources(course.state, course.forms.get<Form1>()->txtAltcorte->text()));
    // This must be an ASSERT, because the loop below reads both grids by the same row numbers. The
    // expected table is rebuilt from the state as the projection left it, so the comparison shows
    // that the window and the stored stand agree, not that the growth figures themselves are
    // right.
    ASSERT_EQ(table->Grelha.rows(), expected.grid.rows());
    for (int r = 0; r < expected.grid.rows(); ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(table->Grelha.text(r, c), expected.grid.text(r, c));
    EXPECT_EQ(blocks(course.report()), 2);
    EXPECT_EQ(s.gNTotais, 1);
    // The first index is the record and the second the column: column 1 holds the age and column 2
    // the code of the table, as "AD" above.
    EXPECT_EQ(s.gTotais[1][1].toNumber(), 20);
}

TEST(StandTableWindow, AProjectionBeyondTheRangeEndsBeforeAnythingIsAdded) {
    Course course;
    course.confirmOptions();
    course.enterNeverThinned(20, 19, 3000);  // 38 m2/ha now, above 45 in 5 years
    Form5* table = course.openStandTable();
    // Taken after the opening, so it already holds the first block. Equality at the end means that
    // the stopped projection added nothing, and gNTotais stays at 0 for the row the opening
    // recorded.
    const QByteArray before = course.report();
    table->cmdProjectar->click();
    ASSERT_EQ(course.boxes.shown.size(), 1u);
    EXPECT_EQ(course.boxes.shown[0].text, QString::fromUtf8(kStopOutOfRange));
    EXPECT_EQ(course.end.count, 1);
    EXPECT_EQ(course.report(), before);
    EXPECT_EQ(course.state.gNTotais, 0);
}

TEST(StandTableWindow, ThinningDialogOpensBesideTheTable) {
    Course course;
    Form5* table = course.start();
    table->cmdDesbastar_Click();
    Form6* dialog = course.forms.find<Form6>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(table->isVisible());
    // With optInvisivel checked, neither kind of thinning is chosen yet, which is why both value
    // boxes start disabled.
    EXPECT_TRUE(dialog->optInvisivel->isChecked());
    EXPECT_FALSE(dialog->txtDmecanico->isEnabled());
    EXPECT_FALSE(dialog->txtDselectivo->isEnabled());
}

TEST(StandTableWindow, EndingClosesTheTableAndShowsTheEndWindow) {
    Course course;
    course.start()->cmdTerminar_Click();
    EXPECT_FALSE(course.forms.isLoaded<Form5>());
    ASSERT_NE(course.forms.find<Terminar>(), nullptr);
    EXPECT_TRUE(course.forms.find<Terminar>()->isVisible());
    EXPECT_EQ(blocks(course.report()), 1);
    EXPECT_EQ(course.state.gNTotais, 0);
}

TEST(StandTableWindow, AProjectionTheModelCannotFitOrTheSummaryCannotShowIsRefusedAndLeavesTheTable) {
    struct Case {
        const char* what;
        ParameterEntry stand;
        const char* age;  ///< the age the table shows
        const char* text;
    };
    // Both stands open without a message and fail only when projected. In the second, 29867.62
    // still fits a 16-bit whole number, whose greatest value is 32767, while 33231.75 does not.
    // The first field of each stand is its age, which the window must still show after the
    // refusal.
    const Case cases[] = {
        {"a near-empty stand: projected, its percentile falls below the new location",
         {20, 12, "100", "0.01", "5", "10"},
         "20",
         "O modelo não consegue projectar este povoamento a 5 anos: a projecção não foi feita."},
        {"29867.62 m3/ha now, 33231.75 in 5 years: beyond the summary's 16-bit whole numbers",
         {165, 138, "100", "21", "21", "69"},
         "165",
         "Os volumes ou os diâmetros do povoamento projectado são demasiado grandes para o resumo e os gráficos da "
         "simulação: a projecção não foi feita."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Course course;
        Form5* table = course.startByParameters(c.stand);
        // Opening has to be silent, or shown[0] below could be a message of the opening and not
        // the refusal of the projection.
        ASSERT_TRUE(course.boxes.shown.empty());
        const QByteArray report = course.report();
        // A copy, not a reference: the checks after the click need the values from before it.
        const SharedState before = course.state;
        const QString scale = table->txtB->text();
        table->cmdProjectar->click();
        ASSERT_TRUE(course.refusedWithoutTrace(report));
        EXPECT_EQ(course.boxes.shown[0].text.toStdString(), c.text);
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(table->txtIdade->text(), QString::fromLatin1(c.age));
        EXPECT_EQ(table->txtB->text(), scale);
        EXPECT_EQ(course.state.gProjectado, before.gProjectado);
        // The year is still the text that was entered. A step taken in part would have left the
        // number 2006 here.
        EXPECT_EQ(course.state.gAno.toText(), "2001");
        EXPECT_EQ(course.state.gSa.toNumber(), c.stand.age);
        EXPECT_EQ(course.state.gB.toNumber(), before.gB.toNumber());
    }
}

/// A stand entered by parameters in the thinned-stand dialog, the typed basal area off the
/// table's by `offset` m2/ha. `confirmed`: that entry is the one confirmed; the dialog stays
/// open in the mode given.
struct ParameterStand : Course {
    // Builds the table once without a window, only to learn its basal area, then types that sum
    // plus the offset. The text is rounded to two decimals, which moves the difference by at most
    // 0.005: an offset of 0.99 stays below 1 and one of 1.02 stays above it.
    explicit ParameterStand(double offset, bool parameterMode = true, bool confirmed = true) {
        confirmOptions();
        enterNeverThinned(15, 19, 1500);
        // 0 marks the stand as already thinned. With 1 the consistency check does not apply, as
        // the "never thinned" case shows.
        state.gNdesb = SharedValue::whole(0);
        const SharedState& s = state;
        sumG = buildStandTable(standInputs(s.gSa, s.gHtdc, s.gTS, s.gBA, s.gA, s.gB, s.gC, s.gIcasca),
                               tableSources(state, forms.get<Form1>()->txtAltcorte->text()))
                   .sumG;
        Form4* entry = forms.get<Form4>();
        (parameterMode ? entry->optPPovoamento : entry->optCDap)->setChecked(true);
        entry->txtAbasal->setText(formatFixed(sumG + offset, 2));
        entry->txtDp93->setText(QStringLiteral("30"));
        // Reads the box back, so that the confirmed value is the rounded one on display and not
        // the unrounded sum.
        if (confirmed) ctx.typedParameters = TypedParameters{toNumber(entry->txtAbasal->text()), 30};
    }
    // Some cases stop while the window opens. The opening therefore runs inside runGuarded, and
    // the test goes on to read the end count and the box.
    void open() {
        runGuarded(ctx, [this] { openStandTable(); });
    }
    double sumG = 0;
};

TEST(StandTableWindow, ConsistencyCheckOfAStandEnteredByParameters) {
    struct Case {
        const char* what;
        double offset;
        bool parameterMode;
        bool confirmed;
        const char* projected;
        int ndesb;
        bool form4Open;
        bool stops;
    };
    // A stop needs all of these: confirmed parameters, gNdesb at 0, gProjectado other than "sim",
    // and a difference above 1 in either direction. The mode of the dialog, or whether it is still
    // loaded, changes nothing, because the confirmed entry decides.
    const Case cases[] = {
        {"within 1", 0.99, true, true, "", 0, true, false},
        {"above by more", 1.02, true, true, "", 0, true, true},
        {"below by more", -1.02, true, true, "nao", 0, true, true},
        {"after a projection", 5, true, true, "sim", 0, true, false},
        {"never thinned", 5, true, true, "", 1, true, false},
        {"entered by classes", 5, false, false, "", 0, true, false},
        {"parameters typed, never confirmed", 5, true, false, "", 0, true, false},
        {"confirmed, dialog switched to classes since", 5, false, true, "", 0, true, true},
        {"confirmed, dialog closed since", 5, true, true, "", 0, false, true},
    };
    for (const Case& k : cases) {
        ParameterStand course(k.offset, k.parameterMode, k.confirmed);
        course.state.gProjectado = k.projected;
        course.state.gNdesb = SharedValue::whole(k.ndesb);
        // Comes after the constructor, which needs Form4 to type the values. The confirmed pair
        // lives in ctx.typedParameters and outlasts the dialog.
        if (!k.form4Open) course.forms.unload<Form4>();
        course.open();
        EXPECT_EQ(course.end.count, k.stops ? 1 : 0) << k.what;
        if (k.stops) {
            ASSERT_EQ(course.boxes.shown.size(), 1u) << k.what;
            EXPECT_EQ(course.boxes.shown[0].title, QStringLiteral("Dados Inconsistentes"));
            EXPECT_EQ(course.boxes.shown[0].text, QString::fromUtf8(kStopNoConvergenceBlank));
            // The check comes before the block is written, so a stopped opening leaves no trace in
            // the report.
            EXPECT_TRUE(course.report().isEmpty()) << k.what;
        }
    }
}

TEST(StandTableWindow, InitialParametersLineOnlyForAStandEnteredByParameters) {
    // The report holds one byte per accented letter, as in Latin-1, so the bytes are written as
    // escapes. A hex escape takes in every hex digit that follows it; the "m" and the "/" end
    // these two.
    const QByteArray line = "Par\xE2metros iniciais do povoamento: Ts(n\xBA/ha) = ";
    {
        // With offset 0 the typed area differs from the table's by rounding alone, so the
        // consistency check lets the window open.
        ParameterStand course(0);
        course.open();
        course.forms.find<Form5>()->cmdProjectar_Click();
        EXPECT_EQ(course.report().count(line), 2);  // the first table and the projected one
        EXPECT_TRUE(course.report().contains("P95 = 30.0\r\n"));
        EXPECT_EQ(course.forms.find<Form5>()->Frame1->title(),
                  QStringLiteral("Características do povoamento com desbaste prévio"));
    }
    {
        // The same values are typed in the same mode, but ctx.typedParameters stays unset: the
        // line depends on the confirmation, not on what the dialog shows.
        ParameterStand course(0, true, false);  // typed, never confirmed
        course.open();
        EXPECT_FALSE(course.report().contains(line));
    }
}

}  // namespace
}  // namespace talvek::testing
