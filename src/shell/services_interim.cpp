#include "shell/services_interim.h"

#include "pet/text.h"

namespace tw::interim {

// INTERIM: each of these is replaced by the real service when it lands.

Lines with_pet_toggle_outdoor(Household&, size_t) {
    return {};
}
Lines with_pet_help_down(Household&, size_t) {
    return {};
}
Lines with_pet_event_response(Household&, size_t, uint8_t) {
    return {};
}

// The labels are needed for "Things to do" before the events arrive.
std::pair<std::string, std::string> event_responses(const Pet& pet) {
    switch (pet.event.kind) {
        case EventKind::sock:
            return {"Take the sock back", fill("Chase {} for the sock", {pet.name})};
        case EventKind::begging:
            return {fill("Tell {} no", {pet.name}), fill("Sneak {} a bite", {pet.name})};
        case EventKind::shoe:
        case EventKind::trash_can:
        case EventKind::digging:
            return {fill("Scold {}", {pet.name}), fill("Give {} a toy instead", {pet.name})};
        default:
            return {};
    }
}

}  // namespace tw::interim
