// Cost of the model's fits and integrals, one stand at a time.
#include <benchmark/benchmark.h>

#include "model/model.h"

namespace {

using namespace talvek;

void BM_Cfind(benchmark::State& state) {
    for (auto _ : state) {
        double c = 0;
        CFIND(25, 800, 8, 30, c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Cfind);

void BM_Badap(benchmark::State& state) {
    for (auto _ : state) {
        double ba = 0;
        BADAP(2.96298, 7.5, 1000, 2.96298, 16.3034, 1.8176, ba);  // the first class of a stand table
        benchmark::DoNotOptimize(ba);
    }
}
BENCHMARK(BM_Badap);

void BM_Ustand(benchmark::State& state) {
    for (auto _ : state) {
        SharedValue age = 20.0, si, hdom = 12.0, ts = 1000.0, tp = SharedValue::null(), ba = SharedValue::null(), dmin,
                    a, b, c;
        USTAND(age, si, hdom, ts, tp, ba, dmin, a, b, c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Ustand);

void BM_SelectRejectedOnce(benchmark::State& state) {
    // t 20, h 8, 1000 trees to half its basal area: the first fit fails the density check.
    for (auto _ : state) {
        int first = 1;
        double ar = 0, br = 0, cr = 0, tsr = 0;
        SELECT(20, 0, 1.53750, 11.7577, 3.12442, 1000, 12.4904, 3.07500, first, 12.4904 / 2, ar, br, cr, tsr);
        benchmark::DoNotOptimize(cr);
    }
}
BENCHMARK(BM_SelectRejectedOnce);

void BM_Pstand(benchmark::State& state) {
    for (auto _ : state) {
        double g2 = 0, n2 = 0, dmin2 = 0, a2 = 0, b2 = 0, c2 = 0;
        PSTAND(20, 29.3067, 1000, 19.98002, 2.96298, 16.3034, 1.8176, 25, g2, n2, dmin2, a2, b2, c2);
        benchmark::DoNotOptimize(c2);
    }
}
BENCHMARK(BM_Pstand);

}  // namespace

BENCHMARK_MAIN();
