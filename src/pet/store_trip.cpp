/*
 * Runs a visit to the pet store. store_trip checks the pet can go, then moves it to the front of
 * the living room and sets it Away at the store; buy_item and head_home act only while
 * at_pet_store sees that state, and head_home ends it by making the pet idle. A purchase checks
 * the money, adds stock to the supplies by category, then takes the price. On arrival the pet may
 * beg for a liked toy it lacks a good one of.
 */
#include "pet/store_trip.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/random.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/activity_start.h"
#include "pet/carrier.h"
#include "pet/illness.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

// Toys below this condition are worn out enough to want a new one.
constexpr double good_toy_condition = 35;
// A toy is begged for only when the pet likes its kind more than this.
constexpr double begging_like = 0.2;

// The toy kind the pet would beg for: one of its species' toys it likes
// and has no good one of, the best liked (the later kind on a tie).
std::optional<ToyKind> wanted_toy(const Pet& pet) {
    const uint8_t cat_toy = pet.species == Species::cat ? 1 : 0;
    std::optional<size_t> chosen;
    for (size_t slot = 0; slot < toy_kind_count; ++slot) {
        if (toy_looks[slot].cat_toy != cat_toy) continue;
        const auto kind = static_cast<ToyKind>(slot);
        const bool has_good =
            std::any_of(pet.supplies.toys.begin(), pet.supplies.toys.end(), [&](const Toy& toy) {
                return toy.kind == kind && toy.condition >= good_toy_condition;
            });
        if (has_good || pet.toy_likes[slot] <= begging_like) continue;
        // The >= lets a later slot take a tie: likes of 0.5 at slots 1 and 4 pick slot 4.
        if (!chosen || pet.toy_likes[slot] >= pet.toy_likes[*chosen]) chosen = slot;
    }
    if (!chosen) return std::nullopt;
    return static_cast<ToyKind>(*chosen);
}

// Caps the price at the largest int64_t so it can be compared with and taken from the money in
// signed arithmetic.
int64_t price_of(const StoreItem& row) {
    return static_cast<int64_t>(std::min<uint64_t>(row.price, std::numeric_limits<int64_t>::max()));
}

}  // namespace

bool at_pet_store(const Pet& pet) {
    const auto* away = std::get_if<Away>(&pet.activity);
    return away && away->place == AwayPlace::store;
}

Lines store_trip(Pet& pet) {
    // Both checks come before waking, so a refused trip leaves the pet asleep; the busy refusal is
    // a single line, while the sickness refusal is already a list of lines.
    if (auto refusal = busy_reason(pet, ActionWord::store)) return {std::move(*refusal)};
    if (auto refusal = too_sick_guard(pet)) return std::move(*refusal);
    Lines lines;
    wake_pet(pet, lines);
    // A cat first goes into its carrier; that line is put in front of the arrival text, and {1}
    // and {3} repeat the name and pronoun.
    const std::string carrier =
        pet.species == Species::cat ? put_in_carrier(pet) + " " : std::string();
    lines.push_back(say(fill("{}You take {} along to the pet store. You have {}. Arrow through "
                             "the shelves: {1} will show you what {3} likes.",
                             {carrier, pet.name, money_text(pet.supplies.money), she_he(pet.sex)}),
                        SoundId::door, front_door_pan));
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Away{0, 0, AwayPlace::store, 0, 0};

    // Half of all trips, and then only when wanted_toy finds a kind, the pet begs.
    if (random_fraction(pet.seed) < 0.5) {
        if (const std::optional<ToyKind> toy = wanted_toy(pet)) {
            const bool dog = pet.species == Species::dog;
            lines.push_back(
                say(fill("{} {} {}s and looks up at you hopefully. {} wants one!",
                         {pet.name, dog ? "trots over to the" : "reaches a paw toward the",
                          toy_look(*toy).name, she_he_cap(pet.sex)}),
                    dog ? SoundId::happy_yip : SoundId::meow, 0.3f));
        }
    }
    return lines;
}

Lines head_home(Pet& pet) {
    // Away from the store this does nothing and says nothing.
    if (!at_pet_store(pet)) return {};
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
    return {say(fill("You head back home with {}.", {pet.name}), SoundId::door, front_door_pan)};
}

Lines buy_item(Pet& pet, ItemKind item) {
    if (!at_pet_store(pet)) return {};
    const StoreItem& row = store_item(item);
    const int64_t price = price_of(row);
    Supplies& supplies = pet.supplies;
    // With too little money nothing in the supplies changes.
    if (supplies.money < price) {
        return {say(fill("That costs {}, and you have {}. Good care earns more every day.",
                         {money_text(price), money_text(supplies.money)}))};
    }
    std::string bought;
    switch (row.category) {
        case ItemCategory::food:
            supplies.food.push_back({item, meals_per_bag});
            pet.low_food_warned = 0;
            bought = fill("a bag of {}", {to_lower(row.name)});
            break;
        case ItemCategory::treat: {
            auto it = std::find_if(supplies.treats.begin(), supplies.treats.end(),
                                   [&](const TreatStock& t) { return t.item == item; });
            if (it == supplies.treats.end()) {
                supplies.treats.push_back({item, treats_per_pack});
            } else {
                // Adding is capped at the largest uint32_t: a count 5 below it gains 5, not 20.
                const uint32_t room = std::numeric_limits<uint32_t>::max() - it->count;
                it->count += std::min(room, treats_per_pack);
            }
            bought = fill("a bag of {} {}s", {uint_text(treats_per_pack), row.short_name});
            break;
        }
        case ItemCategory::toy:
            // A new toy starts at condition 100.
            supplies.toys.push_back({row.toy, 100});
            bought = fill("a {}", {row.short_name});
            break;
        case ItemCategory::litter:
            supplies.litter += litter_uses_per_bag;
            bought = "a big bag of cat litter";
            break;
        case ItemCategory::wet_food:
            supplies.cans.push_back({item, can_keeps_seconds});
            bought = fill("a {}", {row.short_name});
            break;
        case ItemCategory::house_item:
            // Returns before the price is taken, so this choice costs nothing.
            return {say("That's set up at home, from the household.")};
    }
    // The charge comes only after the stock is added, for every category that reaches here.
    supplies.money -= price;
    return {say(fill("You buy {} for {}. You have {} left.",
                     {bought, money_text(price), money_text(supplies.money)}),
                SoundId::tags_jingle)};
}

}  // namespace tw
