// A thinned stand from its live trees in 13 diameter classes of 5 cm (centres 5 to 65 cm).
#pragma once

#include <array>
#include <cstdint>

namespace talvek {

using ClassCounts = std::array<std::int16_t, 13>;

struct ClassStand {
    int trees = 0;          ///< trees/ha, the sum of the counts
    double basalArea = 0;   ///< m2/ha, every tree at its class centre
    double dmin = 0;        ///< cm, lower bound of the first class with trees
    double percentile = 0;  ///< cm, the interpolated 0.9 point of the counts
};

/// The stand of the counts; with no trees only `trees` (0) is meaningful.
ClassStand classStand(const ClassCounts& counts);

}  // namespace talvek
