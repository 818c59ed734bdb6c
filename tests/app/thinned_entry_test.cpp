/*
 * Confirms the thinned-stand dialog Form4 in its two modes, stand parameters and counts by
 * diameter class, and checks what it stores, refuses or ends the program for. byParameters and
 * byClasses walk the same path: open the dialog, choose the mode, fill the boxes and click its
 * button. The outcome is then read from s.state, s.boxes and s.end. A refusal leaves the dialog
 * open and the values listed by standValues() unchanged, while a model-range stop raises
 * s.end.count. Loops call cancel() after each case, so that the next one opens its dialogs again.
 */
#include "model/weibull.h"
#include "tests/app/app_fixture.h"

#include <cmath>

using namespace talvek;
using namespace talvek::testing;

namespace {

class ThinnedEntry : public AppTest {
protected:
    /// Confirms with the user's click: a model-range stop is caught and ends the program.
    Form4* byParameters(const char* trees, const char* basalArea, const char* dmin, const char* percentile,
                        const QString& height = QStringLiteral("14")) {
        // The height belongs to the stand-data dialog that is filled on the way here, but it can
        // still cause a refusal when this dialog is confirmed.
        Form4* f = thinnedEntry(height);
        f->optPPovoamento->setChecked(true);
        f->txtAvivas->setText(trees);
        f->txtAbasal->setText(basalArea);
        f->txtDmin->setText(dmin);
        f->txtDp93->setText(percentile);
        f->cmdOk->click();
        // Returned whether the entry was accepted or refused: an accepted dialog is hidden but
        // stays loaded, so callers can read its boxes in both cases.
        return f;
    }
    // Each pair is an index into txt1 and the text for that box. Boxes not named are left
    // untouched, so a test can see whether the confirmation fills them.
    Form4* byClasses(const std::vector<std::pair<int, const char*>>& counts) {
        Form4* f = thinnedEntry();
        f->optCDap->setChecked(true);
        for (const auto& [k, text] : counts) f->txt1[k]->setText(text);
        f->cmdOk->click();
        return f;
    }
    // The tree count is a parameter because the stored gTS may already be made whole, while the
    // fit uses the typed count. Basal area and gA are read from the state, so a caller has to
    // check those two itself.
    void expectWeibull(double trees, double percentile) {
        double c = 0;
        CFIND(s.state.gBA.toNumber(), trees, s.state.gA.toNumber(), percentile, c);
        EXPECT_DOUBLE_EQ(s.state.gC.toNumber(), c);
        // 2.99573 is -ln 0.05. In a Weibull distribution this scale leaves 5 % of the trees above
        // the given diameter, which makes the percentile the 95th.
        EXPECT_DOUBLE_EQ(s.state.gB.toNumber(), (percentile - s.state.gA.toNumber()) / std::pow(2.99573, 1 / c));
    }
    /// The stand values the entry writes, as they were before a confirmation.
    std::vector<std::string> standValues() const {
        std::vector<std::string> v;
        // The kind goes in front of the text, so a change between two kinds of unset value counts
        // as a difference too. toText() is called only for values that are set.
        for (const SharedValue* x :
             {&s.state.gNdesb, &s.state.gTS, &s.state.gBA, &s.state.gDapMin, &s.state.gA, &s.state.gB, &s.state.gC})
            v.push_back(std::to_string(static_cast<int>(x->kind())) + (x->isSet() ? x->toText() : ""));
        return v;
    }
    /// Cancels the stand so that the next case starts from the stand-data dialog again.
    void cancel() {
        s.forms.find<Form2>()->cmdCancelar_Click();
        settle();
        // Cleared last, so that no box shown during the cancel is taken for one of the next case.
        s.boxes.clear();
    }
};

const QString kInvalid = QStringLiteral("Dados Inválidos");

}  // namespace

TEST_F(ThinnedEntry, OpensWithNoModeChosenAndBothFramesDisabled) {
    Form4* f = thinnedEntry();
    // The hidden option holds the selection, so that neither visible mode appears chosen when the
    // dialog opens.
    EXPECT_TRUE(f->optInvisivel->isChecked());
    EXPECT_TRUE(f->optInvisivel->isHidden());
    EXPECT_FALSE(f->optPPovoamento->isChecked() || f->optCDap->isChecked());
    EXPECT_FALSE(f->frmPPovoamento->isEnabled() || f->frmCDap->isEnabled());
    EXPECT_EQ(f->windowTitle().toStdString(), "Dados do Povoamento Desbastado");
}

TEST_F(ThinnedEntry, ParameterModeFitsTheDistributionAndMakesTheCountWhole) {
    struct Case {
        const char* typed;
        double typedTrees;
        double stored;
    };
    // The stored count is not plain rounding: 600 stays, 601 becomes 602 and 1000.3 becomes 1001.
    // The typed number is kept beside it for the check of the fit.
    for (const Case& c : {Case{"600", 600, 600}, Case{"601", 601, 602}, Case{"1000.3", 1000.3, 1001}}) {
        byParameters(c.typed, "20", "10", "30");
        EXPECT_TRUE(s.boxes.shown.empty()) << c.typed;
        EXPECT_EQ(s.state.gTS.toNumber(), c.stored) << c.typed;
        EXPECT_EQ(s.state.gBA.toNumber(), 20);
        EXPECT_EQ(s.state.gDapMin.toNumber(), 10);
        // The location is 0.9 times the minimum diameter: 0.9 · 10 = 9.
        EXPECT_DOUBLE_EQ(s.state.gA.toNumber(), 9);
        expectWeibull(c.typedTrees, 30);  // the fit uses the count as typed
        // The kind is checked as well, since a value still unset or held as text would not be the
        // whole number 0 that a confirmed thinned stand carries.
        EXPECT_EQ(s.state.gNdesb.kind(), SharedValue::Kind::Whole);
        EXPECT_EQ(s.state.gNdesb.toNumber(), 0);
        cancel();
    }
}

TEST_F(ThinnedEntry, ConfirmingLocksTheStandDataAndHidesTheEntry) {
    Form4* f = byParameters("600", "20", "10", "30");
    Form2* data = s.forms.find<Form2>();
    // Confirming closes off the other entry button and both frames, so the data behind the stored
    // values cannot be changed; cmdDPdesb stays on.
    EXPECT_FALSE(data->cmdDPndesb->isEnabled() || data->Frame3->isEnabled() || data->Frame4->isEnabled());
    EXPECT_TRUE(data->cmdDPdesb->isEnabled());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s.forms.find<Form4>(), f) << "stays loaded for the stand table to read";
    EXPECT_TRUE(f->optPPovoamento->isChecked());
    EXPECT_EQ(f->txtAbasal->text().toStdString(), "20");
}

TEST_F(ThinnedEntry, ATypedBasalAreaAboveFortyFiveEndsTheProgram) {
    // The limit itself is accepted: 45 is stored and the program goes on, while 45.01 stops it.
    byParameters("600", "45", "10", "30");
    EXPECT_EQ(s.end.count, 0);
    EXPECT_EQ(s.state.gBA.toNumber(), 45);
    cancel();
    byParameters("600", "45.01", "10", "30");
    expectLastBox(ShownBox::Critical, QString::fromUtf8(kTitleDataInconsistent), QString::fromUtf8(kStopNoConvergence));
    EXPECT_EQ(s.end.count, 1);
    EXPECT_TRUE(s.state.gBA.isNull()) << "nothing stored before the stop";
}

TEST_F(ThinnedEntry, ParametersThatAreNoNumbersOrNegativeAreRefused) {
    const char* good[] = {"600", "20", "10", "30"};
    for (int field = 0; field < 4; ++field) {
        for (const char* bad : {"", "x", "-1"}) {
            // A new copy of the good texts for each round, so that exactly one box is bad at a
            // time and the refusal must come from it.
            const char* texts[4] = {good[0], good[1], good[2], good[3]};
            texts[field] = bad;
            // Taken before the dialogs are opened, so the comparison covers the whole way to the
            // refusal and not just the last click.
            const auto before = standValues();
            Form4* f = byParameters(texts[0], texts[1], texts[2], texts[3]);
            expectLastBox(ShownBox::Critical, kInvalid, QStringLiteral("Parâmetros do povoamento Inválidos"));
            EXPECT_EQ(standValues(), before);
            EXPECT_TRUE(f->isVisible());
            cancel();
        }
    }
}

TEST_F(ThinnedEntry, ParametersTheFitCannotTakeAreRefusedWithTheirReason) {
    struct Case {
        const char* trees;
        const char* ba;
        const char* dmin;
        const char* p;
        const char* text;
    };
    // Each row must reach its own check, and the text tells which one refused it. With a minimum
    // of 10 the percentile must exceed 0.9 · 10 = 9, so 9 itself is refused. In the last row the
    // minimum 0 lowers that limit to 0 and 1e-300 passes it, so the refusal comes from the later
    // calculation of the table.
    const Case cases[] = {
        {"0", "20", "10", "30", "O nº de árvores vivas deve ser superior a zero."},
        {"600", "0", "10", "30", "A área basal deve ser superior a zero."},
        {"600", "20", "10", "9", "O 95º percentil deve ser superior a 0.9 vezes o DAP mínimo."},
        {"600", "20", "10", "0", "O 95º percentil deve ser superior a 0.9 vezes o DAP mínimo."},
        // Made whole, 32767 trees become 32768, beyond the 16-bit counts.
        {"32767", "20", "10", "30", "O nº de árvores vivas deve ser inferior a 32767."},
        {"1e308", "20", "10", "30", "O nº de árvores vivas deve ser inferior a 32767."},
        {"600", "20", "10", "1e308", "Com estes dados o modelo não consegue ajustar a distribuição dos diâmetros."},
        {"600", "20", "0", "1e-300",
         "O modelo não consegue calcular a tabela deste povoamento: reveja a idade, a altura dominante e os dados do "
         "povoamento."},
    };
    for (const Case& c : cases) {
        const auto before = standValues();
        byParameters(c.trees, c.ba, c.dmin, c.p);
        expectLastBox(ShownBox::Critical, kInvalid, QString::fromUtf8(c.text));
        EXPECT_EQ(standValues(), before);
        EXPECT_TRUE(s.forms.find<Form4>()->isVisible());
        cancel();
    }
}

// The summary shows the total volume as a 16-bit whole number. With 600 trees, 20 m2/ha,
// 10 cm and 30 cm at 20 years the table's total volume is 32767.49 m3/ha at 8745.05 m,
// 32767.53 at 8745.06 m and 36924.05 at 10000 m.
TEST_F(ThinnedEntry, AStandWhoseVolumeTheSummaryCannotShowIsRefused) {
    struct Case {
        const char* height;
        bool accepted;
    };
    // The two close heights lie on either side of the rounding limit: 32767.49 rounds to 32767,
    // the largest signed 16-bit number, and 32767.53 to 32768.
    for (const Case& c : {Case{"10000", false}, Case{"8745.06", false}, Case{"8745.05", true}}) {
        const auto before = standValues();
        Form4* f = byParameters("600", "20", "10", "30", QString::fromLatin1(c.height));
        if (c.accepted) {
            EXPECT_TRUE(s.boxes.shown.empty()) << c.height;
            EXPECT_FALSE(f->isVisible()) << c.height;
        } else {
            expectLastBox(ShownBox::Critical, kInvalid,
                          QStringLiteral("Os volumes ou os diâmetros deste povoamento são demasiado grandes para o "
                                         "resumo e os gráficos da simulação: reveja a idade, a altura dominante e os "
                                         "dados do povoamento."));
            EXPECT_EQ(standValues(), before) << c.height;
            EXPECT_TRUE(f->isVisible()) << c.height;
            EXPECT_TRUE(s.forms.find<Form2>()->Frame3->isEnabled()) << "the stand data stay open";
        }
        // An unshowable volume is only refused, so the user can correct the data; it does not end
        // the program as a model-range stop does.
        EXPECT_EQ(s.end.count, 0);
        cancel();
    }
}

TEST_F(ThinnedEntry, TheLargestCountThatStaysWholeIsTaken) {
    // One tree more would become 32768 when made whole and be refused, so this is the upper edge
    // of the accepted counts.
    byParameters("32766", "20", "10", "30");
    EXPECT_TRUE(s.boxes.shown.empty());
    EXPECT_EQ(s.state.gTS.toNumber(), 32766);
}

TEST_F(ThinnedEntry, ClassModeGivesTheCountsTheirPercentileBasalAreaAndMinimum) {
    Form4* f = byClasses({{1, "100"}, {3, "100"}});
    EXPECT_TRUE(s.boxes.shown.empty());
    // A successful confirmation writes 0 into the boxes that were left empty.
    for (int k = 0; k < Form4::kClasses; ++k)
        if (k != 1 && k != 3) {
            EXPECT_EQ(f->txt1[k]->text().toStdString(), "0") << k;
        }
    EXPECT_EQ(s.state.gTS.toNumber(), 200);
    // Index 1 stands for 10 cm and index 3 for 20 cm: 0.78539 / 10000 · (100 · 100 + 100 · 400) =
    // 3.92695.
    EXPECT_NEAR(s.state.gBA.toNumber(), 3.92695, 1e-12);
    // The lower edge of the smallest class that has trees: 10 - 2.5 = 7.5. The location below is
    // again 0.9 times this, 6.75.
    EXPECT_EQ(s.state.gDapMin.toNumber(), 7.5);
    EXPECT_DOUBLE_EQ(s.state.gA.toNumber(), 6.75);
    expectWeibull(200, 21.5);  // P = 5·3.5 + 5·80/100
    EXPECT_EQ(s.state.gNdesb.toNumber(), 0);
}

TEST_F(ThinnedEntry, ClassCountsAreMadeWholeHalfToEven) {
    byClasses({{1, "10.5"}, {3, "11.5"}});
    // 10.5 goes down to 10 and 11.5 up to 12, which makes 22; rounding halves up would give 23.
    // The basal area then shows which class received which count, since 11 and 11 would also add
    // up to 22.
    EXPECT_EQ(s.state.gTS.toNumber(), 22);
    EXPECT_NEAR(s.state.gBA.toNumber(), 0.78539 / 10000 * (10 * 100 + 12 * 400), 1e-12);
}

TEST_F(ThinnedEntry, ABadClassCountIsRefusedBeforeAnyBoxIsFilled) {
    struct Case {
        const char* typed;
        const char* text;
    };
    // 32767.5 is refused although it is typed below 32768, because half to even makes it 32768,
    // above the limit for a class.
    const Case cases[] = {
        {"x", "Nº de árvores inválido!"},
        {"-1", "Nº de árvores inválido!"},
        {"32767.5", "O nº de árvores de cada classe não pode exceder 32767."},
        {"40000", "O nº de árvores de cada classe não pode exceder 32767."},
    };
    for (const Case& c : cases) {
        const auto before = standValues();
        // The good count comes before the bad one, so the test notices if values are stored or
        // boxes filled before every class has been checked.
        Form4* f = byClasses({{0, "50"}, {4, c.typed}});
        expectLastBox(ShownBox::Critical, kInvalid, QString::fromUtf8(c.text));
        EXPECT_EQ(standValues(), before);
        EXPECT_TRUE(f->txt1[2]->text().isEmpty()) << "empty boxes stay empty";
        EXPECT_TRUE(f->isVisible());
        cancel();
    }
}

TEST_F(ThinnedEntry, NoTreesInAnyClassIsRefusedAndTheBoxesShowZero) {
    // 0.4 is a valid number but rounds to 0, so the sum over the classes is zero. This check comes
    // after the empty boxes are filled, unlike the one for a bad count, so they already show 0.
    Form4* f = byClasses({{2, "0.4"}});
    expectLastBox(ShownBox::Critical, kInvalid,
                  QStringLiteral("Para continuar tem que introduzir nº de árvores em cada classe de dap"));
    EXPECT_EQ(f->txt1[0]->text().toStdString(), "0");
    EXPECT_TRUE(s.state.gTS.isEmpty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ThinnedEntry, AClassTableAboveTheModelsRangeEndsTheProgram) {
    // Index 12 is the 65 cm class, where 500 trees make about 165.9 m2/ha. The count itself is
    // valid, so the entry gets past the checks on the boxes and stops in the model.
    byClasses({{12, "500"}});
    expectLastBox(ShownBox::Critical, QString::fromUtf8(kTitleResultsInconsistent), QString::fromUtf8(kStopOutOfRange));
    EXPECT_EQ(s.end.count, 1);
    EXPECT_FALSE(s.state.gNdesb.isSet()) << "the stand is not marked";
}

TEST_F(ThinnedEntry, SwitchingModesEmptiesTheOtherModesBoxes) {
    Form4* f = thinnedEntry();
    f->optPPovoamento->setChecked(true);
    EXPECT_TRUE(f->frmPPovoamento->isEnabled());
    f->txtAvivas->setText("600");
    f->txtDp93->setText("30");
    // Choosing one mode deselects the other, which loses its texts and has its frame disabled, so
    // only the chosen mode's boxes can hold figures.
    f->optCDap->setChecked(true);
    EXPECT_TRUE(f->txtAvivas->text().isEmpty() && f->txtDp93->text().isEmpty());
    EXPECT_TRUE(f->frmCDap->isEnabled());
    EXPECT_FALSE(f->frmPPovoamento->isEnabled());
    f->txt1[5]->setText("40");
    f->optPPovoamento->setChecked(true);
    EXPECT_TRUE(f->txt1[5]->text().isEmpty());
    EXPECT_FALSE(f->frmCDap->isEnabled());
}

TEST_F(ThinnedEntry, ConfirmingWithNoModeAsksWhetherToLeave) {
    Form4* f = thinnedEntry();
    // The answer must be ready before the call, because the question is asked during it. A no
    // keeps the dialog open and brings up a second box.
    s.boxes.answers = {false};
    f->cmdOK_Click();
    // Stops the test here if a box is missing, since the next lines index into the list.
    ASSERT_EQ(s.boxes.shown.size(), 2u);
    EXPECT_EQ(s.boxes.shown[0].text.toStdString(), "Como não introduziu dados,quer sair deste ecran?");
    EXPECT_EQ(s.boxes.shown[0].title.toStdString(), "Insuficiência de Dados...");
    EXPECT_EQ(s.boxes.shown[1].text.toStdString(), "Para continuar necessita de preencher todos os requesitos.");
    EXPECT_TRUE(f->isVisible());
    s.boxes.answers = {true};
    f->cmdOK_Click();
    // After a yes the dialog is unloaded, so f must not be used past this point.
    settle();
    EXPECT_FALSE(s.forms.isLoaded<Form4>());
}
