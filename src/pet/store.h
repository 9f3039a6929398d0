#pragma once
// The pet store's catalogue, the toy kinds and how a pet ranks the items it
// likes. The catalogue is constant: every food bag, treat and can in the
// supplies names its row, and every report and purchase reads it from here.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pet/types.h"

namespace tw {

struct Pet;

// Index into a pet's flavor_likes.
enum class Flavor : uint8_t {
    chicken = 0,
    beef = 1,
    lamb = 2,
    salmon = 3,
    bacon = 4,
    cheese = 5,
    peanut_butter = 6,
    sweet_potato = 7,
    tuna = 8,
    turkey = 9,
};
inline constexpr int flavor_count = 10;
// The word narration uses for each flavour, by Flavor.
inline constexpr std::array<std::string_view, flavor_count> flavor_names = {
    "chicken", "beef",          "lamb",         "salmon", "bacon",
    "cheese",  "peanut butter", "sweet potato", "tuna",   "turkey",
};

// What one purchase puts into the supplies.
inline constexpr double meals_per_bag = 14;
inline constexpr uint32_t treats_per_pack = 20;
inline constexpr double litter_uses_per_bag = 30;
inline constexpr double can_keeps_seconds = 259200;  // three game days

// ---------------------------------------------------------------- catalogue

enum class ItemCategory : uint8_t {
    food = 0,  // a bag of dry food
    treat = 1,
    toy = 2,
    litter = 3,
    wet_food = 4,    // one can
    house_item = 5,  // a fixture for the house
};

// A food bag's grade.
enum class FoodGrade : uint8_t { cheap = 0, better = 1 };
// A treat is tasty or healthy; healthy ones put on less weight.
enum class TreatKind : uint8_t { tasty = 0, healthy = 1 };
// The fixture a house-item row puts up.
enum class FixtureKind : uint8_t {
    litter_box = 0,
    scratching_post = 1,
    pet_gate = 2,
    dog_crate = 3,
    cat_carrier = 4,
};

// Only the fields of its category have a meaning in a row.
struct StoreItem {
    std::string_view name;        // the shelf name in the store list
    std::string_view short_name;  // the word inside narration; plurals add "s"
    ItemCategory category = ItemCategory::food;
    FoodGrade food_grade = FoodGrade::cheap;
    TreatKind treat = TreatKind::tasty;
    FixtureKind fixture = FixtureKind::litter_box;
    // A gate row: the gate it puts up (1 pet gate, 2 extra-tall); a crate or
    // carrier row: the crate kind 1..3 it gives; 0 otherwise.
    uint8_t grade = 0;
    std::optional<Flavor> flavor = std::nullopt;  // food, treats and wet food only
    ToyKind toy = ToyKind::squeaky_toy;
    uint64_t price = 0;  // whole dollars
    Species species = Species::dog;
};

// Rows by ItemKind: dog food 0-3, dog treats 4-8, dog toys 9-14, cat food
// 15-18, cat treats 19-20, wet cat food 21-22, cat litter 23, cat toys 24-27,
// litter box 28, scratching post 29, pet gates 30-31, dog crates 32-34, cat
// carriers 35-37. Callers index it only below store_item_count.
inline constexpr size_t store_item_count = 38;
extern const std::array<StoreItem, store_item_count> store_items;

// ---------------------------------------------------------------- toys

struct ToyLook {
    std::string_view name;  // the word narration uses
    float wear = 0;         // condition points one play takes, before its random factor
    uint8_t squeaks = 0;    // playing with it can make the squeak sound
    uint8_t cat_toy = 0;    // 1 a cat toy, 0 a dog toy
    uint32_t colour = 0;    // 0x00RRGGBB, as the pictures draw it
};

// By ToyKind.
inline constexpr size_t toy_kind_count = 10;
extern const std::array<ToyLook, toy_kind_count> toy_looks;

// A kind past the end counts as the crinkle ball.
constexpr ToyKind known_toy_kind(ToyKind kind) {
    return std::min(kind, ToyKind::crinkle_ball);
}
// Where a toy kind's look and the pet's like of it sit in their arrays.
constexpr size_t toy_slot(ToyKind kind) {
    return static_cast<size_t>(known_toy_kind(kind));
}

const ToyLook& toy_look(ToyKind kind);

// ---------------------------------------------------------------- choices

// Whether the pet would take item a before item b: the like of its flavour
// (of chicken when it has none), plus 1 for a healthy treat. A stable sort
// with it keeps equally liked items in the caller's order.
bool compare_item_preference(const Pet& pet, ItemKind a, ItemKind b);

// Positions in the pet's lent toys list of the toys meant for its species.
std::vector<size_t> items_of_kind_class(const Pet& pet);

// Positions in the pet's lent food list of the bags meant for its species.
std::vector<size_t> food_bags_for_species(const Pet& pet);

}  // namespace tw
