/*
 * Wraps single-pet actions so each runs through with_pet for the pet at the given index. The
 * lambdas only pick the action and pass through any captured walk kind or trick unchanged. The
 * plain water call and the regular walk are fixed-argument forms of the general calls.
 */
#include "pet/home/pet_actions.h"

#include "pet/activity.h"
#include "pet/home/with_pet.h"
#include "pet/tricks.h"

namespace tw {

Lines with_pet_give_water(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return give_water(pet); });
}

Lines with_pet_walk_regular(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return walk_pet(pet, WalkKind::normal); });
}

Lines with_pet_walk(Household& household, size_t index, WalkKind walk) {
    return with_pet(household, index, [walk](Pet& pet) { return walk_pet(pet, walk); });
}

TrainingMenu with_pet_training_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        // Both lists are built from the same lent pet in one call, so each learnable trick lines
        // up with its menu row.
        return TrainingMenu{learnable_tricks(pet), trick_menu(pet)};
    });
}

Lines with_pet_train(Household& household, size_t index) {
    // The trick is always sit; the call only exists so the pet's refusal to train is heard.
    return with_pet(household, index, [](Pet& pet) { return train_pet(pet, Trick::sit); });
}

Lines with_pet_train_choice(Household& household, size_t index, Trick trick) {
    return with_pet(household, index, [trick](Pet& pet) { return train_pet(pet, trick); });
}

}  // namespace tw
