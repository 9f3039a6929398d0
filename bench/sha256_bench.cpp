#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "sha256/sha256.h"

#ifdef TAILWICK_BENCH_LIBCRYPTO
#include <openssl/sha.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

std::string sample_data() {
    std::string data(64u << 20, '\0');
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (char& c : data) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = static_cast<char>(x >> 56);
    }
    return data;
}

// The best of a few runs of `hash` over the bytes, in seconds.
template <class Hash>
double best_seconds(Hash hash) {
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        hash();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

#ifdef TAILWICK_BENCH_LIBCRYPTO
std::string libcrypto_sha256(const std::string& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    std::string hex;
    tw::hex_bytes(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest), hex);
    return hex;
}
#endif

}  // namespace

// Throughput over one 64 MiB buffer, the order of an update archive. Where
// the build has libcrypto, `times_libcrypto` says how many times faster this
// is than libcrypto's SHA256 over the same bytes in memory: both timed alike,
// without starting a program or reading a file.
static void BM_sha256_64MiB(benchmark::State& state) {
    const auto code = static_cast<tw::Sha256Code>(state.range(0));
    if (code == tw::Sha256Code::cpu_instructions && !tw::cpu_has_sha_instructions()) {
        state.SkipWithError("this CPU has no SHA instructions");
        return;
    }
    const std::string data = sample_data();
    double ours = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(tw::sha256_using(code, data));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ours = ours == 0 ? seconds : std::min(ours, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(data.size()));
#ifdef TAILWICK_BENCH_LIBCRYPTO
    if (libcrypto_sha256(data) != tw::sha256_using(code, data)) {
        state.SkipWithError("libcrypto's digest differs from ours");
        return;
    }
    const double libcrypto =
        best_seconds([&] { benchmark::DoNotOptimize(libcrypto_sha256(data)); });
    state.counters["times_libcrypto"] = libcrypto / ours;
#endif
}
BENCHMARK(BM_sha256_64MiB)
    ->Arg(static_cast<int>(tw::Sha256Code::portable))
    ->Arg(static_cast<int>(tw::Sha256Code::cpu_instructions))
    ->Unit(benchmark::kMillisecond);
