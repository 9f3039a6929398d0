#include <benchmark/benchmark.h>

#include "base/random.h"
#include "pet/pet.h"

namespace {

// Building a pet: the adoption window and the shelter make several at a time,
// and the pictures make visiting animals on the fly.
void BM_new_pet(benchmark::State& state) {
    uint64_t seed = 0x1234567;
    for (auto _ : state) {
        const tw::Species species = (seed & 2) ? tw::Species::cat : tw::Species::dog;
        tw::Pet pet = tw::new_pet(species, "  Biscuit ", tw::Sex::girl, seed % 11, (seed & 4) != 0,
                                  (seed >> 3) % 11, "cream", static_cast<uint8_t>(seed % 3), seed);
        benchmark::DoNotOptimize(pet);
        tw::xorshift_step(seed);
    }
}
BENCHMARK(BM_new_pet);

void BM_xorshift(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::xorshift_step(seed));
}
BENCHMARK(BM_xorshift);

}  // namespace
