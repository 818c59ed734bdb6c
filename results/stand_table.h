// The stand table by 5 cm diameter class, computed into plain data: the panel texts and
// the grid cells that the stand-table windows show and the report, record and charts read.
#pragma once

#include "model/shared_state.h"
#include "model/taper.h"
#include "results/grid.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace talvek {

/// One stand state as the table receives it.
struct StandInputs {
    double sa = 0;    ///< years
    double htdc = 0;  ///< m, dominant height
    double ts = 0;    ///< trees/ha
    double ba = 0;    ///< m2/ha
    double a = 0;     ///< cm, Weibull location
    double b = 0;     ///< cm, Weibull scale
    double c = 0;     ///< Weibull shape
    int icasca = 0;   ///< 0 without bark, any other value with bark
};

/// What the table reads beyond the stand itself.
struct TableSources {
    QString yearText;   ///< gAno as text
    double siteIndex;   ///< m, gSI
    QString stumpText;  ///< the options dialog's stump height as typed
    VolumeLimits limits;
};

struct StandTable {
    QString txtIdade, txtADom, txtAno, txtCQualidd, txtDmedio, txtA, txtB, txtC, lblTGrelha;
    Grid grid;        ///< header, class rows, Total row
    double sumG = 0;  ///< m2/ha, unrounded basal area of the shown classes
};

/// Trees, basal area, height and the four volumes: the columns of both the stand table and
/// the summary table after their own first ones.
inline constexpr std::array<GridColumn, 7> kStandColumns{{{"NArv/ha", 700},
                                                          {"ABasal(m2/ha)", 1140},
                                                          {"Altura(m)", 710},
                                                          {"V.Total(m3/ha)", 1150},
                                                          {"V.Rolaria(m3/ha)", 1285},
                                                          {"V.Madeira(m3/ha)", 1360},
                                                          {"V.Lenha(m3/ha)", 1250}}};

/// The columns of kStandColumns, in its order.
enum class StandColumn { Trees, BasalArea, Height, TotalVolume, SmallWood, Timber, Firewood };
inline constexpr std::array<StandColumn, kStandColumns.size()> kEveryStandColumn{
    StandColumn::Trees,     StandColumn::BasalArea, StandColumn::Height,  StandColumn::TotalVolume,
    StandColumn::SmallWood, StandColumn::Timber,    StandColumn::Firewood};

constexpr bool standColumnTitled(StandColumn c, std::string_view title) {
    return kStandColumns[static_cast<std::size_t>(c)].title == title;
}
// A column inserted among the titles but not among the names, or the other way round, stops the build.
static_assert(static_cast<std::size_t>(StandColumn::Firewood) + 1 == kStandColumns.size() &&
              standColumnTitled(StandColumn::Trees, "NArv/ha") &&
              standColumnTitled(StandColumn::BasalArea, "ABasal(m2/ha)") &&
              standColumnTitled(StandColumn::Height, "Altura(m)") &&
              standColumnTitled(StandColumn::TotalVolume, "V.Total(m3/ha)") &&
              standColumnTitled(StandColumn::SmallWood, "V.Rolaria(m3/ha)") &&
              standColumnTitled(StandColumn::Timber, "V.Madeira(m3/ha)") &&
              standColumnTitled(StandColumn::Firewood, "V.Lenha(m3/ha)"));

/// The stand table's own first column; kStandColumns follow it.
enum StandTableLeading : int { kCentre, kStandTableLeading };
/// The summary's first columns, which are also the first cells of a record row; kStandColumns
/// follow them, in the summary and in the record row alike.
enum SummaryLeading : int { kYear, kAge, kCode, kSummaryLeading };

constexpr int standTableColumn(StandColumn c) { return kStandTableLeading + static_cast<int>(c); }
constexpr int summaryColumn(StandColumn c) { return kSummaryLeading + static_cast<int>(c); }

/// The leading columns, then kStandColumns.
template <std::size_t N>
constexpr std::array<GridColumn, N + kStandColumns.size()> withStandColumns(const std::array<GridColumn, N>& leading) {
    std::array<GridColumn, N + kStandColumns.size()> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = leading[i];
    for (std::size_t i = 0; i < kStandColumns.size(); ++i) all[N + i] = kStandColumns[i];
    return all;
}

/// True when `all` holds `leading` columns and then kStandColumns, as the column names assume.
template <std::size_t N> constexpr bool standColumnsFollow(const std::array<GridColumn, N>& all, std::size_t leading) {
    return N == leading + kStandColumns.size() && std::string_view(all[leading].title) == kStandColumns[0].title;
}

inline constexpr double kMaxCentre = 150;  ///< cm, the last class centre tried

/// Centre (cm) of the first class: the smallest multiple of 5 strictly above a.
double firstClassCentre(double a);

/// "Volumes com casca, corte a <stump> m:" (or "sem casca"): the caption above a table.
QString volumeBasisLabel(bool withBark, const QString& stumpText);

/// The whole table. Model stops raised while it is built propagate.
StandTable buildStandTable(const StandInputs& stand, const TableSources& sources);

/// Throws the stop when the table's basal area leaves the model's range.
void checkStandRange(double sumG);
/// Throws the stop when a typed basal area (m2/ha) differs from the table's by more than 1.
void checkTypedBasalArea(double typed, double sumG);

}  // namespace talvek
