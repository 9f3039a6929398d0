#pragma once
// The chooser lists the shell needs from one pet, each worked out through
// `with_pet` so that it sees the household's supplies as the pet's own. An
// index past the last pet acts on the last pet.

#include <cstddef>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Before play (key P): the pet's toys, best liked first, with a chooser row
// each, and whether play should start at once instead (the pet is busy or
// dying, so its answer is heard).
struct PlayMenu {
    std::vector<size_t> toys;
    std::vector<std::string> rows;
    bool blocked = false;
};
PlayMenu with_pet_play_menu(Household& household, size_t index);

// Before a treat (key G): the treat kinds the household has for the pet,
// one chooser row each, and whether the treat should go at once instead
// (the pet is in training, or can't have one now, so the answer is heard).
struct TreatMenu {
    std::vector<ItemKind> kinds;
    std::vector<std::string> rows;
    bool blocked = false;
};
TreatMenu with_pet_treat_menu(Household& household, size_t index);

// The training chooser: the tricks the pet can learn and one row for each.
struct TrainingMenu {
    std::vector<Trick> tricks;
    std::vector<std::string> rows;
};
TrainingMenu with_pet_training_menu(Household& household, size_t index);

// The store chooser's rows: each item's shelf line for this pet, in the
// order given.
std::vector<std::string> with_pet_store_lines(Household& household, size_t index,
                                              const std::vector<ItemKind>& items);

}  // namespace tw
