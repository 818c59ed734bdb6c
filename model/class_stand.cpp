#include "model/class_stand.h"

#include "model/internal.h"

namespace talvek {

namespace {

double centre(int k) { return 5.0 * (k + 1); }

/// Lower bound of the first class whose running sum passes 0.9 N, plus the missing share.
double ninetyPoint(const ClassCounts& n, int total) {
    const double target = 0.9 * total;
    double before = 0;
    for (int j = 0; j < static_cast<int>(n.size()); ++j) {
        if (before + n[j] > target) return 5.0 * (j + 0.5) + 5.0 * (target - before) / n[j];
        before += n[j];
    }
    return 0;
}

}  // namespace

ClassStand classStand(const ClassCounts& n) {
    ClassStand s;
    for (int k = 0; k < static_cast<int>(n.size()); ++k) {
        s.trees += n[k];
        s.basalArea += detail::kTreeArea * n[k] * centre(k) * centre(k);
        if (n[k] != 0 && s.dmin == 0) s.dmin = centre(k) - 2.5;
    }
    if (s.trees > 0) s.percentile = ninetyPoint(n, s.trees);
    return s;
}

}  // namespace talvek
