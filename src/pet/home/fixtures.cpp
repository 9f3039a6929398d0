/*
 * Runs the house's fixed things: door and gate state and the lines that toggle them, the litter
 * box and its scooping, where the crates and the box stand, and store purchases. buy_store_item
 * splits a purchase by category. Supplies go through the shopping pet with buy_item, while house
 * items are paid from the shared money here and set household fields such as litter_box, post,
 * gate_kind or a pet's crate_kind. Moving the box or a crate stops any pet already walking to it,
 * and food or litter purchases reset the matching warnings.
 */
#include "pet/home/fixtures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/money.h"
#include "base/text.h"
#include "pet/home/with_pet.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"
#include "pet/store_trip.h"

namespace tw {

namespace {

// Pan values passed to say with the door and gate sounds.
constexpr float bedroom_door_pan = -0.9f;
constexpr float bathroom_door_pan = 0.18f;
constexpr float pet_gate_pan = -0.96f;

// Supplies go to the pet who shops; house items to the house.
bool is_house_item(ItemKind item) {
    return store_item(item).category == ItemCategory::house_item;
}

// A bought crate or carrier is, besides the pet file, the only way a pet gets
// its grade, and the core takes that grade as it is.
constexpr bool crates_sold_are_known_grades() {
    // Checked at compile time: any crate or carrier row whose grade reaches crate_kind_count stops
    // the build.
    return std::ranges::all_of(store_items, [](const StoreItem& row) {
        const bool crate =
            row.fixture == FixtureKind::dog_crate || row.fixture == FixtureKind::cat_carrier;
        return !crate || row.grade < crate_kind_count;
    });
}
static_assert(crates_sold_are_known_grades());

bool has_gate(const Household& household) {
    return household.gate_kind != GateKind::none;
}

std::string_view gate_name(GateKind kind) {
    return kind == GateKind::pet_gate ? "pet gate" : "extra-tall pet gate";
}

// "crate" for a dog, "carrier" for a cat.
std::string_view crate_word(const Pet& pet) {
    return pet.species == Species::cat ? "carrier" : "crate";
}

bool out_of_the_house(const Pet& pet) {
    // These four activities take the pet out of the house, whatever its room field says.
    return std::holds_alternative<OnWalk>(pet.activity) ||
           std::holds_alternative<Away>(pet.activity) ||
           std::holds_alternative<OnOddJob>(pet.activity) ||
           std::holds_alternative<Exploring>(pet.activity);
}

std::vector<std::string> pets_in(const std::vector<Pet>& pets, Room room) {
    std::vector<std::string> names;
    for (const Pet& pet : pets) {
        // Dead pets and pets out of the house are left out, so a walking pet whose room is still
        // the bedroom isn't named.
        if (pet.room == room && !pet.death && !out_of_the_house(pet)) names.push_back(pet.name);
    }
    return names;
}

// " Rex is in the bedroom." or " Rex and Lady are in the bedroom."; empty
// when nobody is.
std::string who_is_in(const std::vector<std::string>& names, std::string_view room) {
    if (names.empty()) return {};
    return fill(" {} {} in {}.", {join_and(names), names.size() == 1 ? "is" : "are", room});
}

bool has_species(const Household& household, Species species) {
    return std::any_of(household.pets.begin(), household.pets.end(),
                       [&](const Pet& pet) { return pet.species == species; });
}

Pet* pet_by_id(Household& household, uint64_t id) {
    for (Pet& pet : household.pets) {
        if (pet.id == id) return &pet;
    }
    return nullptr;
}

const Pet* pet_by_id(const Household& household, uint64_t id) {
    // Reuses the non-const search; the result goes back as a const pointer, so nothing is written
    // through it.
    return pet_by_id(const_cast<Household&>(household), id);
}

bool moving_to(const Pet& pet, GoalKind goal) {
    const auto* moving = std::get_if<Moving>(&pet.activity);
    // False for any other activity, and for a move toward a different goal.
    return moving && moving->goal.kind == goal;
}

int64_t price_of(const StoreItem& row) {
    // Prices above the int64_t range are clamped to its maximum, so comparing them with the signed
    // money total can't wrap.
    return static_cast<int64_t>(std::min<uint64_t>(row.price, std::numeric_limits<int64_t>::max()));
}

NarrationLine too_dear(int64_t price, int64_t money) {
    return say(fill("That costs {}, and you have {}. Good care earns more every day.",
                    {money_text(price), money_text(money)}));
}

// Food, treats, toys, cans and litter: bought through the pet, at the store.
Lines buy_supplies(Household& household, size_t pet_index, ItemKind item) {
    if (household.pets.empty()) return {};
    // An index past the end picks the last pet. An empty household, or a shopper not at the store,
    // buys nothing.
    const size_t i = std::min(pet_index, household.pets.size() - 1);
    if (!at_pet_store(household.pets[i])) return {};
    // Counting bags before and after shows whether the purchase added a bag, so a refused purchase
    // leaves the food warnings alone.
    const size_t bags_before = household.supplies.food.size();
    Lines lines = with_pet(household, i, [item](Pet& pet) { return buy_item(pet, item); });
    const StoreItem& row = store_item(item);
    // The food is shared: every pet it is for may be warned again when it
    // runs low.
    if (row.category == ItemCategory::food && household.supplies.food.size() > bags_before) {
        clear_low_food_warnings(household, row.species);
    }
    if (row.category == ItemCategory::litter) {
        // The litter warning is reset for any litter purchase, and a household without a box is
        // reminded to get one.
        household.litter_warned = 0;
        if (!household.litter_box) {
            lines.push_back(say("You don't have a litter box yet: the pet store has one."));
        }
    }
    return lines;
}

Lines buy_house_item(Household& household, ItemKind item) {
    const StoreItem& row = store_item(item);
    const int64_t price = price_of(row);
    Supplies& supplies = household.supplies;
    // Price is checked first, so a household short of money hears the price even for something it
    // already owns.
    if (supplies.money < price) return {too_dear(price, supplies.money)};

    std::string text;
    switch (row.fixture) {
        case FixtureKind::litter_box:
            if (household.litter_box) return {say("You already have a litter box.")};
            household.litter_box = 1;
            text = fill(
                "a litter box. It goes in {} (Where things go, in the Things to do list, "
                "moves it)",
                {room_name(household.box_room)});
            break;
        case FixtureKind::scratching_post:
            if (household.post) return {say("You already have a scratching post.")};
            household.post = 1;
            text = "a scratching post. It goes in the living room, by the bedroom doorway";
            break;
        case FixtureKind::pet_gate:
            // A gate is bought only when its grade is above the current gate_kind. The grade is
            // then stored as the GateKind itself, so grades and GateKind values must agree.
            if (row.grade <= static_cast<uint8_t>(household.gate_kind)) {
                return {say("You already have a pet gate that good.")};
            }
            household.gate_kind = static_cast<GateKind>(row.grade);
            text = fill(
                "the {}. Put it up or take it down with Doors and gates, in the Things to "
                "do list",
                {row.short_name});
            break;
        case FixtureKind::dog_crate:
        case FixtureKind::cat_carrier: {
            const bool crate = row.fixture == FixtureKind::dog_crate;
            // The crate goes to the pet of that species with the lowest crate grade below this
            // one. When no pet qualifies, nothing is charged.
            const std::optional<size_t> chosen =
                pick_pet_for_crate(household, crate ? Species::dog : Species::cat, row.grade);
            if (!chosen) {
                return {say(
                    fill("All your {} that good or better.",
                         {crate ? "dogs already have a crate" : "cats already have a carrier"}))};
            }
            Pet& pet = household.pets[*chosen];
            pet.crate_kind = row.grade;
            text = fill("the {} for {}", {row.short_name, pet.name});
            break;
        }
        default:
            // Any other fixture gives no line and takes no money.
            return {};
    }
    // Money is taken only here, after every refusal above has returned.
    supplies.money -= price;
    return {say(fill("You buy {}, for {}. You have {} left.",
                     {text, money_text(price), money_text(supplies.money)}),
                SoundId::tags_jingle)};
}

}  // namespace

std::string describe_doors(const Household& household) {
    // The laundry room sentence is fixed text, whatever the doors' state.
    return fill("{}, {}, and {}. The laundry room is open to the kitchen.",
                {household.door_open ? "The bedroom door is open" : "The bedroom door is closed",
                 household.bath_door ? "the bathroom door is open" : "the bathroom door is closed",
                 has_gate(household) ? fill("the {} is {}", {gate_name(household.gate_kind),
                                                             household.gate_up ? "up" : "down"})
                                     : std::string("you don't have a pet gate")});
}

std::vector<DoorEntry> door_and_gate_entries(const Household& household) {
    // Always three rows: the bedroom door, then the gate (or a no-gate row), then the bathroom
    // door.
    std::vector<DoorEntry> rows;
    rows.push_back({DoorChoice::bedroom_door,
                    household.door_open ? "Close the bedroom door" : "Open the bedroom door"});
    if (has_gate(household)) {
        rows.push_back(
            {DoorChoice::pet_gate,
             fill(household.gate_up ? "Take down the {} between the living room and the kitchen"
                                    : "Put up the {} between the living room and the kitchen",
                  {gate_name(household.gate_kind)})});
    } else {
        rows.push_back(
            {DoorChoice::no_gate, "Pet gate: you don't have one yet (the pet store has them)"});
    }
    rows.push_back({DoorChoice::bathroom_door,
                    household.bath_door ? "Close the bathroom door" : "Open the bathroom door"});
    return rows;
}

NarrationLine toggle_door_or_gate(Household& household, DoorChoice choice) {
    switch (choice) {
        case DoorChoice::bedroom_door: {
            // The old state is kept so the line tells what was just done, followed by who is in
            // that room.
            const bool was_open = household.door_open;
            household.door_open = was_open ? 0 : 1;
            return say(fill(was_open ? "You close the bedroom door.{}"
                                     : "You open the bedroom "
                                       "door.{}",
                            {who_is_in(pets_in_bedroom(household.pets), "the bedroom")}),
                       SoundId::door, bedroom_door_pan);
        }
        case DoorChoice::bathroom_door: {
            const bool was_open = household.bath_door;
            household.bath_door = was_open ? 0 : 1;
            return say(
                fill(was_open ? "You close the bathroom door.{}" : "You open the bathroom door.{}",
                     {who_is_in(pets_in_bathroom(household.pets), "the bathroom")}),
                SoundId::door, bathroom_door_pan);
        }
        case DoorChoice::pet_gate:
            // A pet_gate choice without a gate, the no_gate row and any other choice all reach the
            // no-gate line below.
            if (has_gate(household)) {
                household.gate_up = household.gate_up ? 0 : 1;
                std::string text;
                // The text follows the new state and, when the gate is up, the gate kind.
                if (!household.gate_up) {
                    text =
                        "You take down the pet gate. The way between the living room and the "
                        "kitchen is open.";
                } else if (household.gate_kind == GateKind::pet_gate) {
                    text =
                        "You put up the pet gate between the living room and the kitchen. "
                        "Dogs can't get past it, but a cat can hop over.";
                } else {
                    text =
                        "You put up the extra-tall pet gate between the living room and the "
                        "kitchen. Dogs and cats can't get past it.";
                }
                return say(std::move(text), SoundId::crate, pet_gate_pan);
            }
            break;
        default:
            break;
    }
    return say("You don't have a pet gate yet. The pet store has them (U).");
}

std::vector<MovableRow> describe_where_things_are(const Household& household) {
    std::vector<MovableRow> rows;
    // The litter box row comes first when the box is owned, then one crate row per pet in
    // household order. Only dogs get a note about the crate door.
    if (household.litter_box) {
        rows.push_back({MovableThing{true, 0},
                        fill("The litter box: in {}", {room_name(household.box_room)})});
    }
    for (const Pet& pet : household.pets) {
        std::string_view door;
        if (pet.species == Species::dog)
            door = pet.crate_door_open ? ", door left open" : ", door shut";
        // Each row carries what it stands for: MovableThing{true, 0} is the box and {false, id} is
        // a pet's crate, found again later by id.
        rows.push_back({MovableThing{false, pet.id},
                        fill("{}'s {}: in {}{}",
                             {pet.name, crate_name(pet), room_name(pet.crate_room), door})});
    }
    return rows;
}

std::string movable_name(const Household& household, const MovableThing& thing) {
    if (thing.litter_box) return "the litter box";
    const Pet* pet = pet_by_id(household, thing.pet_id);
    // A pet id no longer in the household gives an empty name.
    if (!pet) return {};
    return fill("{}'s {}", {pet->name, crate_word(*pet)});
}

std::optional<NarrationLine> move_thing_to_room(Household& household, const MovableThing& thing,
                                                Room room) {
    // The back yard is refused for the box and for every crate alike.
    if (room == Room::back_yard) return say("That goes inside the house.");
    if (thing.litter_box) {
        if (!household.litter_box) {
            return say("You don't have a litter box. The pet store has one (U).");
        }
        if (household.box_room == room) {
            return say(fill("The litter box is already in {}.", {room_name(room)}));
        }
        household.box_room = room;
        for (Pet& pet : household.pets) {
            // Pets already walking to the box are set standing idle, since their trip was aimed at
            // the old room.
            if (moving_to(pet, GoalKind::litter_box)) pet.activity = Idle{PetPose::standing};
        }
        return say(
            fill("You move the litter box to {}.{}",
                 {room_name(room),
                  has_species(household, Species::cat) ? " Your cats will find it there." : ""}),
            SoundId::litter, litter_box_pan(room));
    }

    Pet* pet = pet_by_id(household, thing.pet_id);
    // A pet id that is no longer found gives no line at all.
    if (!pet) return std::nullopt;
    if (pet->crate_room == room) {
        return say(
            fill("{}'s {} is already in {}.", {pet->name, crate_word(*pet), room_name(room)}));
    }
    if (std::holds_alternative<InCrate>(pet->activity)) {
        return say(
            fill("{} is in {} {} right now. Let {} out first (Crate or carrier, in the "
                 "Things to do list).",
                 {pet->name, her_his(pet->sex), crate_word(*pet), her_him(pet->sex)}));
    }
    for (const Pet& other : household.pets) {
        // Only a crate of the other species blocks a room; two dogs' crates may share one.
        if (other.species != pet->species && other.crate_room == room) {
            return say(fill(
                "You can't put {}'s {} in {}: {}'s {} is there. Dog crates and cat "
                "carriers go in different rooms, so your dogs and cats each have a "
                "quiet spot away from each other. Pick another room, or move {3}'s {} "
                "first.",
                {pet->name, crate_word(*pet), room_name(room), other.name, crate_word(other)}));
        }
    }
    pet->crate_room = room;
    // A pet on its way to its crate stops, as pets heading to a moved litter box do.
    if (moving_to(*pet, GoalKind::crate)) pet->activity = Idle{PetPose::standing};
    return say(fill("You move {}'s {} to {}.", {pet->name, crate_word(*pet), room_name(room)}),
               SoundId::crate, crate_pan(room));
}

std::vector<std::string> pets_in_bedroom(const std::vector<Pet>& pets) {
    return pets_in(pets, Room::bedroom);
}

std::vector<std::string> pets_in_bathroom(const std::vector<Pet>& pets) {
    return pets_in(pets, Room::bathroom);
}

NarrationLine scoop_litter_box(Household& household) {
    if (!household.litter_box)
        return say("You don't have a litter box. The pet store has one (U).");
    // Dirt under 1 counts as already clean. Either way, the dirt and the box warning are reset.
    const double dirt = household.box_dirt;
    household.box_dirt = 0;
    household.box_warned = 0;
    std::string text = dirt < 1 ? "You check the litter box. It's already clean."
                                : "You scoop the litter box. Nice and clean again.";
    // Less than one use of litter counts as out. Otherwise the count is floored, so 3.7 reads
    // "About 3 uses".
    if (!(household.supplies.litter >= 1)) {
        text += " But it's out of litter: buy a bag at the pet store (U).";
    } else {
        const int64_t uses = round_dollars(std::floor(household.supplies.litter));
        text += fill(" About {} {} of litter left.", {int_text(uses), uses == 1 ? "use" : "uses"});
    }
    return say(std::move(text), SoundId::litter, litter_box_pan(household.box_room));
}

std::vector<ItemKind> store_rows_for_species(bool has_dog, bool has_cat) {
    std::vector<ItemKind> rows;
    for (const StoreItem& row : store_items) {
        bool shown = false;
        // Supplies show when the household has their species. Among house items, the gate always
        // shows, the dog crate needs a dog, and every other fixture needs a cat.
        if (row.category != ItemCategory::house_item) {
            shown = row.species == Species::dog ? has_dog : has_cat;
        } else {
            switch (row.fixture) {
                case FixtureKind::pet_gate:
                    shown = true;
                    break;
                case FixtureKind::dog_crate:
                    shown = has_dog;
                    break;
                default:
                    shown = has_cat;
                    break;
            }
        }
        // Rows keep the order of store_items.
        if (shown) rows.push_back(row.code);
    }
    return rows;
}

std::vector<ItemKind> store_items_for_household(const Household& household) {
    return store_rows_for_species(has_species(household, Species::dog),
                                  has_species(household, Species::cat));
}

Lines buy_store_item(Household& household, size_t pet_index, ItemKind item) {
    // House items bypass the pet, so pet_index only matters for supplies.
    if (!is_house_item(item)) return buy_supplies(household, pet_index, item);
    return buy_house_item(household, item);
}

std::optional<size_t> pick_pet_for_crate(const Household& household, Species species,
                                         uint8_t grade) {
    std::optional<size_t> chosen;
    for (size_t i = 0; i < household.pets.size(); ++i) {
        const Pet& pet = household.pets[i];
        // Pets of another species, and pets already at this grade or better, are skipped.
        if (pet.species != species || pet.crate_kind >= grade) continue;
        // The strict less-than keeps the first of equal grades. With crate grades 1, 0, 0 and a
        // grade-2 crate, index 1 is picked.
        if (!chosen || pet.crate_kind < household.pets[*chosen].crate_kind) chosen = i;
    }
    return chosen;
}

std::string announce_house_upgrade(const Household& household) {
    const bool dogs = has_species(household, Species::dog);
    const bool cats = has_species(household, Species::cat);
    // The text starts with a space so it can follow another sentence. It only describes the layout
    // and moves nothing itself.
    std::string text =
        " Something new: the house has two new rooms, a laundry room off the kitchen and a "
        "bathroom off the living room.";
    if (household.litter_box) text += " The litter box has moved to the laundry room.";
    if (dogs && cats) {
        text += " Dog crates are in the living room, and cat carriers in the bedroom.";
    } else if (cats) {
        text += " Cat carriers are in the bedroom.";
    } else if (dogs) {
        text += " Crates are in the living room.";
    }
    text += " Where things go, in the Things to do list, moves them to any room.";
    if (dogs) {
        text +=
            " Crate doors are left open, so a dog can go in and out of its crate by itself; "
            "Crate or carrier, in the list, can shut it.";
    }
    return text;
}

void clear_low_food_warnings(Household& household, Species species) {
    for (Pet& pet : household.pets) {
        if (pet.species == species) pet.low_food_warned = 0;
    }
}

}  // namespace tw
