// A simulation course for the window tests: the shared state as the options, stand-data and
// never-thinned dialogs leave it, then the stand-table windows driven through their handlers.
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

namespace talvek::testing {

/// A stand typed by parameters in the thinned-stand dialog, with the age and dominant height.
struct ParameterEntry {
    double age, height;  ///< years, m
    const char *trees, *basalArea, *dmin, *percentile;
};

struct Course : TestSession {
    Course() {
        state.gFichSim = "Simulacao1.temp";
        state.gNTotais = -1;
    }

    /// The options dialog's OK with the proposed limits.
    void confirmOptions(const QString& year = QStringLiteral("2001"), bool withBark = false) {
        Form1* options = forms.get<Form1>();
        (withBark ? options->optVcc : options->optVsc)->setChecked(true);
        options->txtAno->setText(year);
        options->txtAltcorte->setText(QStringLiteral("0.15"));
        state.gIcasca = SharedValue::whole(withBark ? 1 : 0);
        state.gAno = year.toStdString();
        state.gDmin = 20.0;
        state.gCmin = 2.3;
        state.gAltcorte = 0.15;
        state.gDdesp = 7.0;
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
        entry->optPPovoamento->setChecked(true);
        entry->txtAvivas->setText(QString::fromLatin1(trees));
        entry->txtAbasal->setText(QString::fromLatin1(basalArea));
        entry->txtDmin->setText(QString::fromLatin1(dmin));
        entry->txtDp93->setText(QString::fromLatin1(percentile));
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

    /// The start window, the options dialog with year 2001 and "Volumes sem casca", then the
    /// stand-data dialog opened.
    Form2* openStandData() {
        Entrada* entry = forms.showWithoutOwner<Entrada>();
        entry->OModelo_Click();
        Form1* options = forms.find<Form1>();
        options->optVsc->setChecked(true);
        options->txtAno->setText(QStringLiteral("2001"));
        options->cmdOK_Click();
        entry->Sim_Click();
        return forms.find<Form2>();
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
