#include <benchmark/benchmark.h>

#include <string>

#include "sha256/sha256.h"

// Throughput over one 64 MiB buffer, the order of an update archive.
static void BM_sha256_64MiB(benchmark::State& state) {
    std::string data(64u << 20, '\0');
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (char& c : data) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = static_cast<char>(x >> 56);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::sha256(data));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_sha256_64MiB)->Unit(benchmark::kMillisecond);
