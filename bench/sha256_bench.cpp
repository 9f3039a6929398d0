#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "sha256/sha256.h"
#include "update/process.h"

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

// The best of three runs of a command-line tool over the file, in seconds;
// 0 when it isn't there.
double tool_seconds(const std::string& program, const std::vector<std::string>& arguments) {
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const tw::ProgramRun done = tw::run_program(program, arguments, 4096, std::chrono::seconds(60));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (done.end != tw::ProgramEnd::exited || done.exit_code != 0) return 0;
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

}  // namespace

// Throughput over one 64 MiB buffer, the order of an update archive, with
// how many times faster it is than sha256sum and openssl over the same bytes
// in a file (their times include starting the tool and reading the file).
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
    const std::string file =
        (std::filesystem::temp_directory_path() / "tailwick-sha256-bench.bin").string();
    if (tw::write_and_flush(file, data)) return;
    const double sha256sum = tool_seconds("/usr/bin/sha256sum", {file});
    const double openssl = tool_seconds("/usr/bin/openssl", {"dgst", "-sha256", file});
    (void)tw::remove_file(file);
    if (sha256sum > 0) state.counters["times_sha256sum"] = sha256sum / ours;
    if (openssl > 0) state.counters["times_openssl"] = openssl / ours;
}
BENCHMARK(BM_sha256_64MiB)
    ->Arg(static_cast<int>(tw::Sha256Code::portable))
    ->Arg(static_cast<int>(tw::Sha256Code::cpu_instructions))
    ->Unit(benchmark::kMillisecond);
