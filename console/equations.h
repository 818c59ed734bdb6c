#pragma once
// The growth-and-yield equations, in single precision throughout.
// Heights in m, diameters in cm, basal area in m2/ha, trees per hectare.

#include <ostream>

namespace talvek_console {

/// Top diameters and stump height of the volume routines.
inline constexpr float kTimberTop = 20.0f;    ///< cm
inline constexpr float kSmallWoodTop = 7.0f;  ///< cm
inline constexpr float kStump = 0.15f;        ///< m
/// -ln 0.05: ties a percentile diameter to the Weibull scale.
inline constexpr float kPercentileLog = 2.99573f;
/// Basal area of a tree of 1 cm, m2.
inline constexpr float kTreeArea = 0.000078539f;

/// x^y in single precision (std::pow of two floats promotes to double).
float power(float x, float y);

/// Weibull scale (cm) from the percentile diameter (cm), the location a (cm)
/// and the shape c: (P - a) / 2.99573^(1/c).
float percentile_scale(float percentile, float a, float c);

float SF(float age, float dominant_height);  ///< site index, m at age 50
float HTDCF(float age, float site_index);    ///< dominant height, m
float HTF(float age, float dominant_height, float basal_area, float trees,
          float diameter);  ///< tree height, m

/// Gamma function. An argument not above 0 writes an error line to `file`
/// and gives 0, so that the term it scales drops out.
float GAMMA(float x, std::ostream& file);

float DQF(float a, float b, float c, std::ostream& file);  ///< quadratic mean diameter, cm
float WCDF(float a, float b, float c, float x);
float WPDF(float a, float b, float c, float x);              ///< per cm
float FBA(float a, float b, float c, float trees, float x);  ///< m2/ha per cm
/// Basal area (m2/ha) between two diameters, Simpson's rule on 10 panels.
float BADAP(float lower, float upper, float trees, float a, float b, float c);
float FCC(float ca, float cb, float cc, float shape, std::ostream& file);
/// Shape that gives a Weibull stand with location a and the percentile
/// diameter p95 the basal area and trees asked for (bisection on [0.75, 30]).
float CFIND(float basal_area, float trees, float a, float p95, std::ostream& file);

float CALCA(float d, float h, int ibark);                              ///< taper coefficient
float HTM(float d, float h, float b0, float b1, float b2, float top);  ///< m
float HTR(float d, float h, float b0, float b1, float b2, float top);  ///< m
float HTL(float d, float h, float b0, float b1, float b2, float top);  ///< m
float VM(float d, float h, int ibark);                                 ///< timber, m3 per tree
float VR(float d, float h, float timber, int ibark);                   ///< small wood, m3 per tree
float VL(float d, float h, float unused, int ibark);                   ///< total, m3 per tree

}  // namespace talvek_console
