// Building one stand table: classes, basal-area integrals, heights and volumes, formatted cells.
#include "results/stand_table.h"

#include <benchmark/benchmark.h>

namespace {

// A stand of 967 trees/ha at age 25 spread over eight classes.
const talvek::StandInputs kStand{25, 13.2, 966.704, 30.6222, 1.9757, 19.3007, 4.0099, 0};
const talvek::TableSources kSources{QStringLiteral("2011"), 19, QStringLiteral("0.15"),
                                    talvek::VolumeLimits{0.15, 20, 7}};

void BM_BuildStandTable(benchmark::State& state) {
    for (auto _ : state) {
        talvek::StandTable t = talvek::buildStandTable(kStand, kSources);
        benchmark::DoNotOptimize(t.sumG);
    }
}
BENCHMARK(BM_BuildStandTable);

}  // namespace

BENCHMARK_MAIN();
