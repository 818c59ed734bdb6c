/*
 * SF and HTDCF are one curve solved both ways; HTF estimates a single tree within the stand.
 */
#include "model/site.h"

#include "model/internal.h"

namespace talvek {

using namespace detail;

// At age 50, 2.694076 / 7.0711 is about 0.381, so the factor is nearly 1.
double SF(double age, double hdom) { return finite(hdom * power(10.0, quotient(2.694076, root(age)) - 0.380999)); }

double HTDCF(double age, double si) { return finite(si * power(10.0, 0.380999 - quotient(2.694076, root(age)))); }

double HTF(double age, double hdom, double ba, double trees, double d) {
    return finite(1.891036 * power(hdom, 0.890695) * power(ba, -0.146749) * power(trees, 0.07548) *
                  expo(quotient(2.000723, age) - quotient(11.96184, d)));
}

}  // namespace talvek
