#pragma once
// The per-pet commands and chooser lists about food, treats and the pet
// store's sniffing, each one pet action run through `with_pet` so that it
// works with the household's supplies. An index past the last pet acts on
// the last pet. Also the household's own step when food is bought.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Feed (key F).
Lines with_pet_feed(Household& household, size_t index);

// Before a treat (key G): the treat kinds the household has for the pet,
// one chooser row each, and whether the treat should go at once instead
// (the pet is in training, or can't have one now, so the answer is heard).
struct TreatMenu {
    std::vector<ItemKind> kinds;
    std::vector<std::string> rows;
    bool blocked = false;
};
TreatMenu with_pet_treat_menu(Household& household, size_t index);
// The treat when there's no choosing: the pet's favourite.
Lines with_pet_give_treat(Household& household, size_t index);
// The treat picked in the chooser; none when the row was past the list.
Lines with_pet_give_treat_choice(Household& household, size_t index, std::optional<ItemKind> kind);

// The pet sniffs the store item under the cursor on a store trip.
std::optional<NarrationLine> with_pet_sniff_item(Household& household, size_t index, ItemKind item);

// Food is shared, so once food is bought for a species every pet of that
// species may be warned again when it runs low.
void clear_low_food_warnings(Household& household, Species species);

}  // namespace tw
