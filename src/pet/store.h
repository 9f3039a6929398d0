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

#include "base/code_table.h"
#include "pet/types.h"

namespace tw {

struct Pet;

// The word narration uses for each flavour, by Flavor.
inline constexpr auto flavor_names = one_row_per_code<Flavor, std::string_view>({
    "chicken", "beef",          "lamb",         "salmon", "bacon",
    "cheese",  "peanut butter", "sweet potato", "tuna",   "turkey",
});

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
    ItemKind code = ItemKind::chicken_dog_food;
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

// One row for each ItemKind, in its order. Only the readers of files meet a
// number that names no row: they drop it before it becomes an ItemKind.
inline constexpr auto store_items = one_row_per_code<ItemKind, StoreItem>({
    {.code = ItemKind::chicken_dog_food,
     .name = "Cheap dog food, chicken flavor",
     .short_name = "cheap chicken dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::chicken,
     .price = 20,
     .species = Species::dog},
    {.code = ItemKind::beef_dog_food,
     .name = "Cheap dog food, beef flavor",
     .short_name = "cheap beef dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::beef,
     .price = 20,
     .species = Species::dog},
    {.code = ItemKind::lamb_dog_food,
     .name = "Better dog food, lamb and rice",
     .short_name = "better lamb and rice dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::lamb,
     .price = 30,
     .species = Species::dog},
    {.code = ItemKind::salmon_dog_food,
     .name = "Better dog food, salmon",
     .short_name = "better salmon dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::salmon,
     .price = 30,
     .species = Species::dog},
    {.code = ItemKind::chicken_bites,
     .name = "Chicken training bites (healthy treats)",
     .short_name = "chicken training bite",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::chicken,
     .price = 8,
     .species = Species::dog},
    {.code = ItemKind::sweet_potato_chews,
     .name = "Sweet potato chews (healthy treats)",
     .short_name = "sweet potato chew",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::sweet_potato,
     .price = 8,
     .species = Species::dog},
    {.code = ItemKind::bacon_strips,
     .name = "Bacon strips (tasty, not so healthy)",
     .short_name = "bacon strip",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::bacon,
     .price = 6,
     .species = Species::dog},
    {.code = ItemKind::cheese_bites,
     .name = "Cheese bites (tasty, not so healthy)",
     .short_name = "cheese bite",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::cheese,
     .price = 6,
     .species = Species::dog},
    {.code = ItemKind::peanut_butter_cookies,
     .name = "Peanut butter cookies (tasty, not so healthy)",
     .short_name = "peanut butter cookie",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::peanut_butter,
     .price = 6,
     .species = Species::dog},
    {.code = ItemKind::squeaky_toy,
     .name = "Squeaky toy",
     .short_name = "squeaky toy",
     .category = ItemCategory::toy,
     .toy = ToyKind::squeaky_toy,
     .price = 5,
     .species = Species::dog},
    {.code = ItemKind::tennis_ball,
     .name = "Tennis ball",
     .short_name = "tennis ball",
     .category = ItemCategory::toy,
     .toy = ToyKind::tennis_ball,
     .price = 3,
     .species = Species::dog},
    {.code = ItemKind::rope_toy,
     .name = "Rope toy",
     .short_name = "rope toy",
     .category = ItemCategory::toy,
     .toy = ToyKind::rope_toy,
     .price = 6,
     .species = Species::dog},
    {.code = ItemKind::chew_bone,
     .name = "Rubber chew bone",
     .short_name = "rubber chew bone",
     .category = ItemCategory::toy,
     .toy = ToyKind::chew_bone,
     .price = 8,
     .species = Species::dog},
    {.code = ItemKind::plush_duck,
     .name = "Plush duck",
     .short_name = "plush duck",
     .category = ItemCategory::toy,
     .toy = ToyKind::plush_duck,
     .price = 7,
     .species = Species::dog},
    {.code = ItemKind::flying_disc,
     .name = "Flying disc",
     .short_name = "flying disc",
     .category = ItemCategory::toy,
     .toy = ToyKind::flying_disc,
     .price = 6,
     .species = Species::dog},
    {.code = ItemKind::chicken_cat_food,
     .name = "Cheap cat food, chicken flavor",
     .short_name = "cheap chicken cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::chicken,
     .price = 15,
     .species = Species::cat},
    {.code = ItemKind::tuna_cat_food,
     .name = "Cheap cat food, tuna flavor",
     .short_name = "cheap tuna cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::tuna,
     .price = 15,
     .species = Species::cat},
    {.code = ItemKind::salmon_cat_food,
     .name = "Better cat food, salmon",
     .short_name = "better salmon cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::salmon,
     .price = 24,
     .species = Species::cat},
    {.code = ItemKind::turkey_cat_food,
     .name = "Better cat food, turkey",
     .short_name = "better turkey cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::turkey,
     .price = 24,
     .species = Species::cat},
    {.code = ItemKind::chicken_cat_treats,
     .name = "Crunchy chicken cat treats (healthy treats)",
     .short_name = "crunchy chicken cat treat",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::chicken,
     .price = 6,
     .species = Species::cat},
    {.code = ItemKind::tuna_cat_treats,
     .name = "Tuna cat treats (tasty, not so healthy)",
     .short_name = "tuna cat treat",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::tuna,
     .price = 5,
     .species = Species::cat},
    {.code = ItemKind::tuna_can,
     .name = "Wet cat food, a can of tuna (a special treat; goes bad in 3 days)",
     .short_name = "can of tuna wet food",
     .category = ItemCategory::wet_food,
     .flavor = Flavor::tuna,
     .price = 3,
     .species = Species::cat},
    {.code = ItemKind::chicken_can,
     .name = "Wet cat food, a can of chicken in gravy (a special treat; goes bad in 3 days)",
     .short_name = "can of chicken wet food",
     .category = ItemCategory::wet_food,
     .flavor = Flavor::chicken,
     .price = 3,
     .species = Species::cat},
    {.code = ItemKind::cat_litter,
     .name = "Cat litter, big bag (about 30 uses)",
     .short_name = "bag of cat litter",
     .category = ItemCategory::litter,
     .price = 12,
     .species = Species::cat},
    {.code = ItemKind::laser_pointer,
     .name = "Laser pointer",
     .short_name = "laser pointer",
     .category = ItemCategory::toy,
     .toy = ToyKind::laser_pointer,
     .price = 8,
     .species = Species::cat},
    {.code = ItemKind::feather_wand,
     .name = "Feather wand",
     .short_name = "feather wand",
     .category = ItemCategory::toy,
     .toy = ToyKind::feather_wand,
     .price = 6,
     .species = Species::cat},
    {.code = ItemKind::catnip,
     .name = "Catnip, a pouch (about 10 sprinkles)",
     .short_name = "pouch of catnip",
     .category = ItemCategory::toy,
     .toy = ToyKind::catnip,
     .price = 5,
     .species = Species::cat},
    {.code = ItemKind::crinkle_ball,
     .name = "Crinkle ball",
     .short_name = "crinkle ball",
     .category = ItemCategory::toy,
     .toy = ToyKind::crinkle_ball,
     .price = 3,
     .species = Species::cat},
    {.code = ItemKind::litter_box,
     .name = "Litter box",
     .short_name = "litter box",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::litter_box,
     .price = 15,
     .species = Species::cat},
    {.code = ItemKind::scratching_post,
     .name = "Scratching post",
     .short_name = "scratching post",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::scratching_post,
     .price = 20,
     .species = Species::cat},
    {.code = ItemKind::pet_gate,
     .name = "Pet gate, for the open spot between the kitchen and the living room (dogs can't get "
             "past; a cat can hop over it)",
     .short_name = "pet gate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::pet_gate,
     .grade = 1,
     .price = 25,
     .species = Species::dog},
    {.code = ItemKind::tall_pet_gate,
     .name = "Extra-tall pet gate, for the same spot (dogs and cats can't get past)",
     .short_name = "extra-tall pet gate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::pet_gate,
     .grade = 2,
     .price = 40,
     .species = Species::dog},
    {.code = ItemKind::soft_bed_crate,
     .name = "Dog crate with a soft bed",
     .short_name = "dog crate with a soft bed",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 1,
     .price = 30,
     .species = Species::dog},
    {.code = ItemKind::den_crate,
     .name = "Covered den crate (dark and quiet, good for nervous dogs and storms)",
     .short_name = "covered den crate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 2,
     .price = 45,
     .species = Species::dog},
    {.code = ItemKind::wooden_crate,
     .name = "Wooden furniture crate that doubles as an end table, with a big bed and lots of room",
     .short_name = "wooden furniture crate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 3,
     .price = 90,
     .species = Species::dog},
    {.code = ItemKind::padded_carrier,
     .name = "Soft padded cat carrier with a fleece blanket",
     .short_name = "soft padded carrier",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 1,
     .price = 25,
     .species = Species::cat},
    {.code = ItemKind::window_carrier,
     .name = "Cat carrier with a window (calmer)",
     .short_name = "carrier with a window",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 2,
     .price = 35,
     .species = Species::cat},
    {.code = ItemKind::backpack_carrier,
     .name = "Backpack cat carrier with a bubble window, padding and a treat pocket",
     .short_name = "backpack carrier",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 3,
     .price = 60,
     .species = Species::cat},
}, &StoreItem::code);
inline constexpr size_t store_item_count = store_items.size();

// The item's row; every ItemKind but `count` has one.
constexpr const StoreItem& store_item(ItemKind item) {
    return store_items[static_cast<size_t>(item)];
}

// ---------------------------------------------------------------- toys

struct ToyLook {
    std::string_view name;  // the word narration uses
    float wear = 0;         // condition points one play takes, before its random factor
    uint8_t squeaks = 0;    // playing with it can make the squeak sound
    uint8_t cat_toy = 0;    // 1 a cat toy, 0 a dog toy
    uint32_t colour = 0;    // 0x00RRGGBB, as the pictures draw it
    uint8_t carried = 0;    // 1 a cat toy small enough for a cat to bring in its mouth
};

// By ToyKind.
extern const std::array<ToyLook, toy_kind_count> toy_looks;

// Where a toy kind's look and the pet's like of it sit in their arrays. Toys
// are only ever of a kind the catalogue has: reading supplies drops any other.
constexpr size_t toy_slot(ToyKind kind) {
    return static_cast<size_t>(kind);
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
