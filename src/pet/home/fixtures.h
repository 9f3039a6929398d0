#pragma once
// The house's fixtures: the bedroom and bathroom doors and the pet gate, the
// litter box and each pet's crate or carrier and the rooms they stand in,
// scooping the litter box, the pet store's shelves for this household and
// buying from them, and the notice that tells an old household about the
// rooms the house gained.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// One row of the Doors and gates chooser.
enum class DoorChoice : uint8_t {
    bedroom_door = 0,
    pet_gate = 1,
    no_gate = 2,  // the row that says there is no gate yet
    bathroom_door = 3,
};

struct DoorEntry {
    DoorChoice choice = DoorChoice::bedroom_door;
    std::string text;
};

// "The bedroom door is open, the bathroom door is open, and you don't have a
// pet gate. The laundry room is open to the kitchen."
std::string describe_doors(const Household& household);

// The chooser's rows: the bedroom door, the gate (or the row saying there is
// none yet), the bathroom door.
std::vector<DoorEntry> door_and_gate_entries(const Household& household);

// Opens or shuts that door, or puts the gate up or takes it down.
NarrationLine toggle_door_or_gate(Household& household, DoorChoice choice);

// Something that can be moved to another room: the litter box, or the crate
// or carrier of the pet with that id.
struct MovableThing {
    bool litter_box = false;
    uint64_t pet_id = 0;  // whose crate or carrier, when not the litter box
};

struct MovableRow {
    MovableThing thing;
    std::string text;
};

// The Where things go chooser's rows: the litter box (when there is one),
// then every pet's crate or carrier in household order.
std::vector<MovableRow> describe_where_things_are(const Household& household);

// "the litter box" or "Rex's crate"; empty when no pet has that id.
std::string movable_name(const Household& household, const MovableThing& thing);

// Moves the thing to the room, or says why not; none when no pet has the id.
std::optional<NarrationLine> move_thing_to_room(Household& household, const MovableThing& thing,
                                                Room room);

// The names, in household order, of the living pets that are in that room
// and not out of the house (on a walk, away, on an odd job or exploring).
std::vector<std::string> pets_in_bedroom(const std::vector<Pet>& pets);
std::vector<std::string> pets_in_bathroom(const std::vector<Pet>& pets);

// Scoops the litter box (X) and says how much litter is left.
NarrationLine scoop_litter_box(Household& household);

// The catalogue rows the pet store shows a household with dogs, cats or
// both, ascending: the supplies for its species and the house items that
// suit it (the gates always).
std::vector<ItemKind> store_rows_for_species(bool has_dog, bool has_cat);
// The same for the household's pets, dead ones counting too.
std::vector<ItemKind> store_items_for_household(const Household& household);

// Buys one of the item. Supplies are bought through the pet at that index
// (the last pet for an index past the end), which must be at the store;
// house items are paid from the household's money.
Lines buy_store_item(Household& household, size_t pet_index, ItemKind item);

// The pet that gets a bought crate (dogs) or carrier (cats) of that grade:
// of the pets of that species with a lesser one, the one with the lowest
// kind, the first on a tie; none when every one has one that good.
std::optional<size_t> pick_pet_for_crate(const Household& household, Species species,
                                         uint8_t grade);

// The start-up notice about the two rooms the house gained; it begins with
// a blank.
std::string announce_house_upgrade(const Household& household);

// Food is shared, so once food is bought for a species every pet of that
// species may be warned again when it runs low.
void clear_low_food_warnings(Household& household, Species species);

}  // namespace tw
