// Mechanical thinning and thinning from below.
#pragma once

namespace talvek {

/// Mechanical thinning removing the fraction p (0..1) of the trees of every class.
void ROW(double a, double b, double c, double ts, double ba, double p, double& bar, double& ar, double& br, double& cr,
         double& tsr);
/// Thinning from below to the residual basal area bar (m2/ha). first is 1 for the first
/// thinning from below of a never-thinned stand; it is set to 0.
void SELECT(double age, double si, double a, double b, double c, double ts, double ba, double dmin, int& first,
            double bar, double& ar, double& br, double& cr, double& tsr);
/// ok = 1 when the density after the thinning nowhere exceeds the density before.
void CHECKP(double a, double b, double c, double ts, double ar, double br, double cr, double tsr, int& ok);

}  // namespace talvek
