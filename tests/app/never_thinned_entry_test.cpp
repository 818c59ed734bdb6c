/*
 * Checks the entry of a tree count for a stand that was never thinned. The tests walk the windows
 * as a user does: options, stand data, then a count marked as live or planted trees. An accepted
 * count is compared with what USTAND computes from the same inputs on a copy of the state. A
 * refused one must show a box, leave the stand's values empty and keep the entry open for
 * correction.
 */
#include "app/controls.h"
#include "model/stand_completion.h"
#include "tests/app/app_fixture.h"

using namespace talvek;
using namespace talvek::testing;

namespace {

class NeverThinned : public AppTest {
protected:
    /// The entry opened from a stand of 12 years and 10 m, nothing typed yet.
    Form3* open() {
        standData("12", "10")->cmdDPndesb_Click();
        return s.forms.find<Form3>();
    }
    /// What the completion gives for the age, site and height of the state and one count.
    SharedState completed(double live, double planted) {
        // Works on a copy, so the expected stand never touches the state under test. Site, age and
        // height are taken from that state, so call this after the OK that stored them. Exactly
        // one count is given and the other is null, as is the basal area: USTAND fills in what is
        // missing through its arguments.
        SharedState e = s.state;
        e.gTS = live > 0 ? SharedValue(live) : SharedValue::null();
        e.gTP = planted > 0 ? SharedValue(planted) : SharedValue::null();
        e.gBA = SharedValue::null();
        USTAND(e.gSa, e.gSI, e.gHtdc, e.gTS, e.gTP, e.gBA, e.gDapMin, e.gA, e.gB, e.gC);
        return e;
    }
    void expectStand(const SharedState& e) {
        // Walks pointers to members, so the same seven values are read from the state and from the
        // expected copy.
        for (auto member : {&SharedState::gTS, &SharedState::gTP, &SharedState::gBA, &SharedState::gDapMin,
                            &SharedState::gA, &SharedState::gB, &SharedState::gC})
            EXPECT_DOUBLE_EQ((s.state.*member).toNumber(), (e.*member).toNumber());
    }
};

const QString kInvalid = QStringLiteral("Dados Inválidos");
const QString kLeaveTitle = QStringLiteral("Insuficiência de Dados...");

}  // namespace

TEST_F(NeverThinned, LiveTreesAreMadeWholeHalfToEvenAndCompleteTheStand) {
    struct Case {
        const char* typed;
        double live;
    };
    // Halves go to the even neighbour: 1000.5 gives 1000, 1001.5 gives 1002 and 1200.5 gives 1200.
    // Rounding halves up would give 1001 and 1201 for the first and last.
    for (const Case& c : {Case{"1000.5", 1000}, Case{"1001.5", 1002}, Case{"1200.5", 1200}}) {
        Form3* f = open();
        f->txtNArvVP->setText(c.typed);
        f->optArvVivas->setChecked(true);
        f->cmdOK_Click();
        EXPECT_TRUE(s.boxes.shown.empty()) << c.typed;
        EXPECT_EQ(s.state.gNdesb.kind(), SharedValue::Kind::Whole);
        EXPECT_EQ(s.state.gNdesb.toNumber(), 1);
        EXPECT_EQ(s.state.gTS.toNumber(), c.live) << c.typed;
        expectStand(completed(c.live, 0));
        EXPECT_FALSE(f->isVisible());
        // The next pass opens the entry again, so this stand is cancelled and its closed windows
        // are deleted first.
        s.forms.find<Form2>()->cmdCancelar_Click();
        settle();
    }
}

// Three live trees at 20 years on the poorest site give a minimum diameter far above the
// percentile diameter: the model cannot complete that stand, so the count is refused.
TEST_F(NeverThinned, RefusesACountTheModelCannotCompleteAndStoresNothing) {
    standData("20", "5")->cmdDPndesb_Click();
    Form3* f = s.forms.find<Form3>();
    ASSERT_NE(f, nullptr);
    f->txtNArvVP->setText("3");
    f->optArvVivas->setChecked(true);
    f->cmdOK_Click();
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].kind, ShownBox::Critical);
    EXPECT_EQ(s.boxes.shown[0].title, kInvalid);
    // Empty means never assigned: the count was tried without being written to the state, not
    // written and then taken back.
    EXPECT_TRUE(s.state.gNdesb.isEmpty());
    EXPECT_TRUE(s.state.gTS.isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(s.end.count, 0);
}

// A tenth of a year on a "Média" site completes, but its trees' heights overflow the table.
TEST_F(NeverThinned, AStandWhoseTableCannotBeBuiltIsRefusedAndStoresNothing) {
    // The path is walked step by step because standData() types an age and a height, while this
    // stand takes a quality class in place of the height.
    confirmOptions();
    start()->Sim_Click();
    Form2* data = s.forms.find<Form2>();
    data->optCQualidade->setChecked(true);
    data->optMedia->setChecked(true);
    data->txtIdade->setText("0.1");
    data->cmdDPndesb->click();
    Form3* f = s.forms.find<Form3>();
    ASSERT_NE(f, nullptr);
    f->txtNArvVP->setText("1000");
    f->optArvVivas->setChecked(true);
    f->cmdOk->click();
    expectLastBox(ShownBox::Critical, kInvalid,
                  QStringLiteral("O modelo não consegue calcular a tabela deste povoamento: reveja a idade, a altura "
                                 "dominante e o nº de árvores."));
    EXPECT_TRUE(s.state.gNdesb.isEmpty() && s.state.gTS.isEmpty() && s.state.gBA.isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(s.end.count, 0);
}

// Without bark, 17 live trees at 26 years and 53 m give a table of 84874.96 m3/ha, beyond the
// 16-bit whole number in which the summary shows the total volume.
TEST_F(NeverThinned, AStandWhoseVolumeTheSummaryCannotShowIsRefusedAndStoresNothing) {
    // The options dialog proposes volumes with bark, so confirmOptions() would not give this case;
    // the choice without bark has to be made by hand.
    start()->OModelo_Click();
    Form1* options = s.forms.find<Form1>();
    options->optVsc->setChecked(true);
    options->cmdOK_Click();
    start()->Sim_Click();
    Form2* data = s.forms.find<Form2>();
    data->txtIdade->setText("26");
    data->txtADominante->setText("53");
    data->cmdDPndesb_Click();
    Form3* f = s.forms.find<Form3>();
    ASSERT_NE(f, nullptr);
    // A 16-bit whole number ends at 32767, and the 84874.96 of this stand is more than twice that.
    // The table itself can be built, so the refusal speaks of the results and not of the table.
    f->txtNArvVP->setText("17");
    f->optArvVivas->setChecked(true);
    f->cmdOk->click();
    expectLastBox(ShownBox::Critical, kInvalid,
                  QStringLiteral("Os volumes ou os diâmetros deste povoamento são demasiado grandes para o resumo e "
                                 "os gráficos da simulação: reveja a idade, a altura dominante e o nº de árvores."));
    EXPECT_TRUE(s.state.gNdesb.isEmpty() && s.state.gTS.isEmpty() && s.state.gBA.isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(s.end.count, 0);
}

TEST_F(NeverThinned, PlantedTreesAreKeptAndTheLiveOnesComputed) {
    Form3* f = open();
    f->txtNArvVP->setText("1501.5");
    f->optArvPlant->setChecked(true);
    f->cmdOK_Click();
    // 1501.5 lies halfway, and the even neighbour is 1502.
    EXPECT_EQ(s.state.gTP.toNumber(), 1502);
    expectStand(completed(0, 1502));
    // Fewer trees live than were planted, which shows that the live count was computed and not
    // copied.
    EXPECT_LT(s.state.gTS.toNumber(), 1502);
}

TEST_F(NeverThinned, ConfirmingLocksTheStandDataAndReopensWithTheSameCount) {
    Form3* f = open();
    f->txtNArvVP->setText("1200");
    f->optArvVivas->setChecked(true);
    f->cmdOK_Click();
    Form2* data = s.forms.find<Form2>();
    // Once a count is confirmed, the inputs it was computed from are locked, and so is the way to
    // a thinned stand. Only this entry can be reopened, to correct the count.
    EXPECT_FALSE(data->cmdDPdesb->isEnabled() || data->Frame3->isEnabled() || data->Frame4->isEnabled());
    EXPECT_TRUE(data->cmdDPndesb->isEnabled());
    EXPECT_FALSE(f->isVisible());
    data->cmdDPndesb_Click();
    EXPECT_EQ(s.forms.find<Form3>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtNArvVP->text().toStdString(), "1200");

    // Switching to planted trees clears the live count and basal area before the completion.
    f->optArvPlant->setChecked(true);
    f->cmdOK_Click();
    EXPECT_EQ(s.state.gTP.toNumber(), 1200);
    expectStand(completed(0, 1200));
}

TEST_F(NeverThinned, ACountThatIsNoNumberOrNegativeIsRefused) {
    Form3* f = open();
    f->optArvVivas->setChecked(true);
    for (const char* typed : {"mil", "-5", "12a"}) {
        s.boxes.clear();
        // "12a" begins with digits, but the text has to convert as a whole.
        f->txtNArvVP->setText(typed);
        f->cmdOK_Click();
        expectLastBox(ShownBox::Critical, kInvalid, kInvalid);
        EXPECT_TRUE(s.state.gNdesb.isEmpty()) << typed;
        EXPECT_TRUE(s.state.gTS.isEmpty());
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_F(NeverThinned, CountsTheCompletionCannotTakeAreRefusedWithTheirReason) {
    struct Case {
        const char* typed;
        bool option;
        const char* text;
    };
    const Case cases[] = {
        {"0", true, "O nº de árvores por hectare deve ser superior a zero."},
        {"0.5", true, "O nº de árvores por hectare deve ser superior a zero."},  // 0.5 rounds to 0
        {"32767.5", true, "O nº de árvores por hectare não pode exceder 32767."},
        {"40000", true, "O nº de árvores por hectare não pode exceder 32767."},
        {"1200", false, "Indique se o nº de árvores é de árvores vivas ou de árvores plantadas."},
    };
    Form3* f = open();
    // Both bounds apply to the rounded count: 0.5 becomes 0, and 32767.5 becomes 32768, the even
    // neighbour, which is one too many.
    for (const Case& c : cases) {
        s.boxes.clear();
        f->txtNArvVP->setText(c.typed);
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so the choice
        // left by the earlier cases is cleared through the helper.
        if (c.option) f->optArvVivas->setChecked(true);
        else clearSelection({f->optArvVivas, f->optArvPlant});
        f->cmdOK_Click();
        expectLastBox(ShownBox::Critical, kInvalid, QString::fromUtf8(c.text));
        EXPECT_TRUE(s.state.gNdesb.isEmpty() && s.state.gTS.isEmpty() && s.state.gBA.isEmpty()) << c.typed;
        EXPECT_TRUE(f->isVisible());
        // An accepted count would have locked this frame.
        EXPECT_TRUE(s.forms.find<Form2>()->Frame3->isEnabled());
    }
}

TEST_F(NeverThinned, AnEmptyCountAsksWhetherToLeave) {
    Form3* f = open();
    // No to leaving brings up the reminder, which takes the second answer. That answer is Yes and
    // still must not close the entry.
    s.boxes.answers = {false, true};
    f->cmdOK_Click();
    ASSERT_EQ(s.boxes.shown.size(), 2u);
    EXPECT_EQ(s.boxes.shown[0].kind, ShownBox::Question);
    EXPECT_EQ(s.boxes.shown[0].title, kLeaveTitle);
    EXPECT_EQ(s.boxes.shown[0].text.toStdString(), "Não preencheu todos os requesitos. Deseja sair deste ecran?");
    EXPECT_EQ(s.boxes.shown[1].kind, ShownBox::Question);
    EXPECT_EQ(s.boxes.shown[1].title, kLeaveTitle);
    EXPECT_EQ(s.boxes.shown[1].text.toStdString(), "Para continuar necessita de preencher todos os requesitos.");
    EXPECT_TRUE(f->isVisible()) << "the reminder's Yes is not used";

    // Yes to the first question leaves at once. After settle() the form is deleted, so f must not
    // be used any more.
    s.boxes.answers = {true};
    f->cmdOK_Click();
    settle();
    EXPECT_FALSE(s.forms.isLoaded<Form3>());
    EXPECT_TRUE(s.state.gNdesb.isEmpty());
}

TEST_F(NeverThinned, ABasalAreaAboveTheModelsRangeEndsTheProgram) {
    standData("15", "20")->cmdDPndesb_Click();
    Form3* f = s.forms.find<Form3>();
    f->txtNArvVP->setText("1000");
    f->optArvVivas->setChecked(true);
    f->cmdOk->click();  // guarded, as the user's click: the stop ends the program
    expectLastBox(ShownBox::Critical, QString::fromUtf8(kTitleResultsInconsistent), QString::fromUtf8(kStopOutOfRange));
    EXPECT_EQ(s.end.count, 1);
    // A completed OK locks this frame, so finding it enabled shows that the handler was left at
    // the stop.
    EXPECT_TRUE(s.forms.find<Form2>()->Frame3->isEnabled()) << "nothing after the stop";
}
