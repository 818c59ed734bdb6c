/*
 * Completes a Stand, either from equations or from answers typed at the console. USTAND derives
 * the missing values of a stand from its age, height or site index, and density. ITINP offers
 * three ways to describe a thinned stand: class counts, Weibull parameters or stand totals. These
 * leave age, height, site index and planted trees as they were. Except where the Weibull
 * parameters are typed, each path ends in fit_weibull, which needs basal area and trees to be set
 * beforehand.
 */
#include "stand_input.h"

#include <cmath>
#include <string>

#include "equations.h"
#include "fortran_format.h"

namespace talvek_console {

namespace {

using Cursor = Console::Cursor;

// Needs HD, TS and T already set. This and trees_from_basal_area are separate equations, not
// inverses, so going there and back does not return the starting value.
float basal_area_from_trees(const Stand& s) {
    return 0.0009837f * power(s.HD, 2.103402f) * power(s.TS, 0.797707f) * std::exp(-8.702327f / s.T);
}

float trees_from_basal_area(const Stand& s) {
    return 1324.485f * power(s.HD, -0.382656f) * power(s.BA, 0.231516f) * std::exp(5.407995f / s.T);
}

/// Location from the minimum diameter, then the shape and scale that fit the
/// basal area, the trees and the percentile diameter.
void fit_weibull(Stand& s, float percentile, float location, std::ostream& file) {
    // The order matters: CFIND reads the location, and the scale depends on both location and
    // shape.
    s.A = location;
    s.C = CFIND(s.BA, s.TS, s.A, percentile, file);
    s.B = percentile_scale(percentile, s.A, s.C);
}

bool not_negative(float x) { return x >= 0.0f; }

}  // namespace

// Needs T, one of SI and HD, and one of TS, BA and TP above 0. Height comes first because the
// density equations use it.
void USTAND(Stand& s, std::ostream& file) {
    if (!(s.SI > 0.0f)) s.SI = SF(s.T, s.HD);
    if (!(s.HD > 0.0f)) s.HD = HTDCF(s.T, s.SI);
    // Exponent that links planted to live trees. At age 20 it is about 0.92, so 2000 planted trees
    // leave about 1088.
    const float survival = 1.0f - 0.00400488f * s.T;
    if (s.TS > 0.0f || s.BA > 0.0f) {
        // Basal area takes precedence: when both are given, TS is replaced by its estimate. TP is
        // then recomputed from TS, even if it was given.
        if (s.BA > 0.0f) s.TS = trees_from_basal_area(s);
        else s.BA = basal_area_from_trees(s);
        s.TP = power(s.TS, 1.0f / survival);
    } else {
        s.TS = power(s.TP, survival);
        s.BA = basal_area_from_trees(s);
    }
    s.DMIN = 12.302998f * power(s.HD, 1.617991f) * power(s.TS, -0.687786f);
    const float percentile = 2.754927f * power(s.HD, 1.445365f) * power(s.TS, -0.161445f);
    fit_weibull(s, percentile, 0.5f * s.DMIN, file);
}

void ITINP(Console& console, Stand& s, float& P) {
    console.screen_line("PARA POVOAMENTOS PREVIAMENTE DESBASTADOS ESCOLHA INTRODUZIR");
    console.screen_line("(1) NUMERO DE ARVORES POR CLASSE DE DIAMETRO,");
    console.screen_line("(2) PARAMETROS DE WEIBUL OU");
    console.screen_line("(3) PARAMETROS DO POVOAMENTO.");
    const int mode = console.read_whole();
    // An answer other than 2 or 3 leads to the class list. Mode 2 leaves P as the caller had it.
    if (mode == 2) WPINP(console, s, P);
    else if (mode == 3) SAINP(console, s, P);
    else STINP(console, s, P);
}

float class_trees(const ClassList& list) {
    float trees = 0.0f;
    for (int k = 0; k < list.classes; ++k) trees += list.RN[static_cast<std::size_t>(k)];
    return trees;
}

// Finds the diameter below which 90% of the trees lie, taking them as evenly spread within a
// class; class k runs from 5k - 2.5 to 5k + 2.5 cm. With counts 10, 50 and 40 the share is 90,
// class 3 supplies 30 of its 40, and the result is 5 * (2 + 0.5 + 0.75) = 16.25 cm.
float class_percentile(const ClassList& list, float trees) {
    const float share = 0.9f * trees;
    float sum = 0.0f;
    for (int k = 1; k <= list.classes; ++k) {
        const float before = sum;
        const float count = list.RN[static_cast<std::size_t>(k - 1)];
        sum += count;
        if (sum >= share) return 5.0f * (static_cast<float>(k - 1) + 0.5f + (share - before) / count);
    }
    return 5.0f * (static_cast<float>(list.classes) + 0.5f);  // not reached with trees
}

// Each tree counts at its class midpoint of 5k cm, whose square is 25 k^2.
float class_basal_area(const ClassList& list) {
    float basal_area = 0.0f;
    for (int k = 1; k <= list.classes; ++k)
        basal_area += kTreeArea * list.RN[static_cast<std::size_t>(k - 1)] * static_cast<float>(25 * k * k);
    return basal_area;
}

// Gives the lower edge of the first class with a non-zero count: 0, 0, 30 gives 12.5 cm. The list
// must hold trees, because the scan runs past `classes` and the stored end mark is non-zero too.
float class_minimum_diameter(const ClassList& list) {
    for (int k = 1; k <= 50; ++k)
        if (list.RN[static_cast<std::size_t>(k - 1)] != 0.0f) return 5.0f * static_cast<float>(k) - 2.5f;
    return kMissing;
}

namespace {

ClassList read_class_list(Console& console) {
    console.screen_line("INTRODUZA O NUMERO DE ARVORES POR HECT. EM CADA          CLASSE DE DIAMETRO.");
    console.screen_line(" UM -9 INDICA NAO HAVER ARVORES NESSA E PARA ALEM DESSA   CLASSE DE DAP.");
    ClassList list;
    for (int k = 1; k <= 50; ++k) {
        const float count = console.ask_real(X(5) + I(k, 2) + X(1) + "-A" + X(3) + "CLASSE DE DIAMETRO DE 5 CTMS. ?",
                                             Cursor::next_line);
        list.RN[static_cast<std::size_t>(k - 1)] = count;
        // The mark is stored but `classes` is not raised, so the sums leave it out. A count of 0
        // is an empty class and the questions go on.
        if (count < -0.0001f) return list;  // the end mark
        list.classes = k;
    }
    return list;
}

}  // namespace

void STINP(Console& console, Stand& s, float& P) {
    console.file_line("INTRODUZIDAS TS/CLASSE DE DAP");
    ClassList list = read_class_list(console);
    // The 0.9 point needs trees: a list without them is asked again.
    while (!(class_trees(list) > 0.0f)) {
        console.screen_line("A LISTA NAO TEM ARVORES: INTRODUZA-A DE NOVO");
        list = read_class_list(console);
    }
    s.TS = class_trees(list);
    // The percentile needs the tree total, and the fit needs all four values set above it.
    P = class_percentile(list, s.TS);
    s.BA = class_basal_area(list);
    s.DMIN = class_minimum_diameter(list);
    fit_weibull(s, P, 0.9f * s.DMIN, console.file());
    // The fit hands the raw stream to GAMMA for its error line, so the file is checked after it.
    console.check_file();
}

void WPINP(Console& console, Stand& s, float& /*P: this mode has none*/) {
    console.file_line("INTRODUZIDOS OS PAR\xC2METROS DE WEIBUL");
    s.TS = console.ask_real_until("INTRODUZA O NUM. DE ARVORES VIVAS POR HECTARE", Cursor::next_line, positive,
                                  "O NUMERO DE ARVORES DEVE SER SUPERIOR A ZERO");
    s.A = console.ask_real_until("INTRODUZA O PARAMETRO DE LOCALIZACAO DE WEIBUL  A", Cursor::next_line, not_negative,
                                 "O PARAMETRO A NAO PODE SER NEGATIVO");
    s.B = console.ask_real_until("INTRODUZA O PARAMETRO DE ESCALA DE WEIBUL  B", Cursor::next_line, positive,
                                 "O PARAMETRO B DEVE SER SUPERIOR A ZERO");
    // Zero is refused because the moments below divide by C.
    s.C = console.ask_real_until(
        "INTRODUZA O PARAMETRO DE FORMA DE WEIBUL  C", Cursor::next_line, [](float c) { return c != 0.0f; },
        "O PARAMETRO C NAO PODE SER ZERO");
    // Undoes the rule A = 0.9 * DMIN of the other two modes: A = 9 gives 10 cm.
    s.DMIN = 1.111111f * s.A;
    std::ostream& file = console.file();
    // Tree area times trees times the mean squared diameter, the same moments as in DQF. All three
    // parameters are typed, so nothing is fitted.
    s.BA = kTreeArea * s.TS *
           (s.A * s.A + 2.0f * s.A * s.B * GAMMA(1.0f + 1.0f / s.C, file) + s.B * s.B * GAMMA(1.0f + 2.0f / s.C, file));
    console.file_line("TS =" + I_of(s.TS, 4) + X(5) + "A =" + F(s.A, 5, 2) + X(5) + "B =" + F(s.B, 5, 2) + X(5) +
                      "C =" + F(s.C, 5, 2));
}

void SAINP(Console& console, Stand& s, float& P) {
    console.file_line("INTRODUZIDOS OS PAR\xC2METROS DO POVOAMENTO");
    s.TS = console.ask_real_until("INTRODUZA O NUM. DE ARVORES VIVAS POR HECTARE", Cursor::next_line, positive,
                                  "O NUMERO DE ARVORES DEVE SER SUPERIOR A ZERO");
    s.BA = console.ask_real_until("INTRODUZA A AREA BASAL POR HECTARE", Cursor::next_line, positive,
                                  "A AREA BASAL DEVE SER SUPERIOR A ZERO");
    s.DMIN = console.ask_real_until("INTRODUZA O DIAMETRO MINIMO", Cursor::next_line, not_negative,
                                    "O DIAMETRO MINIMO NAO PODE SER NEGATIVO");
    // The percentile must exceed this minimum and so also the location, 0.9 of it; otherwise the
    // scale would not be positive.
    const float minimum = s.DMIN;
    P = console.ask_real_until(
        "INTRODUZA O DIAMETRO CORRESPONDENTE AO 90 PERCENTIL", Cursor::next_line,
        [minimum](float p) { return p > minimum; }, "O PERCENTIL DEVE SER SUPERIOR AO DIAMETRO MINIMO");
    fit_weibull(s, P, 0.9f * s.DMIN, console.file());
    console.file_line("TS =" + I_of(s.TS, 4) + X(5) + "BA =" + F(s.BA, 4, 1) + X(5) + "DMIN =" + F(s.DMIN, 4, 1) +
                      X(5) + "P90 =" + F(P, 4, 1));
}

}  // namespace talvek_console
