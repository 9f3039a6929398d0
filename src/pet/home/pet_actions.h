#pragma once
// The per-pet commands and chooser lists, each one pet action run through
// `with_pet` so that it works with the household's supplies and house facts.
// An index past the last pet acts on the last pet.

#include <cstddef>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Water (key W).
Lines with_pet_give_water(Household& household, size_t index);

// The regular walk, when the walk window isn't offered (a cat, or a pet that
// is eating, drinking, in the back yard or already out: the action answers).
Lines with_pet_walk_regular(Household& household, size_t index);
// The walk picked in the walk window.
Lines with_pet_walk(Household& household, size_t index, WalkKind walk);

// The training chooser: the tricks the pet can learn and one row for each.
struct TrainingMenu {
    std::vector<Trick> tricks;
    std::vector<std::string> rows;
};
TrainingMenu with_pet_training_menu(Household& household, size_t index);
// Training while the pet can't train now, so that its refusal is heard.
Lines with_pet_train(Household& household, size_t index);
// The trick picked in the training chooser.
Lines with_pet_train_choice(Household& household, size_t index, Trick trick);

}  // namespace tw
