#include <benchmark/benchmark.h>

#include "pet/pet.h"
#include "pet/tick.h"

namespace {

// One grown dog's tick at the shell's 50 ms pace, its needs topped up so
// that it keeps living through the idle routine.
void BM_tick_pet(benchmark::State& state) {
    tw::Pet pet = tw::new_pet(tw::Species::dog, "Rex", tw::Sex::boy, 0, false, 0, "black", 1, 99);
    tw::TickContext context;
    context.hour = 12;
    long ticks = 0;
    for (auto _ : state) {
        if (++ticks % 20000 == 0) pet.needs = {90, 90, 90, 90, 90, 90, 90};
        benchmark::DoNotOptimize(tw::tick_pet(pet, 0.05, context));
    }
}
BENCHMARK(BM_tick_pet);

}  // namespace
