// The results trial of a step: every whole number the summary and the charts by class convert
// from the record of a table, tried before the step is taken.
#include "simulation/trial_run.h"
#include "tests/support/results_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvek {
namespace {

using testing::recordRow;
using testing::standTable;

constexpr int kTotalVolume = 4;  ///< column of the stand table

/// A table of one class and the given total volume.
Grid tableOf(int centre, const QString& totalVolume) {
    Grid g = standTable({{centre, "100"}});
    g.setRow(g.rows() - 1);
    g.setCol(kTotalVolume);
    g.setText(totalVolume);
    return g;
}

/// `count` stand-table records, 5 years apart, and the stand of the last one current.
SharedState withRecords(int count) {
    SharedState s;
    s.gNTotais = -1;
    for (int i = 0; i < count; ++i) recordRow(s, i, "2010", 20.0 + 5 * i, "AD");
    s.gAno = "2010";
    s.gSa = 20.0 + 5 * std::max(0, count - 1);
    return s;
}

Trial trialOf(const SharedState& s, const Grid& table, RecordCode code, const Grid* thinnedFrom = nullptr) {
    return runTrial([&] { tryResults(s, table, code, thinnedFrom); });
}

TEST(StepTrial, TheRecordsTotalVolumeMustFitTheSummarysWholeNumbers) {
    struct Case {
        const char* volume;
        RecordCode code;
        Trial found;
    };
    for (const Case& c : {Case{"32767.49", RecordCode::StandTable, Trial::Sound},
                          Case{"32767.50", RecordCode::StandTable, Trial::NoResults},
                          Case{"32767.50", RecordCode::AfterThinning, Trial::NoResults}}) {
        const Grid before = tableOf(15, "100.00");
        const Grid table = tableOf(15, QString::fromLatin1(c.volume));
        const bool thinned = c.code == RecordCode::AfterThinning;
        EXPECT_EQ(trialOf(withRecords(1), table, c.code, thinned ? &before : nullptr), c.found) << c.volume;
    }
}

TEST(StepTrial, TheClassCentresMustFitTheChartsWholeNumbers) {
    const Grid small = tableOf(15, "100.00");
    const Grid wide = tableOf(32770, "100.00");
    EXPECT_EQ(trialOf(withRecords(0), tableOf(32765, "100.00"), RecordCode::StandTable), Trial::Sound);
    EXPECT_EQ(trialOf(withRecords(0), wide, RecordCode::StandTable), Trial::NoResults);
    EXPECT_EQ(trialOf(withRecords(1), wide, RecordCode::AfterThinning, &small), Trial::NoResults);
}

TEST(StepTrial, ARecordBeyondTheLimitIsNeverShownInTheSummary) {
    const Grid table = tableOf(15, "40000.00");
    EXPECT_EQ(trialOf(withRecords(kTotalLimit - 1), table, RecordCode::StandTable), Trial::NoResults);
    EXPECT_EQ(trialOf(withRecords(kTotalLimit), table, RecordCode::StandTable), Trial::Sound);
}

}  // namespace
}  // namespace talvek
