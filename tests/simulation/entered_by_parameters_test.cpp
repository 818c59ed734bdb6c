// Whether a stand was entered by parameters comes from the entry confirmed, never from the
// thinned-stand dialog left open beside it: the consistency check and the report's
// initial-parameters line.
#include "tests/support/course.h"

#include "shell/regional.h"

#include <gtest/gtest.h>

namespace talvek::testing {
namespace {

const QByteArray kInitialLine = "Par\xE2metros iniciais do povoamento: ";

/// The start window, the options and the stand-data dialog with an age and a dominant height.
struct EntryCourse : Course {
    explicit EntryCourse(const char* age) {
        stand = openStandData();
        stand->txtIdade->setText(QString::fromLatin1(age));
        stand->optADominante->setChecked(true);
        stand->txtADominante->setText(QStringLiteral("12"));
    }
    Form4* thinnedEntry() { return openThinnedEntry(stand); }
    void neverThinned(const char* trees) { typeLiveTrees(stand, QString::fromLatin1(trees))->cmdOk->click(); }
    Form5* confirmStand() {
        stand->cmdOk->click();
        return forms.find<Form5>();
    }
    Form2* stand = nullptr;
};

TEST(EnteredByParameters, NotFromTheThinnedEntryLeftOpenBesideTheNeverThinnedOne) {
    for (const char* percentile : {"", "30"}) {
        EntryCourse course("15");
        Form4* open = course.thinnedEntry();
        EntryCourse::typeParameters(open, "800", "20", "8", percentile);  // never confirmed
        course.neverThinned("1000");
        ASSERT_TRUE(open->isVisible());
        Form5* table = course.confirmStand();
        ASSERT_NE(table, nullptr);
        // Thinned from below, so that the stand counts as thinned, then projected.
        course.thin(false, formatFixed(0.6 * course.state.gBA.toNumber(), 2))->cmdProjectar->click();
        course.flushClosed();
        EXPECT_EQ(course.end.count, 0) << percentile;
        EXPECT_TRUE(course.boxes.shown.empty()) << percentile;
        EXPECT_EQ(course.state.gNTotais, 2) << percentile;
        EXPECT_FALSE(course.report().contains(kInitialLine)) << percentile;
    }
}

TEST(EnteredByParameters, FromTheEntryConfirmedWhateverTheDialogShowsSince) {
    {
        // Confirmed by parameters, then the dialog reopened and switched to classes.
        EntryCourse course("20");
        Form4* entry = course.thinnedEntry();
        EntryCourse::typeParameters(entry, "800", "20", "8", "30");
        entry->cmdOk->click();
        entry = course.thinnedEntry();
        entry->optCDap->setChecked(true);
        course.confirmStand();
        EXPECT_EQ(course.end.count, 0);
        EXPECT_TRUE(course.report().contains(kInitialLine + "Ts(n\xBA/ha) = 800"));
        EXPECT_TRUE(course.report().contains("P95 = 30.0\r\n"));
    }
    {
        // Confirmed by classes, then the dialog reopened and switched to parameters.
        EntryCourse course("20");
        Form4* entry = course.thinnedEntry();
        entry->optCDap->setChecked(true);
        entry->txt1[3]->setText(QStringLiteral("300"));
        entry->txt1[4]->setText(QStringLiteral("400"));
        entry->txt1[5]->setText(QStringLiteral("100"));
        entry->cmdOk->click();
        entry = course.thinnedEntry();
        entry->optPPovoamento->setChecked(true);
        entry->txtDp93->setText(QStringLiteral("30"));
        ASSERT_NE(course.confirmStand(), nullptr);
        EXPECT_EQ(course.end.count, 0);
        EXPECT_TRUE(course.boxes.shown.empty());
        EXPECT_FALSE(course.report().contains(kInitialLine));
    }
}

}  // namespace
}  // namespace talvek::testing
