// Projection of a stand to a later age, without thinning or mortality.
#pragma once

namespace talvek {

/// Projects from age t1 to t2 (years). g1, g2 m2/ha; n1, n2 trees/ha; s site index (m);
/// a, b (cm) and c the Weibull parameters; dmin2 cm. G2 above 45 m2/ha is a model-range
/// stop, thrown after g2 is written.
void PSTAND(double t1, double g1, double n1, double s, double a1, double b1, double c1, double t2, double& g2,
            double& n2, double& dmin2, double& a2, double& b2, double& c2);
/// Acceptance check of a projected fit: ok = 1 accepts it.
void CHECK(double a1, double b1, double c1, double n1, double a2, double b2, double c2, double n2, int& ok);

}  // namespace talvek
