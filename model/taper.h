// Taper curve of one tree and its volumes (m3 per tree) between the stump and top diameters.
#pragma once

namespace talvek {

struct VolumeLimits {
    double altcorte;
    double dmin;
    double ddesp;
};  // stump (m), timber and small-wood tops (cm)

/// Taper coefficient b of d(z)^2 = b d^2 (1 - z)^2; bark 0 without bark, other with bark.
double CALCA(double d, double h, int bark);
/// Height (m) at which the stem diameter equals top (cm).
double HTM(double d, double h, double b0, double b1, double b2, double top);
/// Same computation as HTM, for the small-wood top.
double HTR(double d, double h, double b0, double b1, double b2, double top);
/// As HTM, but a top of exactly 0 gives h.
double HTL(double d, double h, double b0, double b1, double b2, double top);
/// Timber volume (m3) of one tree of diameter d (cm) and height h (m).
double VM(double d, double h, int bark, const VolumeLimits& limits);
/// Small-wood volume (m3); vm is the tree's timber volume.
double VR(double d, double h, double vm, int bark, const VolumeLimits& limits);
/// Total volume (m3) from the stump to the tip; the third argument is not used.
double VL(double d, double h, double unused, int bark, const VolumeLimits& limits);

}  // namespace talvek
