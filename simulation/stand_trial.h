// A stand tried on a copy of the shared state before an entry window takes it.
#pragma once

#include "model/shared_state.h"

namespace talvek {

/// True when the stand held by `trial` gives its stand table, or ends in a model-range stop
/// (the real table shows that stop). Options not confirmed yet count as 0, and both bark
/// choices are tried while none is made.
bool tableCanBeBuilt(const SharedState& trial);

}  // namespace talvek
