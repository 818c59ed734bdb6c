/*
 * Copies a stand state and its table's Total row into the next row of the record table.
 */
#include "simulation/record_table.h"

#include "shell/message_boxes.h"

namespace talvek {

namespace {

void writeRow(SharedState& s, int row, const Grid& grid, RecordCode code) {
    auto& cells = s.gTotais[row];
    cells[0] = s.gAno;
    cells[1] = s.gSa;
    cells[2] = code == RecordCode::StandTable ? "AD" : "D";
    // The Total row is the last of the grid.
    const int total = grid.rows() - 1;
    // Grid columns 1 to 7 go to cells 3 to 9, after year, age and code.
    for (int c = 1; c <= 7; ++c) cells[c + 2] = grid.text(total, c).toStdString();
}

}  // namespace

void recordState(SharedState& state, MessageBoxes& boxes, const Grid& standTable, RecordCode code) {
    // Counts attempts past the limit too, so the message appears only once.
    state.gNTotais += 1;
    if (state.gNTotais == kTotalLimit) {
        const char* text = code == RecordCode::StandTable ? kRecordLimitStandTable : kRecordLimitAfterThinning;
        boxes.information(QString::fromUtf8(kTitleRecordLimit), QString::fromUtf8(text));
    } else if (state.gNTotais < kTotalLimit && state.gNTotais >= 0) {
        writeRow(state, state.gNTotais, standTable, code);
    }
}

}  // namespace talvek
