#pragma once
// Everything the player can do is one command code, whether it comes from a
// key on the main window or from a row of "Things to do": which codes exist,
// how each row reads for the household now, which pets can take part, which
// key gives which code, and how "Things to do" is rebuilt without making a
// screen reader read the whole list again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw {

using Command = uint8_t;
inline constexpr Command no_command = 255;
inline constexpr int command_count = 44;

namespace cmd {
inline constexpr Command feed = 0;
inline constexpr Command water = 1;
inline constexpr Command play = 2;
inline constexpr Command walk = 3;
inline constexpr Command let_out = 4;
inline constexpr Command nap = 5;
inline constexpr Command pet = 6;
inline constexpr Command belly_rub = 7;
inline constexpr Command scratch_ears = 8;
inline constexpr Command cuddle = 9;
inline constexpr Command clean_up = 10;
inline constexpr Command treat = 11;
inline constexpr Command train = 12;
inline constexpr Command trick = 13;
inline constexpr Command store = 14;
inline constexpr Command vet = 15;
inline constexpr Command money = 16;
inline constexpr Command past_pets = 17;
inline constexpr Command brush = 18;
inline constexpr Command nails = 19;
inline constexpr Command bath = 20;
inline constexpr Command show = 21;
inline constexpr Command odd_jobs = 22;
inline constexpr Command trophies = 23;
inline constexpr Command answer_first = 24;
inline constexpr Command answer_second = 25;
inline constexpr Command move = 26;
inline constexpr Command scoop = 27;
inline constexpr Command doors = 28;
inline constexpr Command crate = 29;
inline constexpr Command where_things_go = 30;
inline constexpr Command indoor_outdoor = 31;
inline constexpr Command cat_fun = 32;
inline constexpr Command help_down = 33;
inline constexpr Command adopt = 34;
inline constexpr Command shelter = 35;
inline constexpr Command call = 36;
inline constexpr Command where = 37;
inline constexpr Command status = 38;
inline constexpr Command health = 39;
inline constexpr Command hide = 40;
inline constexpr Command settings = 41;
inline constexpr Command check_version = 42;
inline constexpr Command exit = 43;
}  // namespace cmd

// A Windows virtual-key code (or an upper-case letter, which has the same
// number) to its command; 255 for a key that has none.
Command key_to_command(uint32_t key);

// The "Things to do" row of a code for the household's pets (never empty).
// With one pet, the rows that can name it do; the vet's, the event answers'
// and "Help down" name their pet however many there are.
std::string command_label(Command code, const std::vector<Pet>& pets);

// Whether the pet can take part in the per-pet command at all; what it is
// doing now doesn't count (its own action refuses a busy pet).
bool pet_can_do(Command code, const Pet& pet);

// Household and program commands never pick a pet; every other code up to
// 39 is a per-pet command.
bool is_household_command(Command code);

// Whether the pet chooser ends with "All of them" for the code.
bool offers_all_of_them(Command code);

// What is said when no pet can take part in a per-pet command.
std::string_view no_pet_refusal(Command code);

// The first pet (household order) that is dying, whose event waits for an
// answer (events 8 to 12), or that is stuck up high.
std::optional<size_t> first_dying_pet(const std::vector<Pet>& pets);
std::optional<size_t> first_answerable_pet(const std::vector<Pet>& pets);
std::optional<size_t> first_stuck_pet(const std::vector<Pet>& pets);

// The pet limit of the `pet_cap` setting; a setting above 5 counts as 5.
size_t max_pets_by_setting(uint64_t pet_cap);

// The codes "Things to do" lists for the household now, in row order.
// `show_past_pets`: the setting is on and someone is remembered.
std::vector<Command> things_to_do_codes(const Household& household, bool show_past_pets);

struct ThingsToDo {
    std::vector<Command> codes;
    std::vector<std::string> texts;  // one per code
};
ThingsToDo things_to_do(const Household& household, bool show_past_pets);

// Rebuilding the list: nothing changes unless some text did; otherwise the
// highlight stays on the same command where it is still listed, else goes
// to the first row.
struct ThingsRefresh {
    bool replace = false;
    size_t highlight = 0;
};
ThingsRefresh plan_things_refresh(const std::vector<std::string>& shown,
                                  std::optional<size_t> highlighted,
                                  const std::vector<Command>& shown_codes, const ThingsToDo& next);

}  // namespace tw
