/*
 * Copies the Total row of a stand table, with its year, age and code, into the shared record rows,
 * and counts the attempts that decide which row is used and when the limit's message appears.
 */
#include "results/record_table.h"

#include "results/stand_table.h"
#include "shell/message_boxes.h"

namespace talvek {

namespace {

static_assert(kSummaryLeading + kStandColumns.size() <= kTotalCells);

void writeRow(SharedState& s, int row, const Grid& grid, RecordCode code) {
    auto& cells = s.gTotais[row];
    cells[kYear] = s.gAno;
    cells[kAge] = s.gSa;
    cells[kCode] = code == RecordCode::StandTable ? "AD" : "D";
    const int total = grid.rows() - 1;
    for (StandColumn c : kEveryStandColumn)
        cells[summaryColumn(c)] = grid.text(total, standTableColumn(c)).toStdString();
}

/// One attempt; true when it is the one that reaches the limit.
bool attempt(SharedState& s, const Grid& standTable, RecordCode code) {
    // Counting comes first, so the new count is the row index: a counter at -1 fills row 0.
    // Testing for equality lets the message appear once, since later attempts go on counting past
    // the limit.
    s.gNTotais += 1;
    if (s.gNTotais == kTotalLimit) return true;
    if (s.gNTotais < kTotalLimit && s.gNTotais >= 0) writeRow(s, s.gNTotais, standTable, code);
    return false;
}

}  // namespace

void recordState(SharedState& state, MessageBoxes& boxes, const Grid& standTable, RecordCode code) {
    if (!attempt(state, standTable, code)) return;
    const char* text = code == RecordCode::StandTable ? kRecordLimitStandTable : kRecordLimitAfterThinning;
    boxes.information(QString::fromUtf8(kTitleRecordLimit), QString::fromUtf8(text));
}

void recordTrialState(SharedState& trial, const Grid& standTable, RecordCode code) {
    (void)attempt(trial, standTable, code);
}

}  // namespace talvek
