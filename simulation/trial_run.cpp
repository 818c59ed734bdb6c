/*
 * Runs a computation for its failures alone, so that a window can refuse a stand before storing
 * it. tryStandTable covers the table and tryResults what is later made from it; runTrial turns
 * their exceptions into a Trial value, which the text functions put into words.
 */
#include "simulation/trial_run.h"

#include "results/class_charts.h"
#include "results/summary_table.h"
#include "results/table_sources.h"
#include "shell/app_context.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"

namespace talvek {

namespace {

double orZero(const SharedValue& v) { return v.isSet() ? v.toNumber() : 0.0; }

/// A failure of the results built from a table that could itself be built.
class ResultsFailure : public ComputationFailure {
public:
    using ComputationFailure::ComputationFailure;
};

}  // namespace

// ResultsFailure derives from ComputationFailure, so its handler has to stand first or NoResults
// would never be returned. A range stop counts as sound because the real computation is left to
// raise it. Other exceptions pass through.
Trial runTrial(const std::function<void()>& trial) {
    try {
        trial();
    } catch (const ResultsFailure&) {
        return Trial::NoResults;
    } catch (const ComputationFailure&) {
        return Trial::NoTable;
    } catch (const ModelRangeStop&) {}
    return Trial::Sound;
}

StandTable tryStandTable(const StandInputs& stand, const TableSources& sources) {
    // Written as a negation so that NaN is refused too.
    if (!(stand.b > 0)) throw ComputationFailure("Weibull scale not above 0");
    return buildStandTable(stand, sources);
}

// The state comes in by value, so the trial record goes into a copy. The summary and charts are
// built and dropped; only their failures matter.
void tryResults(SharedState trial, const Grid& table, RecordCode code, const Grid* thinnedFrom) {
    try {
        recordTrialState(trial, table, code);
        (void)volumeByAgeChart(summaryGrid(trial));
        if (thinnedFrom) {
            (void)thinningChart(*thinnedFrom, table);
        } else {
            (void)treesByClassChart(table);
            (void)volumesByClassChart(table);
        }
    } catch (const ComputationFailure& e) {
        throw ResultsFailure(e.what());
    }
}

Trial tryEnteredStand(const SharedState& t, std::optional<double> typedBasalArea) {
    // With gIcasca set, one pass is skipped and one table is tried; unset, both must be sound.
    for (int bark : {0, 1}) {
        if (t.gIcasca.isSet() && barkFlag(t.gIcasca) != bark) continue;
        const Trial found = runTrial([&] {
            StandInputs stand = standInputs(t.gSa, t.gHtdc, t.gTS, t.gBA, t.gA, t.gB, t.gC, SharedValue(bark));
            const TableSources sources{QString(), t.gSI.toNumber(), QString(),
                                       VolumeLimits{orZero(t.gAltcorte), orZero(t.gDmin), orZero(t.gDdesp)}};
            const StandTable table = tryStandTable(stand, sources);
            checkStandRange(table.sumG);  // its stop ends the program before the record
            if (typedBasalArea) checkTypedBasalArea(*typedBasalArea, table.sumG);
            tryResults(t, table.grid, RecordCode::StandTable);
        });
        if (found != Trial::Sound) return found;
    }
    return Trial::Sound;
}

QString resultsTooLarge(const QString& ofStand) {
    return QStringLiteral("Os volumes ou os diâmetros ") + ofStand +
           QStringLiteral(" são demasiado grandes para o resumo e os gráficos da simulação");
}

QString enteredStandRefusal(Trial found, const QString& review) {
    const QString ofStand = QStringLiteral("deste povoamento");
    if (found == Trial::NoResults) return resultsTooLarge(ofStand) + review;
    return QStringLiteral("O modelo não consegue calcular a tabela ") + ofStand + review;
}

void refuseStep(AppContext& ctx, const QString& text) { ctx.boxes.critical(kInvalidData, text); }

}  // namespace talvek
