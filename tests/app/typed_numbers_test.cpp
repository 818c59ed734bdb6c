// Every box of the options and stand dialogs refuses a decimal comma, a grouping and a lone
// point with its own refusal, as it refuses any other text that is no number.

#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/thinning_dialog.h"
#include "tests/app/app_fixture.h"

#include <functional>

using namespace talvek;
using namespace talvek::testing;

namespace {

const char* const kInvalid = "Dados Inválidos";
const char* const kMissing = "Insuficiência de Dados";

/// One box of one dialog: how to reach it in a fresh run and type into it, and its refusal.
struct Box {
    // Used only to tell the failing box in a message. Form4's txtDmin carries the form's name
    // because Form1 has a box with the same name.
    const char* name;
    std::function<void(Course&, const QString&)> typeAndConfirm;
    ShownBox::Kind kind;
    const char* title;
    const char* text;
};

// The pointer to member chooses the box, so one function serves all the option boxes. The others
// keep what openOptions() left in them.
void typeOption(Course& run, QLineEdit* Form1::*box, const QString& text) {
    Form1* f = run.openOptions();
    (f->*box)->setText(text);
    f->cmdOK_Click();
}

// All four parameters are first given values that would be accepted and then one is overwritten,
// so the refusal can come only from the box under test.
void typeParameter(Course& run, QLineEdit* Form4::*box, const QString& text) {
    Form4* f = run.thinnedEntry();
    Course::typeParameters(f, "600", "20", "10", "30");
    (f->*box)->setText(text);
    f->cmdOK_Click();
}

std::vector<Box> boxes() {
    using K = ShownBox::Kind;
    // The rows differ in where the text is refused. Age and dominant height are judged on the way
    // from the stand data to the entry, so their lambdas confirm nothing further, while the option
    // and Form4 rows confirm their own dialog.
    return {
        {"txtAno", [](Course& r, const QString& t) { typeOption(r, &Form1::txtAno, t); }, K::Exclamation, kInvalid,
         "Data Inválida"},
        {"txtDmin", [](Course& r, const QString& t) { typeOption(r, &Form1::txtDmin, t); }, K::Exclamation, kInvalid,
         kInvalid},
        {"txtCmin", [](Course& r, const QString& t) { typeOption(r, &Form1::txtCmin, t); }, K::Exclamation, kInvalid,
         kInvalid},
        {"txtAltcorte", [](Course& r, const QString& t) { typeOption(r, &Form1::txtAltcorte, t); }, K::Exclamation,
         kInvalid, kInvalid},
        {"txtDdesp", [](Course& r, const QString& t) { typeOption(r, &Form1::txtDdesp, t); }, K::Exclamation, kInvalid,
         kInvalid},
        {"txtIdade", [](Course& r, const QString& t) { r.openThinnedEntry(r.standData(t, "14")); }, K::Critical,
         kMissing, "Para continuar necessita de preencher correctamente a idade do povoamento"},
        {"txtADominante", [](Course& r, const QString& t) { r.thinnedEntry(t); }, K::Critical, kMissing,
         "Para continuar necessita de preencher correctamente a altura dominante..."},
        {"txtNArvVP", [](Course& r, const QString& t) { r.neverThinned(t); }, K::Critical, kInvalid, kInvalid},
        {"txtAvivas", [](Course& r, const QString& t) { typeParameter(r, &Form4::txtAvivas, t); }, K::Critical,
         kInvalid, "Parâmetros do povoamento Inválidos"},
        {"txtAbasal", [](Course& r, const QString& t) { typeParameter(r, &Form4::txtAbasal, t); }, K::Critical,
         kInvalid, "Parâmetros do povoamento Inválidos"},
        {"txtDmin (Form4)", [](Course& r, const QString& t) { typeParameter(r, &Form4::txtDmin, t); }, K::Critical,
         kInvalid, "Parâmetros do povoamento Inválidos"},
        {"txtDp93", [](Course& r, const QString& t) { typeParameter(r, &Form4::txtDp93, t); }, K::Critical, kInvalid,
         "Parâmetros do povoamento Inválidos"},
        {"txt1(3)",
         [](Course& r, const QString& t) {
             Form4* f = r.thinnedEntry();
             f->optCDap->setChecked(true);
             // A second class has trees, so reading the bad text as zero would lead to an accepted
             // stand and not to the refusal for having no trees at all.
             f->txt1[1]->setText("100");
             f->txt1[3]->setText(t);
             f->cmdOK_Click();
         },
         K::Critical, kInvalid, "Nº de árvores inválido!"},
    };
}

/// The stand and options values that a refused confirmation must leave as they were.
bool nothingStoredBeyondTheSteps(const SharedState& s) {
    // Looks only at values written when a stand is entered. The options are left out because the
    // steps before a stand box may already have stored them.
    return !s.gNdesb.isSet() && !s.gTS.isSet() && !s.gBA.isSet() && !s.gB.isSet();
}

}  // namespace

TEST(TypedNumbers, EveryBoxRefusesCommasGroupingAndALonePointWithItsOwnRefusal) {
    for (const Box& box : boxes()) {
        // Dropping the comma would turn "2,001" into 2001 and "1,5" into 15, numbers a box might
        // accept. The points have no digit, with and without a sign, and "1 000" is grouped by a
        // space.
        for (const char* text : {"2,001", "0,15", "1,5", "10,5", ".", "-.", "1 000"}) {
            // A new run for each box and text, so nothing stored or shown by an earlier refusal
            // can satisfy the checks.
            Course run;
            box.typeAndConfirm(run, QString::fromUtf8(text));
            const std::string where = std::string(box.name) + " \"" + text + "\"";
            const ShownBox* shown = run.boxes.last();
            // Ends the whole test when no box was shown, because the lines below read through the
            // pointer.
            ASSERT_NE(shown, nullptr) << where;
            EXPECT_EQ(shown->kind, box.kind) << where;
            EXPECT_EQ(shown->title.toStdString(), box.title) << where;
            EXPECT_EQ(shown->text.toStdString(), box.text) << where;
            EXPECT_TRUE(nothingStoredBeyondTheSteps(run.state)) << where;
            EXPECT_EQ(run.end.count, 0) << where;
        }
    }
}

TEST(TypedNumbers, TheOptionsKeepTheYearAndStumpHeightAsTypedWithAPoint) {
    // "2,001" once became the year 2001 and "0,15" a stump of 15 m.
    Course run;
    Form1* f = run.openOptions();
    f->txtAno->setText("2,001");
    f->cmdOK_Click();
    EXPECT_TRUE(run.state.gAno.isEmpty());
    f->txtAno->setText("2001");
    // The year is now right and the stump height wrong. The confirmation is refused as a whole,
    // yet the year stays stored: the values are not taken all or nothing.
    f->txtAltcorte->setText("0,15");
    f->cmdOK_Click();
    EXPECT_EQ(run.state.gAno.toText(), "2001");
    EXPECT_TRUE(run.state.gAltcorte.isEmpty());
    EXPECT_TRUE(f->isVisible());
    // Blanks around the number are accepted, and with both boxes right the options close.
    f->txtAltcorte->setText(" 0.15 ");
    f->cmdOK_Click();
    EXPECT_EQ(run.state.gAltcorte.toNumber(), 0.15);
    EXPECT_FALSE(f->isVisible());
}

// A cell pasted from a spreadsheet brings a tab or a line break that the box does not show.
TEST(TypedNumbers, APastedCellIsTakenAsTheNumberItShowsAndKeepsNoLineBreak) {
    Course run;
    Form1* options = run.openOptions();
    options->txtAno->setText("2001\r\n");
    options->txtAltcorte->setText("\t0.15");
    options->cmdOK_Click();
    // The year is compared as text, so a line break carried over from the box would show up here.
    EXPECT_EQ(run.state.gAno.toText(), "2001");
    EXPECT_EQ(run.state.gAltcorte.toNumber(), 0.15);
    // The box itself is rewritten without the tab; the stored number alone would not show that.
    EXPECT_EQ(options->txtAltcorte->text(), "0.15");
    Form2* data = run.simulate();
    data->txtIdade->setText("20\n");
    data->txtADominante->setText("14\t");
    // Opens the entry for a stand never thinned, which happens only if the age and the height are
    // both taken despite their trailing characters.
    data->cmdDPndesb_Click();
    Form3* entry = run.forms.find<Form3>();
    ASSERT_NE(entry, nullptr);
    entry->optArvVivas->setChecked(true);
    entry->txtNArvVP->setText("1000\n");
    entry->cmdOK_Click();
    EXPECT_EQ(run.state.gTS.toNumber(), 1000);
    // From here the run passes through the stand table and the thinning dialog to form7, so that
    // the percentage box gets a pasted text as well.
    data->cmdOK_Click();
    run.forms.find<Form5>()->cmdDesbastar_Click();
    Form6* thinning = run.forms.find<Form6>();
    thinning->optDmecanico->setChecked(true);
    thinning->txtDmecanico->setText("30\r\n");
    thinning->cmdOK_Click();
    form7* after = run.forms.find<form7>();
    ASSERT_NE(after, nullptr);
    // form7 shows a text about the thinning, where a line break kept from the percentage box could
    // reappear.
    EXPECT_FALSE(after->lblDesbasteMS->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(run.boxes.shown.empty());
}

TEST(TypedNumbers, TheThinningDialogRefusesACommaPercentageAndResidual) {
    // "1,5" % was once a 15 % thinning and "10,5" m2/ha a residual of 105.
    struct Case {
        bool mechanical;
        const char* text;
        const char* refusal;
    };
    // Without its comma "1,5" would be 15 and "2,0" would be 20, both inside the permitted 15 to
    // 50, so a reading that drops commas would accept them. The residual rows use the other option
    // and its own refusal.
    const Case cases[] = {
        {true, "1,5", "A % de árv. a retirar deve ter valores entre 15 e 50 %"},
        {true, "2,0", "A % de árv. a retirar deve ter valores entre 15 e 50 %"},
        {false, "10,5", "A área basal residual tem dados inválidos"},
        {false, ".", "A área basal residual tem dados inválidos"},
    };
    for (const Case& c : cases) {
        Course run;
        // Builds a stand of 1000 trees and opens its table, because the thinning dialog is reached
        // from there.
        run.standData("20", "14")->cmdDPndesb_Click();
        Form3* entry = run.forms.find<Form3>();
        ASSERT_NE(entry, nullptr);
        entry->txtNArvVP->setText("1000");
        entry->optArvVivas->setChecked(true);
        entry->cmdOK_Click();
        run.forms.find<Form2>()->cmdOK_Click();
        run.forms.find<Form5>()->cmdDesbastar_Click();
        Form6* f = run.forms.find<Form6>();
        ASSERT_NE(f, nullptr);
        // Drops boxes from the steps before, so that last() can return only what the thinning
        // dialog shows.
        run.boxes.clear();
        (c.mechanical ? f->optDmecanico : f->optDselectivo)->setChecked(true);
        (c.mechanical ? f->txtDmecanico : f->txtDselectivo)->setText(c.text);
        f->cmdOK_Click();
        const ShownBox* shown = run.boxes.last();
        ASSERT_NE(shown, nullptr) << c.text;
        EXPECT_EQ(shown->text.toStdString(), c.refusal) << c.text;
        // A refused thinning must leave no trace: no residual basal area is stored and the window
        // after thinning is not loaded.
        EXPECT_FALSE(run.state.gBAr.isSet()) << c.text;
        EXPECT_FALSE(run.forms.isLoaded<form7>()) << c.text;
    }
}
