#include "pet/store.h"

#include <algorithm>

#include "pet/pet.h"

namespace tw {

constexpr std::array<ToyLook, toy_kind_count> toy_looks = one_row_per_code<ToyKind, ToyLook>({
    {"squeaky toy", 8.0f, 1, 0, 0xE63C3C},
    {"tennis ball", 6.0f, 0, 0, 0xC8E63C},
    {"rope toy", 4.0f, 0, 0, 0x7896DC},
    {"rubber chew bone", 2.5f, 0, 0, 0xF0F0E6},
    {"plush duck", 12.0f, 1, 0, 0xFAD23C},
    {"flying disc", 6.0f, 0, 0, 0xF07828},
    {"laser pointer", 0.5f, 0, 1, 0xE61E1E},
    {"feather wand", 5.0f, 0, 1, 0x78C8E6, 1},
    {"catnip", 10.0f, 0, 1, 0x6EAA50},
    {"crinkle ball", 5.0f, 0, 1, 0xD2AAE6, 1},
});

// A toy kind that no shelf holds could never be bought, and one on the
// wrong species' shelf would be lent to pets that never play with it.
constexpr bool every_toy_sold_once_on_its_shelf() {
    for (size_t k = 0; k < toy_kind_count; ++k) {
        const Species shelf = toy_looks[k].cat_toy ? Species::cat : Species::dog;
        int rows = 0;
        for (const StoreItem& item : store_items) {
            if (item.category != ItemCategory::toy || item.toy != static_cast<ToyKind>(k)) continue;
            if (item.species != shelf) return false;
            ++rows;
        }
        if (rows != 1) return false;
    }
    return true;
}
static_assert(every_toy_sold_once_on_its_shelf(),
              "every toy kind is sold by one row of the store, on its species' shelf");

// The store names a toy as narration does, with what it comes in before it
// ("pouch of catnip"): a toy renamed on one side only would be bought as one
// thing and played with as another.
constexpr bool toys_sold_by_their_names() {
    for (const StoreItem& item : store_items) {
        if (item.category != ItemCategory::toy) continue;
        const std::string_view toy = toy_looks[toy_slot(item.toy)].name;
        const std::string_view sold = item.short_name;
        if (!sold.ends_with(toy)) return false;
        if (sold.size() > toy.size() && sold[sold.size() - toy.size() - 1] != ' ') return false;
    }
    return true;
}
static_assert(toys_sold_by_their_names(), "a toy's row in the store ends with the toy's own name");

constexpr bool only_cat_toys_are_carried() {
    for (const ToyLook& look : toy_looks)
        if (look.carried && !look.cat_toy) return false;
    return true;
}
static_assert(only_cat_toys_are_carried(), "only a cat brings a toy in its mouth");

const ToyLook& toy_look(ToyKind kind) {
    return toy_looks[toy_slot(kind)];
}

namespace {

double preference_score(const Pet& pet, ItemKind kind) {
    const StoreItem& item = store_item(kind);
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
        if (store_item(pet.supplies.food[i].item).species == pet.species) positions.push_back(i);
    }
    return positions;
}

}  // namespace tw
