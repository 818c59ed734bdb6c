// A fixture for the results windows: a simulated stand with the year and stump height typed
// in the options dialog; the windows closed at each test go before the next one starts.
#pragma once

#include "app/options_dialog.h"
#include "tests/support/results_fixtures.h"
#include "tests/support/test_session.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace talvek::testing {

class ResultsSession : public ::testing::Test {
protected:
    void SetUp() override {
        simulatedStand(t.state);
        Form1* options = t.forms.get<Form1>();
        options->txtAno->setText("2010");
        options->txtAltcorte->setText("0.15");
    }
    void TearDown() override {
        t.forms.closeAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestSession t;
};

}  // namespace talvek::testing
