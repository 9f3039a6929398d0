#include <benchmark/benchmark.h>
#include "pet/random.h"
static void BM_xorshift(benchmark::State& st) { uint64_t s = 1; for (auto _ : st) benchmark::DoNotOptimize(tw::xorshift_step(s)); }
BENCHMARK(BM_xorshift);
