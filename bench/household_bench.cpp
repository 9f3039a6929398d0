#include <benchmark/benchmark.h>

#include "base/random.h"
#include "pet/home/household.h"
#include "pet/home/household_tick.h"
#include "pet/pet.h"

namespace {

// A household of `count` pets, dogs and cats in turn, as the adoption window
// would make them.
tw::Household household_of(int count) {
    uint64_t seed = 0x5EED;
    tw::Household household;
    for (int i = 0; i < count; ++i) {
        const tw::Species species = i % 2 ? tw::Species::cat : tw::Species::dog;
        tw::Pet pet = tw::new_pet(species, "Pet " + std::to_string(i), tw::Sex::girl, i, false, 0,
                                  "gray", 1, tw::xorshift_step(seed));
        if (i == 0) {
            household = tw::new_household(std::move(pet));
        } else {
            tw::add_pet(household, std::move(pet));
        }
    }
    return household;
}

// One shell tick's share for the household, at the default settings: 1 pet,
// and 8 (the largest household the settings allow).
void BM_household_tick(benchmark::State& state) {
    const tw::Household fresh = household_of(static_cast<int>(state.range(0)));
    tw::Household household = fresh;
    tw::TickContext context;
    context.hour = 12;
    int ticks = 0;
    for (auto _ : state) {
        // Left alone for days the pets would starve and the tick would have
        // nothing to do, so start over every 50 seconds of play.
        if (++ticks == 1000) {
            state.PauseTiming();
            household = fresh;
            ticks = 0;
            state.ResumeTiming();
        }
        tw::Lines lines = tw::household_tick(household, 0.05, context);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_household_tick)->Arg(1)->Arg(8);

}  // namespace
