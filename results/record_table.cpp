#include "results/record_table.h"

#include "shell/message_boxes.h"

namespace talvek {

namespace {

void writeRow(SharedState& s, int row, const Grid& grid, RecordCode code) {
    auto& cells = s.gTotais[row];
    cells[0] = s.gAno;
    cells[1] = s.gSa;
    cells[2] = code == RecordCode::StandTable ? "AD" : "D";
    const int total = grid.rows() - 1;
    for (int c = 1; c <= 7; ++c) cells[c + 2] = grid.text(total, c).toStdString();
}

/// One attempt; true when it is the one that reaches the limit.
bool attempt(SharedState& s, const Grid& standTable, RecordCode code) {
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
