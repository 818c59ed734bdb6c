// The three-parameter Weibull diameter distribution and the fit of its shape.
// a: location (cm), b: scale (cm), c: shape; ts: live trees (trees/ha).
#pragma once

namespace talvek {

/// Gamma function; an argument of 0 or below is a model-range stop.
double GAMMA(double x);
/// Quadratic mean diameter (cm).
double DQF(double a, double b, double c);
/// Fraction of the trees with a diameter below x (cm).
double WCDF(double a, double b, double c, double x);
/// Density of the diameters at x (per cm).
double WPDF(double a, double b, double c, double x);
/// Basal-area density at x (m2/ha per cm of diameter).
double FBA(double a, double b, double c, double ts, double x);
/// Basal area (m2/ha) of the trees between lo and hi (cm), written into result.
void BADAP(double lo, double hi, double ts, double a, double b, double c, double& result);
/// Target function of the shape fit at shape c.
double FCC(double A, double B, double C, double c);
/// Fits the shape c to basal area ba (m2/ha), trees ts, location a (cm) and the
/// 95th-percentile diameter d95 (cm); writes it into c.
void CFIND(double ba, double ts, double a, double d95, double& c);
/// Scale (cm) that puts d95 (cm) at the 95th percentile for location a (cm) and shape c.
double scaleForPercentile(double a, double d95, double c);

struct ShapeFit {
    double shape = 0;  ///< Weibull c
    double scale = 0;  ///< cm, Weibull b
};

/// Fits the shape to basal area ba (m2/ha), trees ts, location a (cm) and the
/// 95th-percentile diameter d95 (cm), then the scale that puts d95 there.
ShapeFit fitToPercentile(double ba, double ts, double a, double d95);

/// The location (cm) of a stand whose smallest diameter is dmin (cm): 0.9 dmin.
double locationFromMinimum(double dmin);

}  // namespace talvek
