// The whole picture as painted on every frame: the cheapest scene and the
// most expensive ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "picture/scene.h"

namespace {

tw::Pet pet_of(tw::Species species, uint64_t breed, const char* colour, double x,
               tw::ActivityState activity) {
    tw::Pet pet = tw::new_pet(species, "Rex", tw::Sex::boy, breed, false, 0, colour, 1, 7);
    pet.room = tw::Room::living_room;
    pet.x = x;
    pet.activity = activity;
    return pet;
}

void run(benchmark::State& state, const tw::Pet& shown, const std::vector<tw::Pet>& rest,
         tw::Scene scene) {
    std::vector<const tw::Pet*> others;
    for (const tw::Pet& pet : rest)
        others.push_back(&pet);
    tw::Canvas canvas = tw::new_canvas();
    for (auto _ : state) {
        tw::draw_scene(canvas, shown, others, scene);
        scene.anim_time += 0.05;
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
}

// Cheapest: one pet at the vet by day.
void BM_scene_vet(benchmark::State& state) {
    run(state, pet_of(tw::Species::dog, 0, "black", 0.5, tw::Away{10, 0, tw::AwayPlace::vet, 0, 0}),
        {}, tw::Scene{});
}
BENCHMARK(BM_scene_vet)->Unit(benchmark::kMicrosecond);

// Eight pets at home at night, a thunderstorm over the shown one.
void BM_scene_eight_pets_storm_night(benchmark::State& state) {
    tw::Pet shown = pet_of(tw::Species::dog, 0, "black", 0.5, tw::Playing{1, 0, 10, 0});
    shown.event.kind = tw::EventKind::thunderstorm;
    std::vector<tw::Pet> rest;
    for (int i = 0; i < 7; ++i) {
        const bool cat = i % 2 == 1;
        rest.push_back(pet_of(cat ? tw::Species::cat : tw::Species::dog, static_cast<uint64_t>(i),
                              cat ? "calico" : "black and tan", 0.1 + 0.12 * i,
                              cat ? tw::ActivityState{tw::Idle{tw::PetPose::sitting}}
                                  : tw::ActivityState{tw::Playing{1, 0, 10, 0}}));
    }
    tw::Scene scene;
    scene.night = 1;
    scene.has_litter_box = 1;
    scene.litter_box_room = tw::Room::living_room;
    scene.scratching_post = 1;
    scene.crates_by_room.fill(7);
    scene.toys = {tw::Toy{tw::ToyKind::flying_disc, 100}};
    run(state, shown, rest, scene);
}
BENCHMARK(BM_scene_eight_pets_storm_night)->Unit(benchmark::kMicrosecond);

// The street at night, walking the neighbor's dog.
void BM_scene_street_night(benchmark::State& state) {
    tw::Scene scene;
    scene.night = 1;
    scene.walk_scroll = 345;
    run(state, pet_of(tw::Species::dog, 0, "black", 0.5, tw::OnOddJob{tw::OddJob::walk_dog, 30, 1}), {}, scene);
}
BENCHMARK(BM_scene_street_night)->Unit(benchmark::kMicrosecond);

// The ring with a rival entering, at night.
void BM_scene_ring_rival_night(benchmark::State& state) {
    tw::Pet shown =
        pet_of(tw::Species::dog, 0, "black", 0.5, tw::Away{10, 1, tw::AwayPlace::show, 0, 3});
    shown.show_day.rivals = {{"Bo", "golden", 1, 50, tw::Species::dog}};
    tw::Scene scene;
    scene.night = 1;
    run(state, shown, {}, scene);
}
BENCHMARK(BM_scene_ring_rival_night)->Unit(benchmark::kMicrosecond);

// A game left open: one dog asleep in the living room at night, its tail
// swaying, so every frame is new.
void BM_scene_home_sleeping_dog_night(benchmark::State& state) {
    tw::Scene scene;
    scene.night = 1;
    run(state, pet_of(tw::Species::dog, 0, "black", 0.5, tw::Sleeping{}), {}, scene);
}
BENCHMARK(BM_scene_home_sleeping_dog_night)->Unit(benchmark::kMicrosecond);

// The same painted frame after frame as the game does, shading again only
// the rows that changed.
void BM_paint_scene_home_sleeping_dog_night(benchmark::State& state) {
    const tw::Pet shown = pet_of(tw::Species::dog, 0, "black", 0.5, tw::Sleeping{});
    tw::Scene scene;
    scene.night = 1;
    tw::PaintedScene painted;
    for (auto _ : state) {
        tw::paint_scene(painted, shown, {}, scene);
        scene.anim_time += 0.05;
        benchmark::DoNotOptimize(painted.canvas.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_paint_scene_home_sleeping_dog_night)->Unit(benchmark::kMicrosecond);

}  // namespace
