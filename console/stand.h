#pragma once
// The console's stand state.

namespace talvek_console {

/// Marks a value not known yet; a value counts as given only when above 0.
inline constexpr float kMissing = -9.0f;

/// Above 0: a value given, or an answer taken where 0 and below are refused.
inline bool positive(float x) { return x > 0.0f; }

struct Stand {
    float T = kMissing;     ///< age, years
    float SI = kMissing;    ///< site index, m at age 50
    float HD = kMissing;    ///< dominant height, m
    float TS = kMissing;    ///< live trees per hectare
    float BA = kMissing;    ///< basal area, m2/ha
    float TP = kMissing;    ///< planted trees per hectare
    float DMIN = kMissing;  ///< minimum diameter, cm
    float A = kMissing;     ///< Weibull location, cm
    float B = kMissing;     ///< Weibull scale, cm
    float C = kMissing;     ///< Weibull shape
};

}  // namespace talvek_console
