#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "save/load_game.h"
#include "save/pet_file.h"
#include "save/save_game.h"

namespace {

// Eight pets with awards and issues, the largest household the game allows.
std::vector<tw::Pet> eight_pets() {
    std::vector<tw::Pet> pets;
    for (uint64_t i = 0; i < 8; ++i) {
        const tw::Species species = i % 2 ? tw::Species::cat : tw::Species::dog;
        tw::Pet pet = tw::new_pet(species, "Biscuit " + std::to_string(i), tw::Sex::girl, i,
                                  i % 3 == 0, i + 2, "cream", 1, 0x9E3779B97F4A7C15ULL * (i + 1));
        for (uint16_t a = 0; a < 6; ++a) {
            pet.awards.push_back(
                {100, 2026, 3, static_cast<uint16_t>(a + 1), 2, 1, tw::ShowKind::dog_show, 0});
        }
        pet.issues = {{0.4, 1, tw::IssueKind::shy, 1}, {0.2, 0, tw::IssueKind::noisy, 0}};
        pets.push_back(std::move(pet));
    }
    return pets;
}

// The texts of every pet file: the game saves every 60 seconds of play.
void BM_write_eight_pet_files(benchmark::State& state) {
    const std::vector<tw::Pet> pets = eight_pets();
    for (auto _ : state) {
        for (const tw::Pet& pet : pets)
            benchmark::DoNotOptimize(tw::write_pet_file(pet));
    }
}
BENCHMARK(BM_write_eight_pet_files);

// Reading them back, as loading does at start-up.
void BM_parse_eight_pet_files(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const tw::Pet& pet : eight_pets())
        texts.push_back(tw::write_pet_file(pet));
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(tw::parse_pet_file(text));
    }
}
BENCHMARK(BM_parse_eight_pet_files);

}  // namespace

namespace {

// A household of eight pets, with a friendship for every pair.
tw::Household eight_pet_household() {
    std::vector<tw::Pet> pets = eight_pets();
    for (size_t i = 0; i < pets.size(); ++i)
        pets[i].id = i + 1;
    tw::Household household = tw::new_household(pets[0]);
    for (size_t i = 1; i < pets.size(); ++i)
        tw::add_pet(household, pets[i]);
    return household;
}

std::string bench_folder(std::string_view name) {
    return (std::filesystem::temp_directory_path() /
            ("tailwick-bench-" + std::string(name) + "-" + std::to_string(std::random_device{}())))
        .string();
}

// The whole save to disk, every 60 seconds of play: eight pet files and the
// household file, each flushed and put in place.
void BM_save_game_of_eight_pets(benchmark::State& state) {
    tw::Household household = eight_pet_household();
    const std::string folder = bench_folder("save");
    for (auto _ : state) {
        if (tw::save_game(folder, household)) state.SkipWithError("save failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_save_game_of_eight_pets)->Unit(benchmark::kMillisecond);

// What the window thread spends on a save: the files' texts, made from the
// household as it is; the writer's thread does the disk.
void BM_prepare_save_of_eight_pets(benchmark::State& state) {
    tw::Household household = eight_pet_household();
    const std::string folder = bench_folder("prepare");
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::prepare_save(folder, household));
}
BENCHMARK(BM_prepare_save_of_eight_pets)->Unit(benchmark::kMicrosecond);

// Loading that game at start-up.
void BM_load_game_of_eight_pets(benchmark::State& state) {
    tw::Household household = eight_pet_household();
    const std::string folder = bench_folder("load");
    if (tw::save_game(folder, household)) state.SkipWithError("save failed");
    for (auto _ : state) {
        tw::LoadedGame game = tw::load_game(folder);
        if (!std::holds_alternative<tw::Loaded>(game)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(game);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_load_game_of_eight_pets)->Unit(benchmark::kMillisecond);

}  // namespace
