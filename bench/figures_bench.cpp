/*
 * Times drawing a grown dog, a grown cat and the bath scene on one canvas with Google Benchmark.
 * posed builds the pet once, then the timed loop redraws it into the same canvas, moving the
 * animation time 0.016 forward each pass. The figure benchmarks run once for each pose value from
 * 0 to 14.
 */
#include <benchmark/benchmark.h>

#include "pet/pet.h"
#include "picture/cat_figure.h"
#include "picture/dog_figure.h"
#include "picture/props.h"

namespace {

// Grown pets of the largest size each species has: a Labrador Retriever,
// and a long-coated brown tabby Maine Coon (stripes cost strokes too).
tw::Pet posed(tw::Species species, uint64_t breed, const char* colour, uint8_t pose) {
    tw::Pet pet;
    pet.species = species;
    pet.breed = breed;
    pet.color = colour;
    pet.age_days = 2000;
    // Pose values are PetPose numbers. The playing one is set up as a Playing activity with a chew
    // bone, and every other value goes into Busy as its pose.
    if (pose == static_cast<uint8_t>(tw::PetPose::playing)) {
        pet.supplies.toys = {tw::Toy{tw::ToyKind::chew_bone, 100}};
        pet.activity = tw::Playing{1, 0, 10, 10};
    } else {
        pet.activity = tw::Busy{10, static_cast<tw::PetPose>(pose)};
    }
    return pet;
}

void BM_draw_dog(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    const tw::Pet pet =
        posed(tw::Species::dog, 0, "black and tan", static_cast<uint8_t>(state.range(0)));
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tw::draw_dog(canvas, pet, t, true, 320.0f, 255.0f));
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
// DenseRange(0, 14) registers 15 runs, passing each pose value in as state.range(0).
BENCHMARK(BM_draw_dog)->DenseRange(0, 14);

void BM_draw_cat(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    const tw::Pet pet =
        posed(tw::Species::cat, 3, "brown tabby", static_cast<uint8_t>(state.range(0)));
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tw::draw_cat(canvas, pet, t, true, 320.0f, 255.0f));
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_draw_cat)->DenseRange(0, 14);

void BM_draw_bath(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    double t = 0;
    for (auto _ : state) {
        tw::draw_bath_backdrop(canvas);
        tw::draw_bathtub(canvas, 396.8f, 240.0f, t);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_draw_bath);

}  // namespace
