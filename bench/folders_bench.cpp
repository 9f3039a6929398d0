#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/files.h"
#include "update/folders.h"

namespace {

// A work folder left by a quit in the middle of an update can hold
// thousands of folders side by side; removing it must take time in step
// with their number, as `rm -rf` does.
void BM_remove_side_by_side_folders(benchmark::State& state) {
    std::random_device random;
    const std::string root = (std::filesystem::temp_directory_path() /
                              ("tailwick-bench-" + std::to_string(random()))).string();
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < state.range(0); ++i) {
            (void)tw::make_folders(tw::join_path(root, std::to_string(i)));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(tw::remove_tree(root));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_remove_side_by_side_folders)->RangeMultiplier(2)->Range(500, 4000)->Complexity();

}  // namespace
