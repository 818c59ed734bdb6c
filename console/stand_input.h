#pragma once
// The initial stand: completion of a never-thinned stand, and the three ways
// of entering a stand thinned before.

#include <array>
#include <ostream>

#include "console_io.h"
#include "stand.h"

namespace talvek_console {

/// Completes the site pair, the stocking figures not given (TS or BA above 0
/// wins over TP, BA over TS), DMIN and the Weibull parameters.
void USTAND(Stand& s, std::ostream& file);

/// Trees per hectare in the 5 cm classes centred on 5, 10, ... 250 cm.
struct ClassList {
    std::array<float, 50> RN{};
    int classes = 0;  ///< entries before the end mark (all 50 without one)
};

/// Trees, percentile diameter (cm) and basal area (m2/ha) of a class list
/// holding trees; the 0.9 point is interpolated inside its class.
float class_trees(const ClassList& list);
float class_percentile(const ClassList& list, float trees);
float class_basal_area(const ClassList& list);
float class_minimum_diameter(const ClassList& list);

/// The menu of the three input modes, then the chosen mode.
void ITINP(Console& console, Stand& s, float& P);
void STINP(Console& console, Stand& s, float& P);  ///< trees by diameter class
void WPINP(Console& console, Stand& s, float& P);  ///< trees and Weibull parameters
void SAINP(Console& console, Stand& s, float& P);  ///< four stand parameters

}  // namespace talvek_console
