#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pet/pet.h"
#include "save/pet_file.h"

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
