/*
 * Rounds doubles half to even and narrows them to 16 bits, either throwing or merely testing the
 * fit.
 */
#include "model/whole_number.h"

#include "model/shared_state.h"

#include <cmath>

namespace talvek {

namespace {
// Takes the value after rounding: 32767.4 fits, while 32767.5 becomes 32768 and does not.
bool inWholeRange(double rounded) { return rounded >= -32768.0 && rounded <= 32767.0; }
}  // namespace

double roundHalfEven(double x) {
    if (!std::isfinite(x)) throw ComputationFailure("Overflow");
    return std::nearbyint(x);  // the default rounding mode rounds ties to even
}

bool fitsWhole(double x) { return std::isfinite(x) && inWholeRange(std::nearbyint(x)); }

std::int16_t toWhole(double x) {
    const double r = roundHalfEven(x);
    if (!inWholeRange(r)) throw ComputationFailure(kWholeOverflow);
    return static_cast<std::int16_t>(r);
}

}  // namespace talvek
