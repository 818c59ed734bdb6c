// Completion of a never-thinned stand from age, dominant height and one stocking figure.
#pragma once

#include "model/shared_state.h"

namespace talvek {

/// Completes the stand and writes the results into its arguments. The stocking given
/// is told by the null form alone: null live trees and null basal area mean planted
/// trees are given; an empty value counts as a given 0. Basal area above 45 m2/ha is
/// a model-range stop, thrown after the results are written.
void USTAND(SharedValue& age, SharedValue& si, SharedValue& hdom, SharedValue& ts, SharedValue& tp, SharedValue& ba,
            SharedValue& dmin, SharedValue& a, SharedValue& b, SharedValue& c);

}  // namespace talvek
