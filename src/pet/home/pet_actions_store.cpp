/*
 * Store-trip commands for one pet, each run through with_pet: opening the trip, building the
 * chooser's shelf rows, and heading home when the chooser closes.
 */
#include "pet/home/pet_actions_store.h"

#include "pet/home/with_pet.h"
#include "pet/store_trip.h"
#include "pet/whereabouts.h"

namespace tw {

Lines with_pet_store_trip(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return store_trip(pet); });
}

std::vector<std::string> with_pet_store_lines(Household& household, size_t index,
                                              const std::vector<ItemKind>& items) {
    return with_pet(household, index, [&items](Pet& pet) {
        std::vector<std::string> rows;
        // One row per item, in the given order, so rows[i] belongs to items[i].
        rows.reserve(items.size());
        for (ItemKind item : items)
            rows.push_back(food_bag_line(pet, item));
        return rows;
    });
}

Lines with_pet_head_home(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return head_home(pet); });
}

}  // namespace tw
