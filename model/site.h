// Height growth: site index, dominant height and the height of one tree.
#pragma once

namespace talvek {

/// Site index (m, dominant height at age 50) from age (years) and dominant height (m).
double SF(double age, double hdom);
/// Dominant height (m) from age (years) and site index (m).
double HTDCF(double age, double si);
/// Height (m) of a tree of diameter d (cm) in a stand of given age (years), dominant
/// height (m), basal area (m2/ha) and trees (trees/ha).
double HTF(double age, double hdom, double ba, double trees, double d);

}  // namespace talvek
