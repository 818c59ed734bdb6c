// The record table: one row per stand state the simulation went through, at most 34.
#pragma once

#include "model/shared_state.h"
#include "results/grid.h"

namespace talvek {

class MessageBoxes;

enum class RecordCode {
    StandTable,     ///< "AD", from the stand-table window
    AfterThinning,  ///< "D", from the after-thinning window
};

inline constexpr const char* kTitleRecordLimit = "Limite máximo de simulações atingido";
inline constexpr const char* kRecordLimitStandTable =
    "Esta será a última simulação registada, pois foi atingido o limite de simulações registáveis...";
inline constexpr const char* kRecordLimitAfterThinning =
    "Esta será a última simulação permitida, pois foi atingido o limite de simulações...";

/// One recording attempt: year, age, code and the texts of the grid's Total row into the
/// next row. The attempt that reaches the limit shows its message; later ones are silent.
void recordState(SharedState& state, MessageBoxes& boxes, const Grid& standTable, RecordCode code);

/// The same attempt on a trial copy of the state, without the limit's message.
void recordTrialState(SharedState& trial, const Grid& standTable, RecordCode code);

}  // namespace talvek
