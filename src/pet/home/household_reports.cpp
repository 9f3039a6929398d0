/*
 * Builds the player-facing household texts from a Household. The money and supplies report joins
 * sentence pieces in a fixed order: money, debt, one food line per species, litter, cans, treats,
 * toys, the items at home, then pay. Each piece starts with a space so it can be appended
 * directly. Only that report takes the household by non-const reference, because it lends supplies
 * to a pet while building food lines. The relationship, whereabouts and tray texts only read the
 * pets and relationships, and the tray tip wraps the tray status text and trims it by UTF-16
 * length.
 */
#include "pet/home/household_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/money.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/home/household_tick.h"
#include "pet/rooms.h"
#include "pet/status.h"
#include "pet/store.h"
#include "pet/supply_lines.h"
#include "pet/whereabouts.h"

namespace tw {

namespace {

// A count rounded up or down to a whole number; saturates, and
// not-a-number is 0.
int64_t whole(double rounded) {
    // A not-a-number would make the cast undefined, so it is mapped to 0 before the range checks.
    if (std::isnan(rounded)) return 0;
    // INT64_MAX written as a double rounds up to 2^63, which int64_t cannot hold, so that value
    // must take the clamp too.
    if (rounded >= 9223372036854775807.0) return INT64_MAX;
    if (rounded <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(rounded);
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 uses".
std::string count_words(int64_t count, std::string_view one, std::string_view many) {
    return fill("{} {}", {int_text(count), count == 1 ? one : many});
}

// Linear search that returns the first pet with a matching id, or null when no pet carries it, so
// callers can skip relationships that name no current pet.
const Pet* pet_with_id(const Household& household, uint64_t id) {
    for (const Pet& pet : household.pets) {
        if (pet.id == id) return &pet;
    }
    return nullptr;
}

// Bands are checked from the top, so a score lands in the first band it reaches: 80 gives "are
// good friends", 49.9 gives "are still getting used to each other", and anything under 30 gives
// the last band.
std::string_view relationship_band(double score) {
    if (score >= 75) return "are good friends";
    if (score >= 50) return "get along";
    if (score >= 30) return "are still getting used to each other";
    return "don't get along yet";
}

// Lists the litter box with its room, the post, at most one kind of gate, then every pet's crate
// in household order. Only dogs get a door state. The pieces are joined with "and" into one
// sentence.
std::string at_home_piece(const Household& household) {
    std::vector<std::string> things;
    if (household.litter_box) {
        things.push_back(fill("a litter box (in {})", {room_name(household.box_room)}));
    }
    if (household.post) things.emplace_back("a scratching post");
    if (household.gate_kind == GateKind::pet_gate) things.emplace_back("a pet gate");
    if (household.gate_kind == GateKind::tall_gate) things.emplace_back("an extra-tall pet gate");
    for (const Pet& pet : household.pets) {
        std::string door;
        if (pet.species == Species::dog) {
            door = pet.crate_door_open ? ", door left open" : ", door shut";
        }
        things.push_back(fill("{}'s {} (in {}{})",
                              {pet.name, crate_name(pet), room_name(pet.crate_room), door}));
    }
    return fill(" At home: {}.", {join_and(things)});
}

std::string pay_piece(const Household& household) {
    double speed = 1;
    // The first pet's speed factor stands for the whole household. It is floored at 0.1 so the
    // division below never divides by zero or a negative.
    if (!household.pets.empty()) speed = std::max(household.pets.front().speed_factor, 0.1);
    // payday_in counts game seconds, so dividing by the speed gives real seconds: 7200 game
    // seconds at speed 4 is 1800 real seconds.
    const double real_seconds = household.payday_in / speed;
    std::string wait;
    // Under an hour the wait is told in minutes rounded up, at least 1, so 1800 seconds reads "30
    // minutes". From an hour up it is hours rounded up, so 3601 seconds reads "2 hours".
    if (real_seconds < 3600) {
        wait = count_words(std::max<int64_t>(whole(std::ceil(real_seconds / 60)), 1), "minute",
                           "minutes");
    } else {
        wait = count_words(whole(std::ceil(real_seconds / 3600)), "hour", "hours");
    }
    return fill(
        " Right now the care you're giving earns {} {}. Next payday in about {}, with {} "
        "earned so far.",
        {money_text(daily_pay_rate(household.pets)), speed > 1 ? "a game day" : "a day", wait,
         money_text(whole(std::floor(household.earned)))});
}

}  // namespace

// The plural appends "s" to the short name for every count other than 1, including 0.
std::string item_count_phrase(const TreatStock& treats) {
    const std::string_view name = store_item(treats.item).short_name;
    if (treats.count == 1) return fill("1 {}", {name});
    return fill("{} {}s", {uint_text(treats.count), name});
}

// last is clamped to the toy count, so passing SIZE_MAX lists every toy, and a first at or past
// last gives an empty list.
std::vector<std::string> collect_item_names(const Pet& pet, size_t first, size_t last) {
    std::vector<std::string> names;
    last = std::min(last, pet.supplies.toys.size());
    for (size_t i = first; i < last; ++i)
        names.push_back(to_lower(item_condition(pet, i)));
    return names;
}

std::string money_and_supplies_report(Household& household) {
    std::string text = fill("You have {}.", {money_text(household.supplies.money)});
    // The debt sentence only appears from 1 up, so a debt below one whole unit goes unmentioned.
    if (household.supplies.debt >= 1) {
        text += fill(" You owe the vet {}; it's paid off from your daily pay.",
                     {money_text(household.supplies.debt)});
    }

    // One flag per species slot (1 for cats, 0 for every other species), so only the first pet in
    // each slot yields a food line.
    bool food_told[2] = {false, false};
    for (size_t i = 0; i < household.pets.size(); ++i) {
        const size_t species = household.pets[i].species == Species::cat ? 1 : 0;
        if (food_told[species]) continue;
        food_told[species] = true;
        // The Lending lives to the end of this loop body, so the food line is built while this pet
        // holds the lent supplies.
        Lending lending(household, i);
        text += food_status_line(household.pets[i]);
    }

    const Supplies& supplies = household.supplies;
    const bool has_cat = std::any_of(household.pets.begin(), household.pets.end(),
                                     [](const Pet& pet) { return pet.species == Species::cat; });
    // Litter is reported when a cat lives here or any litter is left, so leftover litter still
    // shows without a cat. The count is floored: 2.7 reads "about 2 uses".
    if (has_cat || supplies.litter > 0) {
        const int64_t uses = whole(std::floor(supplies.litter));
        text += fill(" Cat litter: about {} left.", {count_words(uses, "use", "uses")});
    }
    if (!supplies.cans.empty()) {
        text += fill(" Wet cat food: {}.",
                     {count_words(static_cast<int64_t>(supplies.cans.size()), "can", "cans")});
    }

    std::vector<std::string> treats;
    for (const TreatStock& stock : supplies.treats)
        treats.push_back(item_count_phrase(stock));
    text +=
        treats.empty() ? std::string(" Treats: none.") : fill(" Treats: {}.", {join_and(treats)});

    std::vector<std::string> toys;
    // collect_item_names reads toys from a pet, so a copy of the first pet is given the
    // household's supplies and the real pets stay untouched. With no pets the toy line reads
    // "none" whatever is stocked.
    if (!household.pets.empty()) {
        Pet holder = household.pets.front();
        holder.supplies = supplies;
        toys = collect_item_names(holder, 0, holder.supplies.toys.size());
    }
    text += toys.empty() ? std::string(" Toys: none.") : fill(" Toys: {}.", {join_and(toys)});

    text += at_home_piece(household);
    text += pay_piece(household);
    return text;
}

// A relationship is skipped unless both of its ids match a pet. The joined list is capitalised
// because it opens a sentence.
std::string describe_relationships(const Household& household) {
    std::vector<std::string> pairs;
    for (const Relationship& rel : household.rels) {
        const Pet* a = pet_with_id(household, rel.pet_a);
        const Pet* b = pet_with_id(household, rel.pet_b);
        if (a == nullptr || b == nullptr) continue;
        pairs.push_back(fill("{} and {} {}", {a->name, b->name, relationship_band(rel.score)}));
    }
    if (pairs.empty()) return {};
    return fill(" {}.", {capitalize_first(join_and(pairs))});
}

// Greetings are separated by single spaces, with no leading space, unlike the report pieces.
std::string describe_where_pets_are(const Household& household) {
    std::string text;
    for (const Pet& pet : household.pets) {
        if (!text.empty()) text += " ";
        text += whereabouts(pet);
    }
    return text;
}

std::string tray_status_text(const Household& household) {
    if (household.pets.empty()) return {};
    // A dying pet outranks every need level, and the first dying pet in household order is the one
    // reported.
    for (const Pet& pet : household.pets) {
        if (pet.dying) return tray_status_line(pet);
    }
    const Pet* neediest = nullptr;
    double neediest_level = 0;
    for (const Pet& pet : household.pets) {
        // Each pet's level is its lowest need, capped at 100. Only a strictly lower level replaces
        // the current pick, so ties keep the earlier pet: lowest needs of 20 and 20 choose the
        // first.
        const double level = std::min(*std::min_element(pet.needs.begin(), pet.needs.end()), 100.0);
        if (neediest == nullptr || level < neediest_level) {
            neediest = &pet;
            neediest_level = level;
        }
    }
    return tray_status_line(*neediest);
}

std::string tray_tip(const Household& household) {
    constexpr size_t tip_units = 127;
    const std::u32string text = utf8_decode("Tailwick: " + tray_status_text(household));
    std::u32string kept;
    size_t units = 0;
    for (const char32_t c : text) {
        // Code points above 0xFFFF take a surrogate pair in UTF-16, so they count as two units;
        // all others count as one.
        const size_t size = c > 0xFFFF ? 2 : 1;
        // The text stops at the first character that would overflow, so with 126 units used a
        // two-unit character, which would need 128, ends it.
        if (units + size > tip_units) break;
        units += size;
        kept.push_back(c);
    }
    return utf8_encode(kept);
}

}  // namespace tw
