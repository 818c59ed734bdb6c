// A run of Talvek walked through its windows: the options, the stand data and a stand entry up
// to the first stand table, then the stand-table windows driven through their handlers.
#pragma once

#include "app/never_thinned_entry.h"
#include "app/options_dialog.h"
#include "app/stand_data_dialog.h"
#include "app/start_window.h"
#include "app/thinned_entry.h"
#include "model/site.h"
#include "model/stand_completion.h"
#include "simulation/after_thinning_window.h"
#include "simulation/stand_table_window.h"
#include "simulation/thinning_dialog.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <gtest/gtest.h>

namespace talvek::testing {

/// A stand typed by parameters in the thinned-stand dialog, with the age and dominant height.
struct ParameterEntry {
    double age, height;  ///< years, m
    const char *trees, *basalArea, *dmin, *percentile;
};

struct Course : TestSession {
    /// The start window, loaded as the program loads it: it claims the report.
    Entrada* startWindow() { return forms.get<Entrada>(); }

    /// The options dialog opened from the start window.
    Form1* openOptions() {
        startWindow()->OModelo_Click();
        return forms.find<Form1>();
    }

    /// The options dialog's Ok with the texts it proposes: the current year, volumes with bark.
    Form1* confirmProposedOptions() {
        Form1* f = openOptions();
        f->cmdOK_Click();
        return f;
    }

    /// The options dialog's Ok with the year and the volumes typed, and the proposed limits.
    Form1* confirmOptions(const QString& year = QStringLiteral("2001"), bool withBark = false) {
        Form1* f = openOptions();
        (withBark ? f->optVcc : f->optVsc)->setChecked(true);
        f->txtAno->setText(year);
        f->txtAltcorte->setText(QStringLiteral("0.15"));
        f->cmdOK_Click();
        return f;
    }

    /// "Simulação" on the start window: the stand-data dialog.
    Form2* simulate() {
        startWindow()->Sim_Click();
        return forms.find<Form2>();
    }

    /// The stand-data dialog opened after the proposed options, with age and height typed.
    Form2* standData(const QString& age, const QString& height) {
        confirmProposedOptions();
        Form2* f = simulate();
        f->txtIdade->setText(age);
        f->txtADominante->setText(height);
        return f;
    }

    /// The never-thinned entry opened from the stand-data dialog, with the live trees typed.
    Form3* typeLiveTrees(Form2* stand, const QString& trees) {
        stand->cmdDPndesb_Click();
        Form3* f = forms.find<Form3>();
        f->txtNArvVP->setText(trees);
        f->optArvVivas->setChecked(true);
        return f;
    }

    /// A never-thinned stand of 12 years, 10 m and the given live trees, confirmed.
    Form3* neverThinned(const QString& trees) {
        Form3* f = typeLiveTrees(standData("12", "10"), trees);
        f->cmdOK_Click();
        return f;
    }

    /// The thinned-stand entry opened from the stand-data dialog.
    Form4* openThinnedEntry(Form2* stand) {
        stand->cmdDPdesb_Click();
        return forms.find<Form4>();
    }

    /// The thinned-stand entry opened from a stand of 20 years and the dominant height (m).
    Form4* thinnedEntry(const QString& height = QStringLiteral("14")) {
        return openThinnedEntry(standData("20", height));
    }

    /// The parameters of the stand typed in the thinned-stand entry, in that mode.
    static void typeParameters(Form4* f, const char* trees, const char* basalArea, const char* dmin,
                               const char* percentile) {
        f->optPPovoamento->setChecked(true);
        f->txtAvivas->setText(QString::fromLatin1(trees));
        f->txtAbasal->setText(QString::fromLatin1(basalArea));
        f->txtDmin->setText(QString::fromLatin1(dmin));
        f->txtDp93->setText(QString::fromLatin1(percentile));
    }

    /// Age and site class, then a never-thinned stand of planted trees completed by the model.
    void enterNeverThinned(double age, int siteIndex, int planted) {
        state.gSa = age;
        state.gSI = SharedValue::whole(siteIndex);
        state.gHtdc = HTDCF(age, siteIndex);
        state.gNdesb = SharedValue::whole(1);
        state.gTP = SharedValue::whole(planted);
        for (SharedValue* v : {&state.gTS, &state.gBA, &state.gDapMin, &state.gA, &state.gB, &state.gC})
            *v = SharedValue::null();
        USTAND(state.gSa, state.gSI, state.gHtdc, state.gTS, state.gTP, state.gBA, state.gDapMin, state.gA, state.gB,
               state.gC);
    }

    /// Age and dominant height, then a thinned stand confirmed by parameters in the
    /// thinned-stand dialog, which stays open and hidden.
    Form4* enterByParameters(double age, double height, const char* trees, const char* basalArea, const char* dmin,
                             const char* percentile) {
        state.gSa = age;
        state.gHtdc = height;
        state.gSI = SF(age, height);
        Form4* entry = forms.get<Form4>();
        typeParameters(entry, trees, basalArea, dmin, percentile);
        entry->cmdOK_Click();
        return entry;
    }

    /// Options, the stand entered by parameters, and its stand table.
    Form5* startByParameters(const ParameterEntry& e) {
        confirmOptions();
        enterByParameters(e.age, e.height, e.trees, e.basalArea, e.dmin, e.percentile);
        return openStandTable();
    }

    /// The usual start: options, age 15, site class "Elevada", 1500 planted trees.
    Form5* start() {
        confirmOptions();
        enterNeverThinned(15, 19, 1500);
        return openStandTable();
    }

    /// The start window shown, the options with year 2001 and "Volumes sem casca", then the
    /// stand-data dialog opened.
    Form2* openStandData() {
        forms.showWithoutOwner<Entrada>();
        confirmOptions();
        return simulate();
    }

    /// The same start through the real windows: the start window, the options dialog with
    /// year 2001 and "Volumes sem casca", the stand-data dialog with age 15 and site class
    /// "Elevada", the never-thinned entry with 1500 planted trees, and the stand-data OK.
    Form5* startThroughWindows() {
        Form2* stand = openStandData();
        stand->txtIdade->setText(QStringLiteral("15"));
        stand->optCQualidade->setChecked(true);
        stand->optElev->setChecked(true);
        stand->cmdDPndesb_Click();
        Form3* trees = forms.find<Form3>();
        trees->optArvPlant->setChecked(true);
        trees->txtNArvVP->setText(QStringLiteral("1500"));
        trees->cmdOK_Click();
        stand->cmdOK_Click();
        return forms.find<Form5>();
    }

    /// The stand-data dialog's OK.
    Form5* openStandTable() { return forms.showWithOwner<Form5>(); }

    Form6* chooseThinning(bool mechanical, const QString& value) {
        forms.find<Form5>()->cmdDesbastar_Click();
        Form6* dialog = forms.find<Form6>();
        (mechanical ? dialog->optDmecanico : dialog->optDselectivo)->setChecked(true);
        (mechanical ? dialog->txtDmecanico : dialog->txtDselectivo)->setText(value);
        return dialog;
    }

    form7* thin(bool mechanical, const QString& value) {
        chooseThinning(mechanical, value)->cmdOK_Click();
        return forms.find<form7>();
    }

    void expectLastBox(ShownBox::Kind kind, const QString& title, const QString& text) const {
        const ShownBox* b = boxes.last();
        ASSERT_NE(b, nullptr) << "no box shown, expected " << text.toStdString();
        EXPECT_EQ(b->kind, kind);
        EXPECT_EQ(b->title.toStdString(), title.toStdString());
        EXPECT_EQ(b->text.toStdString(), text.toStdString());
    }

    /// A step refused with one "Dados Inválidos" box, the program still running, nothing
    /// appended to the report since it held `before` and nothing recorded.
    bool refusedWithoutTrace(const QByteArray& before) const {
        return end.count == 0 && boxes.shown.size() == 1 && boxes.shown[0].kind == ShownBox::Critical &&
               boxes.shown[0].title == QStringLiteral("Dados Inválidos") && report() == before && state.gNTotais == 0;
    }

    QString reportPath() const { return ctx.reportPath(); }
    QByteArray report() const {
        QFile f(reportPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// Deletes the windows closed so far, as the event loop would.
    static void flushClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace talvek::testing
