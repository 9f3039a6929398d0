#include "pet/store.h"

#include <algorithm>

#include "pet/pet.h"

namespace tw {

const std::array<StoreItem, store_item_count> store_items = {{
    // 0
    {.name = "Cheap dog food, chicken flavor",
     .short_name = "cheap chicken dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::chicken,
     .price = 20,
     .species = Species::dog},
    // 1
    {.name = "Cheap dog food, beef flavor",
     .short_name = "cheap beef dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::beef,
     .price = 20,
     .species = Species::dog},
    // 2
    {.name = "Better dog food, lamb and rice",
     .short_name = "better lamb and rice dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::lamb,
     .price = 30,
     .species = Species::dog},
    // 3
    {.name = "Better dog food, salmon",
     .short_name = "better salmon dog food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::salmon,
     .price = 30,
     .species = Species::dog},
    // 4
    {.name = "Chicken training bites (healthy treats)",
     .short_name = "chicken training bite",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::chicken,
     .price = 8,
     .species = Species::dog},
    // 5
    {.name = "Sweet potato chews (healthy treats)",
     .short_name = "sweet potato chew",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::sweet_potato,
     .price = 8,
     .species = Species::dog},
    // 6
    {.name = "Bacon strips (tasty, not so healthy)",
     .short_name = "bacon strip",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::bacon,
     .price = 6,
     .species = Species::dog},
    // 7
    {.name = "Cheese bites (tasty, not so healthy)",
     .short_name = "cheese bite",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::cheese,
     .price = 6,
     .species = Species::dog},
    // 8
    {.name = "Peanut butter cookies (tasty, not so healthy)",
     .short_name = "peanut butter cookie",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::peanut_butter,
     .price = 6,
     .species = Species::dog},
    // 9
    {.name = "Squeaky toy",
     .short_name = "squeaky toy",
     .category = ItemCategory::toy,
     .toy = ToyKind::squeaky_toy,
     .price = 5,
     .species = Species::dog},
    // 10
    {.name = "Tennis ball",
     .short_name = "tennis ball",
     .category = ItemCategory::toy,
     .toy = ToyKind::tennis_ball,
     .price = 3,
     .species = Species::dog},
    // 11
    {.name = "Rope toy",
     .short_name = "rope toy",
     .category = ItemCategory::toy,
     .toy = ToyKind::rope_toy,
     .price = 6,
     .species = Species::dog},
    // 12
    {.name = "Rubber chew bone",
     .short_name = "rubber chew bone",
     .category = ItemCategory::toy,
     .toy = ToyKind::chew_bone,
     .price = 8,
     .species = Species::dog},
    // 13
    {.name = "Plush duck",
     .short_name = "plush duck",
     .category = ItemCategory::toy,
     .toy = ToyKind::plush_duck,
     .price = 7,
     .species = Species::dog},
    // 14
    {.name = "Flying disc",
     .short_name = "flying disc",
     .category = ItemCategory::toy,
     .toy = ToyKind::flying_disc,
     .price = 6,
     .species = Species::dog},
    // 15
    {.name = "Cheap cat food, chicken flavor",
     .short_name = "cheap chicken cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::chicken,
     .price = 15,
     .species = Species::cat},
    // 16
    {.name = "Cheap cat food, tuna flavor",
     .short_name = "cheap tuna cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::cheap,
     .flavor = Flavor::tuna,
     .price = 15,
     .species = Species::cat},
    // 17
    {.name = "Better cat food, salmon",
     .short_name = "better salmon cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::salmon,
     .price = 24,
     .species = Species::cat},
    // 18
    {.name = "Better cat food, turkey",
     .short_name = "better turkey cat food",
     .category = ItemCategory::food,
     .food_grade = FoodGrade::better,
     .flavor = Flavor::turkey,
     .price = 24,
     .species = Species::cat},
    // 19
    {.name = "Crunchy chicken cat treats (healthy treats)",
     .short_name = "crunchy chicken cat treat",
     .category = ItemCategory::treat,
     .treat = TreatKind::healthy,
     .flavor = Flavor::chicken,
     .price = 6,
     .species = Species::cat},
    // 20
    {.name = "Tuna cat treats (tasty, not so healthy)",
     .short_name = "tuna cat treat",
     .category = ItemCategory::treat,
     .treat = TreatKind::tasty,
     .flavor = Flavor::tuna,
     .price = 5,
     .species = Species::cat},
    // 21
    {.name = "Wet cat food, a can of tuna (a special treat; goes bad in 3 days)",
     .short_name = "can of tuna wet food",
     .category = ItemCategory::wet_food,
     .flavor = Flavor::tuna,
     .price = 3,
     .species = Species::cat},
    // 22
    {.name = "Wet cat food, a can of chicken in gravy (a special treat; goes bad in 3 days)",
     .short_name = "can of chicken wet food",
     .category = ItemCategory::wet_food,
     .flavor = Flavor::chicken,
     .price = 3,
     .species = Species::cat},
    // 23
    {.name = "Cat litter, big bag (about 30 uses)",
     .short_name = "bag of cat litter",
     .category = ItemCategory::litter,
     .price = 12,
     .species = Species::cat},
    // 24
    {.name = "Laser pointer",
     .short_name = "laser pointer",
     .category = ItemCategory::toy,
     .toy = ToyKind::laser_pointer,
     .price = 8,
     .species = Species::cat},
    // 25
    {.name = "Feather wand",
     .short_name = "feather wand",
     .category = ItemCategory::toy,
     .toy = ToyKind::feather_wand,
     .price = 6,
     .species = Species::cat},
    // 26
    {.name = "Catnip, a pouch (about 10 sprinkles)",
     .short_name = "pouch of catnip",
     .category = ItemCategory::toy,
     .toy = ToyKind::catnip,
     .price = 5,
     .species = Species::cat},
    // 27
    {.name = "Crinkle ball",
     .short_name = "crinkle ball",
     .category = ItemCategory::toy,
     .toy = ToyKind::crinkle_ball,
     .price = 3,
     .species = Species::cat},
    // 28
    {.name = "Litter box",
     .short_name = "litter box",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::litter_box,
     .price = 15,
     .species = Species::cat},
    // 29
    {.name = "Scratching post",
     .short_name = "scratching post",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::scratching_post,
     .price = 20,
     .species = Species::cat},
    // 30
    {.name = "Pet gate, for the open spot between the kitchen and the living room (dogs can't get "
             "past; a cat can hop over it)",
     .short_name = "pet gate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::pet_gate,
     .grade = 1,
     .price = 25,
     .species = Species::dog},
    // 31
    {.name = "Extra-tall pet gate, for the same spot (dogs and cats can't get past)",
     .short_name = "extra-tall pet gate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::pet_gate,
     .grade = 2,
     .price = 40,
     .species = Species::dog},
    // 32
    {.name = "Dog crate with a soft bed",
     .short_name = "dog crate with a soft bed",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 1,
     .price = 30,
     .species = Species::dog},
    // 33
    {.name = "Covered den crate (dark and quiet, good for nervous dogs and storms)",
     .short_name = "covered den crate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 2,
     .price = 45,
     .species = Species::dog},
    // 34
    {.name = "Wooden furniture crate that doubles as an end table, with a big bed and lots of room",
     .short_name = "wooden furniture crate",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::dog_crate,
     .grade = 3,
     .price = 90,
     .species = Species::dog},
    // 35
    {.name = "Soft padded cat carrier with a fleece blanket",
     .short_name = "soft padded carrier",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 1,
     .price = 25,
     .species = Species::cat},
    // 36
    {.name = "Cat carrier with a window (calmer)",
     .short_name = "carrier with a window",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 2,
     .price = 35,
     .species = Species::cat},
    // 37
    {.name = "Backpack cat carrier with a bubble window, padding and a treat pocket",
     .short_name = "backpack carrier",
     .category = ItemCategory::house_item,
     .fixture = FixtureKind::cat_carrier,
     .grade = 3,
     .price = 60,
     .species = Species::cat},
}};

const std::array<ToyLook, toy_kind_count> toy_looks = {{
    {"squeaky toy", 8.0f, 1, 0, 0xE63C3C},
    {"tennis ball", 6.0f, 0, 0, 0xC8E63C},
    {"rope toy", 4.0f, 0, 0, 0x7896DC},
    {"rubber chew bone", 2.5f, 0, 0, 0xF0F0E6},
    {"plush duck", 12.0f, 1, 0, 0xFAD23C},
    {"flying disc", 6.0f, 0, 0, 0xF07828},
    {"laser pointer", 0.5f, 0, 1, 0xE61E1E},
    {"feather wand", 5.0f, 0, 1, 0x78C8E6},
    {"catnip", 10.0f, 0, 1, 0x6EAA50},
    {"crinkle ball", 5.0f, 0, 1, 0xD2AAE6},
}};

const ToyLook& toy_look(ToyKind kind) {
    return toy_looks[toy_slot(kind)];
}

namespace {

double preference_score(const Pet& pet, ItemKind kind) {
    const StoreItem& item = store_items[kind];
    const size_t flavor = static_cast<size_t>(item.flavor.value_or(Flavor::chicken));
    double score = pet.flavor_likes[flavor];
    // Healthy treats win over tasty ones: likes never differ by a whole point.
    if (item.category == ItemCategory::treat && item.treat == TreatKind::healthy) score += 1.0;
    return score;
}

}  // namespace

bool compare_item_preference(const Pet& pet, ItemKind a, ItemKind b) {
    return preference_score(pet, a) > preference_score(pet, b);
}

std::vector<size_t> items_of_kind_class(const Pet& pet) {
    const uint8_t wanted = pet.species == Species::cat ? 1 : 0;
    std::vector<size_t> positions;
    for (size_t i = 0; i < pet.supplies.toys.size(); ++i) {
        if (toy_look(pet.supplies.toys[i].kind).cat_toy == wanted) positions.push_back(i);
    }
    return positions;
}

std::vector<size_t> food_bags_for_species(const Pet& pet) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < pet.supplies.food.size(); ++i) {
        if (store_items[pet.supplies.food[i].item].species == pet.species) positions.push_back(i);
    }
    return positions;
}

}  // namespace tw
