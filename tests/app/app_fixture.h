// A run of Talvek whose start window is loaded, with helpers that walk the first steps.
#pragma once

#include "app/never_thinned_entry.h"
#include "app/options_dialog.h"
#include "app/stand_data_dialog.h"
#include "app/start_window.h"
#include "app/thinned_entry.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace talvek::testing {

class AppTest : public ::testing::Test {
protected:
    TestSession s;

    Entrada* start() { return s.forms.get<Entrada>(); }

    /// The options dialog confirmed with its design texts.
    Form1* confirmOptions() {
        start()->OModelo_Click();
        Form1* f = s.forms.find<Form1>();
        f->cmdOK_Click();
        return f;
    }

    /// The stand-data dialog opened by "Simulação" after the options, with age and height typed.
    Form2* standData(const QString& age, const QString& height) {
        confirmOptions();
        start()->Sim_Click();
        Form2* f = s.forms.find<Form2>();
        f->txtIdade->setText(age);
        f->txtADominante->setText(height);
        return f;
    }

    /// A never-thinned stand of 12 years, 10 m and the given live trees, confirmed.
    Form3* neverThinned(const QString& trees) {
        standData("12", "10")->cmdDPndesb_Click();
        Form3* f = s.forms.find<Form3>();
        f->txtNArvVP->setText(trees);
        f->optArvVivas->setChecked(true);
        f->cmdOK_Click();
        return f;
    }

    /// The thinned-stand entry opened from a stand of 20 years and the dominant height (m).
    Form4* thinnedEntry(const QString& height = QStringLiteral("14")) {
        standData("20", height)->cmdDPdesb_Click();
        return s.forms.find<Form4>();
    }

    void expectLastBox(ShownBox::Kind kind, const QString& title, const QString& text) {
        const ShownBox* b = s.boxes.last();
        ASSERT_NE(b, nullptr) << "no box shown, expected " << text.toStdString();
        EXPECT_EQ(b->kind, kind);
        EXPECT_EQ(b->title.toStdString(), title.toStdString());
        EXPECT_EQ(b->text.toStdString(), text.toStdString());
    }

    /// Lets closed windows go (they are deleted from the event loop).
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

/// A caption without its access-key marker.
inline std::string plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')).toStdString(); }

}  // namespace talvek::testing
