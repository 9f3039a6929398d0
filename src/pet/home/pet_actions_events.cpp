/*
 * Three thin wrappers, each running one pet action through with_pet for the indexed pet. The
 * answer choice is captured and passed to respond_to_event unchanged.
 */
#include "pet/home/pet_actions_events.h"

#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/home/with_pet.h"

namespace tw {

Lines with_pet_event_response(Household& household, size_t index, uint8_t choice) {
    return with_pet(household, index, [choice](Pet& pet) { return respond_to_event(pet, choice); });
}

Lines with_pet_help_down(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return help_cat_down(pet); });
}

Lines with_pet_toggle_outdoor(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return toggle_outdoor(pet); });
}

}  // namespace tw
