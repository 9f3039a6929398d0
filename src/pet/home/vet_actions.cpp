/*
 * Vet commands for one pet, each one go_to_vet call run through with_pet: two fixed visit kinds
 * for the V key, and the kind picked in the chooser.
 */
#include "pet/home/vet_actions.h"

#include "pet/home/with_pet.h"

namespace tw {

Lines with_pet_vet_emergency(Household& household, size_t index) {
    return with_pet(household, index,
                    [](Pet& pet) { return go_to_vet(pet, VetVisitKind::emergency); });
}

Lines with_pet_vet_checkup(Household& household, size_t index) {
    return with_pet(household, index,
                    [](Pet& pet) { return go_to_vet(pet, VetVisitKind::checkup); });
}

Lines with_pet_vet_choice(Household& household, size_t index, VetVisitKind kind) {
    return with_pet(household, index, [kind](Pet& pet) { return go_to_vet(pet, kind); });
}

}  // namespace tw
