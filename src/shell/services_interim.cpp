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

std::vector<ShowChoice> show_choices(const Pet&) {
    return {};
}
Lines with_pet_enter_show(Household&, size_t, const std::vector<ShowChoice>&) {
    return {};
}
Lines with_pet_show_choice(Household&, size_t, Show) {
    return {};
}
std::vector<OddJob> odd_jobs_for(Species) {
    return {};
}
std::vector<std::string> odd_job_menu(const Pet&) {
    return {};
}
Lines with_pet_odd_job(Household&, size_t, const std::vector<OddJob>&) {
    return {};
}
Lines with_pet_job_choice(Household&, size_t, const std::vector<OddJob>&, size_t) {
    return {};
}
std::vector<std::string> trophy_case_text(const Pet&) {
    return {};
}
Lines with_pet_store_trip(Household&, size_t) {
    return {};
}
std::vector<std::string> with_pet_store_lines(Household&, size_t, const std::vector<ItemKind>&) {
    return {};
}
Lines with_pet_head_home(Household&, size_t) {
    return {};
}
std::vector<ItemKind> store_items_for_household(const Household&) {
    return {};
}
Lines buy_store_item(Household&, size_t, ItemKind) {
    return {};
}
std::string describe_past_pet(const PastPet& past) {
    return past.name;
}

Lines scoop_litter_box(Household&) {
    return {};
}
std::vector<DoorEntry> door_and_gate_entries(const Household&) {
    return {};
}
std::string describe_doors(const Household&) {
    return {};
}
Lines toggle_door_or_gate(Household&, uint8_t) {
    return {};
}
std::vector<ThingEntry> describe_where_things_are(const Household&) {
    return {};
}
std::string movable_name(const Household&, const MovableThing&) {
    return {};
}
Lines move_thing_to_room(Household&, const MovableThing&, Room) {
    return {};
}

}  // namespace tw::interim
