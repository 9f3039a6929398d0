#include "pet/store.h"

#include <algorithm>

#include "pet/pet.h"

namespace tw {

const std::array<StoreItem, store_item_count> store_items = {{
    // 0
    {"Cheap dog food, chicken flavor", "cheap chicken dog food", ItemCategory::food, 0, 0,
     Flavor::chicken, 0, 20, Species::dog},
    // 1
    {"Cheap dog food, beef flavor", "cheap beef dog food", ItemCategory::food, 0, 0, Flavor::beef,
     0, 20, Species::dog},
    // 2
    {"Better dog food, lamb and rice", "better lamb and rice dog food", ItemCategory::food, 1, 0,
     Flavor::lamb, 0, 30, Species::dog},
    // 3
    {"Better dog food, salmon", "better salmon dog food", ItemCategory::food, 1, 0, Flavor::salmon,
     0, 30, Species::dog},
    // 4
    {"Chicken training bites (healthy treats)", "chicken training bite", ItemCategory::treat, 1, 0,
     Flavor::chicken, 0, 8, Species::dog},
    // 5
    {"Sweet potato chews (healthy treats)", "sweet potato chew", ItemCategory::treat, 1, 0,
     Flavor::sweet_potato, 0, 8, Species::dog},
    // 6
    {"Bacon strips (tasty, not so healthy)", "bacon strip", ItemCategory::treat, 0, 0,
     Flavor::bacon, 0, 6, Species::dog},
    // 7
    {"Cheese bites (tasty, not so healthy)", "cheese bite", ItemCategory::treat, 0, 0,
     Flavor::cheese, 0, 6, Species::dog},
    // 8
    {"Peanut butter cookies (tasty, not so healthy)", "peanut butter cookie", ItemCategory::treat,
     0, 0, Flavor::peanut_butter, 0, 6, Species::dog},
    // 9
    {"Squeaky toy", "squeaky toy", ItemCategory::toy, 0, 0, std::nullopt, 0, 5, Species::dog},
    // 10
    {"Tennis ball", "tennis ball", ItemCategory::toy, 0, 0, std::nullopt, 1, 3, Species::dog},
    // 11
    {"Rope toy", "rope toy", ItemCategory::toy, 0, 0, std::nullopt, 2, 6, Species::dog},
    // 12
    {"Rubber chew bone", "rubber chew bone", ItemCategory::toy, 0, 0, std::nullopt, 3, 8,
     Species::dog},
    // 13
    {"Plush duck", "plush duck", ItemCategory::toy, 0, 0, std::nullopt, 4, 7, Species::dog},
    // 14
    {"Flying disc", "flying disc", ItemCategory::toy, 0, 0, std::nullopt, 5, 6, Species::dog},
    // 15
    {"Cheap cat food, chicken flavor", "cheap chicken cat food", ItemCategory::food, 0, 0,
     Flavor::chicken, 0, 15, Species::cat},
    // 16
    {"Cheap cat food, tuna flavor", "cheap tuna cat food", ItemCategory::food, 0, 0, Flavor::tuna,
     0, 15, Species::cat},
    // 17
    {"Better cat food, salmon", "better salmon cat food", ItemCategory::food, 1, 0, Flavor::salmon,
     0, 24, Species::cat},
    // 18
    {"Better cat food, turkey", "better turkey cat food", ItemCategory::food, 1, 0, Flavor::turkey,
     0, 24, Species::cat},
    // 19
    {"Crunchy chicken cat treats (healthy treats)", "crunchy chicken cat treat",
     ItemCategory::treat, 1, 0, Flavor::chicken, 0, 6, Species::cat},
    // 20
    {"Tuna cat treats (tasty, not so healthy)", "tuna cat treat", ItemCategory::treat, 0, 0,
     Flavor::tuna, 0, 5, Species::cat},
    // 21
    {"Wet cat food, a can of tuna (a special treat; goes bad in 3 days)", "can of tuna wet food",
     ItemCategory::wet_food, 0, 0, Flavor::tuna, 0, 3, Species::cat},
    // 22
    {"Wet cat food, a can of chicken in gravy (a special treat; goes bad in 3 days)",
     "can of chicken wet food", ItemCategory::wet_food, 0, 0, Flavor::chicken, 0, 3, Species::cat},
    // 23
    {"Cat litter, big bag (about 30 uses)", "bag of cat litter", ItemCategory::litter, 0, 0,
     std::nullopt, 0, 12, Species::cat},
    // 24
    {"Laser pointer", "laser pointer", ItemCategory::toy, 0, 0, std::nullopt, 6, 8, Species::cat},
    // 25
    {"Feather wand", "feather wand", ItemCategory::toy, 0, 0, std::nullopt, 7, 6, Species::cat},
    // 26
    {"Catnip, a pouch (about 10 sprinkles)", "pouch of catnip", ItemCategory::toy, 0, 0,
     std::nullopt, 8, 5, Species::cat},
    // 27
    {"Crinkle ball", "crinkle ball", ItemCategory::toy, 0, 0, std::nullopt, 9, 3, Species::cat},
    // 28
    {"Litter box", "litter box", ItemCategory::house_item, 0, 0, std::nullopt, 0, 15, Species::cat},
    // 29
    {"Scratching post", "scratching post", ItemCategory::house_item, 1, 0, std::nullopt, 0, 20,
     Species::cat},
    // 30
    {"Pet gate, for the open spot between the kitchen and the living room (dogs can't get past; a "
     "cat can hop over it)",
     "pet gate", ItemCategory::house_item, 2, 1, std::nullopt, 0, 25, Species::dog},
    // 31
    {"Extra-tall pet gate, for the same spot (dogs and cats can't get past)", "extra-tall pet gate",
     ItemCategory::house_item, 2, 2, std::nullopt, 0, 40, Species::dog},
    // 32
    {"Dog crate with a soft bed", "dog crate with a soft bed", ItemCategory::house_item, 3, 1,
     std::nullopt, 0, 30, Species::dog},
    // 33
    {"Covered den crate (dark and quiet, good for nervous dogs and storms)", "covered den crate",
     ItemCategory::house_item, 3, 2, std::nullopt, 0, 45, Species::dog},
    // 34
    {"Wooden furniture crate that doubles as an end table, with a big bed and lots of room",
     "wooden furniture crate", ItemCategory::house_item, 3, 3, std::nullopt, 0, 90, Species::dog},
    // 35
    {"Soft padded cat carrier with a fleece blanket", "soft padded carrier",
     ItemCategory::house_item, 4, 1, std::nullopt, 0, 25, Species::cat},
    // 36
    {"Cat carrier with a window (calmer)", "carrier with a window", ItemCategory::house_item, 4, 2,
     std::nullopt, 0, 35, Species::cat},
    // 37
    {"Backpack cat carrier with a bubble window, padding and a treat pocket", "backpack carrier",
     ItemCategory::house_item, 4, 3, std::nullopt, 0, 60, Species::cat},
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

const ToyLook& toy_look(uint64_t toy_kind) {
    return toy_looks[std::min<uint64_t>(toy_kind, toy_kind_count - 1)];
}

namespace {

double preference_score(const Pet& pet, ItemKind kind) {
    const StoreItem& item = store_items[kind];
    const size_t flavor = static_cast<size_t>(item.flavor.value_or(Flavor::chicken));
    double score = pet.flavor_likes[flavor];
    // Healthy treats win over tasty ones: likes never differ by a whole point.
    if (item.category == ItemCategory::treat && item.sub_kind == 1) score += 1.0;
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
