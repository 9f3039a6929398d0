#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"
#include "pet/home/household.h"
#include "pet/pet.h"
#include "save/load_game.h"
#include "save/paths.h"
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

namespace {

// Eight pets saved with five backup generations each, and `copies` copies of
// the pet files in "My pets", as a sync tool's conflict copies pile up:
// spread over the first `pets_copied` pets.
std::string game_with_copies(int64_t copies, int64_t pets_copied) {
    tw::Household household = eight_pet_household();
    const std::string folder = bench_folder("copies");
    for (int i = 0; i < tw::backup_generations; ++i) {
        if (tw::save_backups(folder, household)) return {};
    }
    if (tw::save_game(folder, household)) return {};
    const std::filesystem::path pets = tw::pets_folder(folder);
    for (int64_t i = 0; i < copies; ++i) {
        const std::string stem = "Biscuit " + std::to_string(i % pets_copied);
        std::filesystem::copy_file(pets / (stem + ".pet"),
                                   pets / (stem + " - Copy (" + std::to_string(i) + ").pet"));
    }
    return folder;
}

// Loading at start-up with copies beside the game's own files: the cost
// grows with the files in "My pets", whatever pet they copy. The first arm
// has no copies, to compare with. Names are compared as Windows compares
// them (ignoring case), where that costs most; the last argument 0 compares
// them exactly, as here.
void BM_load_game_with_copies(benchmark::State& state) {
    tw::set_file_names_ignore_case_for_test(state.range(2) != 0);
    const std::string folder = game_with_copies(state.range(0), state.range(1));
    if (folder.empty()) state.SkipWithError("save failed");
    for (auto _ : state) {
        tw::LoadedGame game = tw::load_game(folder);
        if (!std::holds_alternative<tw::Loaded>(game)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(game);
    }
    std::filesystem::remove_all(folder);
    tw::set_file_names_ignore_case_for_test(std::nullopt);
}
void copies_to_load(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"copies", "pets_copied", "ignore_case"});
    for (int64_t ignore_case : {1, 0}) {
        bench->Args({0, 1, ignore_case});
        bench->Args({100, 1, ignore_case});
        bench->Args({1000, 1, ignore_case});
        bench->Args({1000, 8, ignore_case});
    }
}
BENCHMARK(BM_load_game_with_copies)->Apply(copies_to_load)->Unit(benchmark::kMillisecond);

}  // namespace
