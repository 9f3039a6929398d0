#pragma once
// INTERIM: stand-ins for the per-pet and household services the commands
// reach that other parts of the game are still building. Each keeps the name
// and arguments the real one will have, inside `interim`, so that replacing
// one is changing its call sites to the real header and deleting it here.
// Each does the least its callers rely on: a command answers nothing, a menu
// is empty, nothing in the household changes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "pet/types.h"
#include "save/past_pets.h"

namespace tw::interim {

// ---- cats and events (simulation)
Lines with_pet_toggle_outdoor(Household& household, size_t index);
Lines with_pet_help_down(Household& household, size_t index);
Lines with_pet_event_response(Household& household, size_t index, uint8_t command);
// The two answers to the event under way, each naming the pet; empty texts
// for an event that waits for no answer.
std::pair<std::string, std::string> event_responses(const Pet& pet);

// ---- shows, odd jobs, the store trip and trophies (shows)
struct ShowChoice {
    Show show;
    std::string text;
};
std::vector<ShowChoice> show_choices(const Pet& pet);
Lines with_pet_enter_show(Household& household, size_t index, const std::vector<ShowChoice>& shows);
Lines with_pet_show_choice(Household& household, size_t index, Show show);
std::vector<OddJob> odd_jobs_for(Species species);
std::vector<std::string> odd_job_menu(const Pet& pet);
Lines with_pet_odd_job(Household& household, size_t index, const std::vector<OddJob>& jobs);
Lines with_pet_job_choice(Household& household, size_t index, const std::vector<OddJob>& jobs,
                          size_t row);
std::vector<std::string> trophy_case_text(const Pet& pet);
Lines with_pet_store_trip(Household& household, size_t index);
std::vector<std::string> with_pet_store_lines(Household& household, size_t index,
                                              const std::vector<ItemKind>& items);
Lines with_pet_head_home(Household& household, size_t index);
std::vector<ItemKind> store_items_for_household(const Household& household);
Lines buy_store_item(Household& household, size_t index, ItemKind item);
// One row of the past-pets list; the name alone until then.
std::string describe_past_pet(const PastPet& past);

// ---- the house (fixtures)
Lines scoop_litter_box(Household& household);
struct DoorEntry {
    std::string text;
    uint8_t choice = 0;  // 0 bedroom door, 1 pet gate, 2 no gate yet, 3 bathroom door
};
std::vector<DoorEntry> door_and_gate_entries(const Household& household);
std::string describe_doors(const Household& household);
Lines toggle_door_or_gate(Household& household, uint8_t choice);
struct MovableThing {
    bool litter_box = true;
    uint64_t pet_id = 0;  // whose crate or carrier, when not the litter box
    bool operator==(const MovableThing&) const = default;
};
struct ThingEntry {
    std::string text;
    MovableThing thing;
};
std::vector<ThingEntry> describe_where_things_are(const Household& household);
std::string movable_name(const Household& household, const MovableThing& thing);
Lines move_thing_to_room(Household& household, const MovableThing& thing, Room room);

}  // namespace tw::interim
