#include "stand_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "equations.h"
#include "fortran_format.h"

namespace talvek_console {

namespace {

const std::string kRule = " " + repeat('-', 3) + X(5) + repeat('-', 6) + X(4) + repeat('-', 10) + X(4) +
                          repeat('-', 6) + X(4) + repeat('-', 8) + X(4) + repeat('-', 8) + X(4) + repeat('-', 8);

struct Totals {
    float trees = 0.0f;         ///< per hectare
    float basal_area = 0.0f;    ///< m2/ha
    float tree_heights = 0.0f;  ///< sum of n * H, m per hectare
    float timber = 0.0f;        ///< m3/ha
    float small_wood = 0.0f;    ///< m3/ha
    float total = 0.0f;         ///< m3/ha
};

struct StandArgs {
    float T, HD, TS, BA, A, B, C;
    int IBARK;
};

void write_header(Console& console, const StandArgs& s) {
    std::ostream& file = console.file();
    const std::string age = I_of(s.T, 3);
    const std::string site_class = I_of(SF(s.T, s.HD), 3);
    const float mean_diameter = DQF(s.A, s.B, s.C, file);
    console.check_file();
    console.screen_line("IDADE DO POVOAMENTO = " + age);
    console.screen_line("CLASSE DE QUALIDADE = " + site_class);
    console.file_line("IDADE = " + age + X(12) + "CLASSE DE QUALIDADE = " + site_class);
    console.screen_line("ALTURA DOMINANTE = " + F(s.HD, 5, 1));
    console.screen_line("DIAMETRO MEDIO = " + F(mean_diameter, 5, 1));
    console.file_line("ALT. DOMINANTE = " + F(s.HD, 4, 1) + X(6) + "DIAMETRO MEDIO = " + F(mean_diameter, 4, 1));
    console.both_lines("PARAM. DE WEIBUL: A =" + F(s.A, 5, 2) + X(3) + "B =" + F(s.B, 5, 2) + X(3) +
                       "C =" + F(s.C, 5, 2));
    if (s.IBARK == 0) console.file_line(blank_lines(1) + X(5) + "(Volumes sem casca, corte a 0.15m)");
    else console.file_line(X(5) + "(Volumes com casca, corte a 0.15m)");
    console.both_lines(X(2) + "DAP" + X(5) + "N.ARV." + X(4) + "AREA BASAL" + X(4) + "ALTURA" + X(4) + "VOL.TOT." +
                       X(4) + "VOL.ROL." + X(4) + "VOL.MAD.");
    console.both_lines(kRule);
}

/// Computes, prints and sums one class of n trees between lower and upper.
void write_class(Console& console, const StandArgs& s, float d, float n, float lower, float upper, Totals& totals) {
    const float g = BADAP(lower, upper, s.TS, s.A, s.B, s.C);
    const float h = HTF(s.T, s.HD, s.BA, s.TS, d);
    const float vm = VM(d, h, s.IBARK);
    const float vr = VR(d, h, vm, s.IBARK);
    const float vt = VL(d, h, vr, s.IBARK);
    console.both_lines(" " + I_of(d, 3) + X(1) + F(n, 10, 1) + X(2) + F(g, 10, 1) + X(2) + F(h, 10, 1) + X(4) +
                       F(n * vt, 8, 2) + X(4) + F(n * vr, 8, 2) + X(4) + F(n * vm, 8, 2));
    totals.trees += n;
    totals.basal_area += g;
    totals.tree_heights += n * h;
    totals.timber += n * vm;
    totals.small_wood += n * vr;
    totals.total += n * vt;
}

/// Class k is centred on 5k cm; the table ends with the class of 150 cm.
constexpr int kLastClass = 30;

void write_classes(Console& console, const StandArgs& s, Totals& totals) {
    // The first class runs from the location up to the next class limit.
    const float first_class = std::trunc(s.A / 5.0f + 1.0f);
    const float first = 5.0f * first_class;  // cm, whole
    const float first_upper = first + 2.49999f;
    const float first_count = s.TS * WCDF(s.A, s.B, s.C, first_upper);
    if (first_count >= 0.5f) write_class(console, s, first, first_count, s.A, first_upper, totals);
    if (!(first_class < static_cast<float>(kLastClass))) return;
    // The location is never below 0; the bound only keeps the index an int.
    const int from = static_cast<int>(std::max(first_class, -1.0e6f));
    float previous = 0.0f;
    for (int k = from + 1; k <= kLastClass; ++k) {
        const float centre = 5.0f * static_cast<float>(k);
        const float lower = centre - 2.5f;
        const float upper = centre + 2.5f;
        const float n = s.TS * (WCDF(s.A, s.B, s.C, upper) - WCDF(s.A, s.B, s.C, lower));
        if (previous > n && n < 0.5f) break;  // the counts have fallen away
        previous = n;
        write_class(console, s, centre, n, lower, upper, totals);
    }
}

void write_totals(Console& console, const Totals& totals) {
    console.both_lines(kRule);
    // Without trees there is no mean height to show: its field fills with asterisks.
    const float mean_height =
        totals.trees > 0.0f ? totals.tree_heights / totals.trees : std::numeric_limits<float>::quiet_NaN();
    console.both_lines(" " + X(4) + F(totals.trees, 10, 1) + X(2) + F(totals.basal_area, 10, 1) + X(2) +
                       F(mean_height, 10, 1) + X(3) + F(totals.total, 9, 2) + X(3) + F(totals.small_wood, 9, 2) + X(3) +
                       F(totals.timber, 9, 2));
}

}  // namespace

void STABLE(Console& console, float T, float HD, float TS, float BA, float A, float B, float C, int IBARK) {
    const StandArgs s{T, HD, TS, BA, A, B, C, IBARK};
    write_header(console, s);
    Totals totals;
    write_classes(console, s, totals);
    write_totals(console, totals);
}

}  // namespace talvek_console
