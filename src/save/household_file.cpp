/*
 * Writes and reads the household file. Writing puts the header first, then one key line per field
 * through write_key_value_line, then the left-pet lines and a check line. Reading verifies the
 * check line first, then reads each key with a forgiving reader that falls back to a default, so
 * only an empty pet list or a failed check refuses the file. The first pet in file order founds
 * the household, and the others join through add_pet once the saved relationships are in place.
 */
#include "save/household_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/check_line.h"
#include "base/text.h"
#include "save/key_values.h"
#include "save/left_pets.h"
#include "save/list_codecs.h"
#include "save/number_syntax.h"
#include "save/supplies_text.h"

namespace tw {

namespace {

// The pets in the order the file lists their ids; pets it doesn't list
// follow in the loader's order.
void sort_by_file_order(std::vector<Pet>& pets, std::string_view listed) {
    const std::vector<uint64_t> ids = read_unsigned_list(listed);
    // With no ids listed, the loader's order stands.
    if (ids.empty()) return;
    const auto place = [&](const Pet& pet) {
        // A pet the list lacks gets ids.size(), which places it after every listed pet, and equal
        // places keep the loader's order under stable_sort. Example: ids 7,3 and pets 3,9,7 give
        // places 1,2,0, so the result is 7,3,9.
        return static_cast<size_t>(std::find(ids.begin(), ids.end(), pet.id) - ids.begin());
    };
    std::stable_sort(pets.begin(), pets.end(),
                     [&](const Pet& a, const Pet& b) { return place(a) < place(b); });
}

void read_gate(std::string_view text, Household& household) {
    const std::optional<SplitText> halves = split_once_comma_trimmed(value_or_empty(text, "gate"));
    // Without a comma-separated pair, both gate fields keep the values new_household gave them.
    if (!halves) return;
    const std::optional<uint8_t> kind = parse_trimmed_u8(halves->first);
    if (!kind) {
        household.gate_kind = GateKind::none;
        household.gate_up = 0;
        return;
    }
    // Kinds above 2 count as 2, and kind 0 never has its gate up: "5,1" reads as kind 2 up, and
    // "0,1" reads as kind 0 down.
    household.gate_kind = static_cast<GateKind>(std::min<uint8_t>(*kind, 2));
    household.gate_up = *kind != 0 && flag_value(halves->second) ? 1 : 0;
}

void read_box_room(std::string_view text, Household& household) {
    const std::optional<double> number = read_optional_number(text, "box_room");
    if (!number) {
        // A file from before the laundry room and the bathroom: the box
        // moves there, and the player is told once.
        household.box_room = Room::laundry_room;
        household.upgrade_notice = 1;
        return;
    }
    // A number not above 0 gives room 0, and so does NaN, since the comparison fails. Any other
    // number is cut to a whole one and capped at last_room, so 3.7 gives room 3.
    const double room = *number > 0 ? std::min(std::trunc(*number), double{last_room}) : 0.0;
    household.box_room = static_cast<Room>(room);
    // A box read as being in the back yard is placed in the laundry room instead.
    if (household.box_room == Room::back_yard) household.box_room = Room::laundry_room;
}

}  // namespace

std::string write_household_file(const Household& household) {
    std::string text;
    text.reserve(512);
    text += household_file_header;
    text += '\n';
    const auto line = [&](std::string_view key, std::string_view value) {
        write_key_value_line(text, key, value);
    };
    line("pets", format_pet_ids(household.pets));
    write_supply_lines(text, household.supplies, SupplyKey::money, SupplyKey::count);
    line("door_open", flag_text(household.door_open));
    line("gate", uint_text(static_cast<uint8_t>(household.gate_kind)) + "," +
                     std::string(flag_text(household.gate_up)));
    line("bath_door", flag_text(household.bath_door));
    line("box_room", uint_text(static_cast<uint8_t>(household.box_room)));
    line("litter_box", flag_text(household.litter_box));
    line("post", flag_text(household.post));
    line("box_dirt", format_fixed(household.box_dirt, 2));
    line("earned", format_fixed(household.earned, 4));
    line("pay_part", format_fixed(household.pay_part, 4));
    line("payday_in", format_fixed(household.payday_in, 1));
    line("rels", format_relationship_entries(household.rels));
    line(save_number_key, uint_text(household.save_number));
    write_left_pet_lines(text, household.left);
    append_check_line(text);
    return text;
}

ReadResult<Household> parse_household(std::string_view file_text, std::vector<Pet> pets) {
    const auto refuse = [](std::string_view reason) {
        return ReadResult<Household>{std::nullopt, std::string(reason)};
    };
    // This check comes before the text is looked at, because new_household below takes
    // pets.front().
    if (pets.empty()) return refuse("there are no pets");
    ReadResult<std::string> verified = verify_check_line(file_text);
    if (!verified.ok()) return refuse(verified.reason);
    // Every key below is read from the text verify_check_line hands back, not from the raw file.
    const std::string_view text = *verified.value;

    sort_by_file_order(pets, value_or_empty(text, "pets"));
    // The first pet in file order founds the household. Its slot in `pets` is left moved-from,
    // which is why the loop below starts at 1.
    Household household = new_household(std::move(pets.front()));

    household.supplies = read_supplies(text);
    // Both doors default to open when their key is missing or unreadable; litter_box and post
    // default to off.
    household.door_open = read_flag(text, "door_open", true);
    read_gate(text, household);
    household.bath_door = read_flag(text, "bath_door", true);
    read_box_room(text, household);
    household.litter_box = read_flag(text, "litter_box");
    household.post = read_flag(text, "post");
    // Negative dirt reads as 0. payday_in is held to 0..payday_every, and a missing value starts a
    // full period.
    household.box_dirt = std::max(optional_number(text, "box_dirt", 0), 0.0);
    household.earned = optional_number(text, "earned", 0);
    household.pay_part = optional_number(text, "pay_part", 0);
    household.payday_in =
        std::clamp(optional_number(text, "payday_in", payday_every), 0.0, payday_every);
    household.rels = read_relationship_list(value_or_empty(text, "rels"));
    household.save_number = read_save_number(text);
    household.left = read_left_pets(text);

    // With the saved friendships in place, a pet meets only those it has no
    // relationship with yet.
    for (size_t i = 1; i < pets.size(); ++i)
        add_pet(household, std::move(pets[i]));
    return {std::move(household), {}};
}

}  // namespace tw
