/*
 * Holds the table of commands, one `CommandRow` per listing in "Things to do", in display order.
 * It also holds the label functions for rows whose wording depends on the pets, and thin wrappers
 * that give pet functions the `PetAction` signature. `first_rows` is computed at compile time and
 * maps each command code to its first row. Static asserts require every code to have a row, any
 * code listed twice to differ only in when it is shown, and no key to be shared by two codes.
 * `command_row` looks a code up through `first_rows`; `command_rows` hands out the whole table.
 */
#include "shell/command_table.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/feeding.h"
#include "pet/home/adoption.h"
#include "pet/moving.h"
#include "pet/pronouns.h"
#include "shell/household_commands.h"
#include "shell/pet_commands.h"
#include "update/update_info.h"

namespace tw {

namespace {

bool has_species(const std::vector<Pet>& pets, Species species) {
    return std::any_of(pets.begin(), pets.end(),
                       [species](const Pet& pet) { return pet.species == species; });
}

// ---------------------------------------------------------------- rows made from the pets

// One text for a single pet, where it names the pet, and another for several.
std::string one_or_several(const std::vector<Pet>& pets, std::string_view one,
                           std::string_view several) {
    // With exactly one pet the text names it; with any other count the text for several is
    // returned as is.
    if (pets.size() == 1) return fill(one, {pets[0].name});
    return std::string(several);
}

std::string let_out_label(const std::vector<Pet>& pets) {
    // With several pets the label covers both directions. A single pet's label depends on its
    // room: "Let Rex back in (O)" in the back yard, otherwise the "outside" wording.
    if (pets.size() > 1) return "Let outside, or back in (O)";
    if (pets[0].room == Room::back_yard) return fill("Let {} back in (O)", {pets[0].name});
    return "Let outside into the back yard (O)";
}

std::string vet_label(const std::vector<Pet>& pets) {
    // `first_dying_pet` gives an index into `pets`, so the urgent label names the first dying pet
    // found.
    if (const auto dying = first_dying_pet(pets)) {
        return fill("Rush {} to the vet! (V)", {pets[*dying].name});
    }
    return "Go to the vet (V)";
}

std::string brush_label(const std::vector<Pet>& pets) {
    return one_or_several(pets, "Brush {}'s coat", "Brush a pet's coat");
}

std::string nails_label(const std::vector<Pet>& pets) {
    return one_or_several(pets, "Trim {}'s nails", "Trim a pet's nails");
}

std::string bath_label(const std::vector<Pet>& pets) {
    return one_or_several(pets, "Give {} a bath", "Give a pet a bath");
}

std::string show_label(const std::vector<Pet>& pets) {
    // Each later assignment overrides the earlier one: with only dogs the text is "a dog show or
    // trick contest", with only cats "a cat show", and with both the full list stays.
    const bool dogs = has_species(pets, Species::dog);
    const bool cats = has_species(pets, Species::cat);
    std::string_view shows = "a dog show, trick contest or cat show";
    if (!cats) shows = "a dog show or trick contest";
    if (!dogs) shows = "a cat show";
    return fill("Enter {} (E)", {shows});
}

std::string answer_label(const std::vector<Pet>& pets, bool first) {
    // No answerable pet gives an empty label. Both answer rows read the same pet, the first
    // answerable one, so together they offer the two answers to one event.
    const std::optional<size_t> who = first_answerable_pet(pets);
    if (!who) return {};
    const EventAnswers labels = event_responses(pets[*who], pets[*who].event.kind);
    return first ? labels.first : labels.second;
}

std::string answer_first_label(const std::vector<Pet>& pets) {
    return answer_label(pets, true);
}

std::string answer_second_label(const std::vector<Pet>& pets) {
    return answer_label(pets, false);
}

std::string crate_label(const std::vector<Pet>& pets) {
    // A single cat gets the carrier wording with no crate door, since only the dog's wording
    // mentions it. Among several pets, crate doors are mentioned only when a dog is present.
    if (pets.size() == 1) {
        const Pet& pet = pets[0];
        if (pet.species == Species::cat) {
            return fill("{}: put {} in, or let {} out", {"Carrier", pet.name, her_him(pet.sex)});
        }
        return fill("Crate: put {} in or let {} out, and the crate door",
                    {pet.name, her_him(pet.sex)});
    }
    if (has_species(pets, Species::dog)) {
        return "Crate or carrier: put a pet in or let it out, and crate doors";
    }
    return "Crate or carrier: put a pet in, or let it out";
}

std::string help_down_label(const std::vector<Pet>& pets) {
    // Names the first stuck pet when there is one, otherwise the generic "Help down".
    if (const auto stuck = first_stuck_pet(pets)) return fill("Help {} down", {pets[*stuck].name});
    return "Help down";
}

// The parameter goes unused; it is there only so the function fits the `CommandLabel` signature.
// The fee shown is the constant `adoption_fee`.
std::string adopt_label(const std::vector<Pet>&) {
    return fill("Adopt a pet (fee {})", {money_text(adoption_fee)});
}

std::string shelter_label(const std::vector<Pet>&) {
    return fill("Visit the animal shelter (fee {})", {money_text(shelter_fee)});
}

std::string call_label(const std::vector<Pet>& pets) {
    return one_or_several(pets, "Call {} (C)", "Call a pet (C)");
}

std::string where_label(const std::vector<Pet>& pets) {
    return one_or_several(pets, "Where is {}? (L)", "Where are your pets? (L)");
}

std::string check_version_label(const std::vector<Pet>&) {
    // `running_version` is shown in the label, so the player sees what they have before checking.
    return fill("Check for a new version (you have {})", {version_label(running_version)});
}

// ---------------------------------------------------------------- the pets' own actions

Lines feed(Pet& pet) {
    // Each wrapper has the `PetAction` signature, so the table can point at it directly. Those
    // over `comfort_pet` and `groom` also fix the kind argument that the shared function would
    // otherwise need.
    return feed_pet(pet);
}
Lines water(Pet& pet) {
    return give_water(pet);
}
Lines let_out(Pet& pet) {
    return let_in(pet);
}
Lines nap(Pet& pet) {
    return go_to_sleep(pet);
}
Lines pet_the_pet(Pet& pet) {
    // The four comfort commands share `comfort_pet` and differ only in the `ComfortKind` passed.
    return comfort_pet(pet, ComfortKind::pet);
}
Lines belly_rub(Pet& pet) {
    return comfort_pet(pet, ComfortKind::belly_rub);
}
Lines scratch_ears(Pet& pet) {
    return comfort_pet(pet, ComfortKind::scratch_ears);
}
Lines cuddle(Pet& pet) {
    return comfort_pet(pet, ComfortKind::cuddle);
}
Lines clean_up(Pet& pet) {
    return clean_up_mess(pet);
}
Lines brush(Pet& pet) {
    return groom(pet, GroomKind::brush);
}
Lines nails(Pet& pet) {
    return groom(pet, GroomKind::nails);
}
Lines bath(Pet& pet) {
    return groom(pet, GroomKind::bath);
}
Lines indoor_outdoor(Pet& pet) {
    return toggle_outdoor(pet);
}
Lines call(Pet& pet) {
    return call_pet(pet);
}

// ---------------------------------------------------------------- the table

using C = Command;
using T = Takers;
using S = ShownWhen;
// Named so the "All" column reads as a word. In the table below, every row fills either `text` or
// `label`, and exactly one of action, command and household. Each row with a household function
// has takers `T::household`, and each `T::household` row has one. The vet is listed twice, first
// under `a_pet_is_dying` and again in its usual place under `no_pet_is_dying`, so exactly one of
// the two is shown at a time.
constexpr bool all = true;

// clang-format off
// In the order of "Things to do". The vet stands first while a pet is dying
// and in its usual place otherwise: two rows that differ only in when they
// are shown.
constexpr CommandRow table[] = {
//   code                shown when               key  text                                          label                takers            "All"  action          command             household
    {C::vet,             S::a_pet_is_dying,       'V', {},                                           vet_label,           T::any_pet,       false, nullptr,        command_vet,        nullptr},
    {C::answer_first,    S::an_answer_waits,      0,   {},                                           answer_first_label,  T::household,     false, nullptr,        nullptr,            command_answer_first},
    {C::answer_second,   S::an_answer_waits,      0,   {},                                           answer_second_label, T::household,     false, nullptr,        nullptr,            command_answer_second},
    {C::help_down,       S::a_pet_is_stuck,       0,   {},                                           help_down_label,     T::household,     false, nullptr,        nullptr,            command_help_down},
    {C::feed,            S::always,               'F', "Feed (F)",                                   nullptr,             T::any_pet,       all,   feed,           nullptr,            nullptr},
    {C::water,           S::always,               'W', "Water (W)",                                  nullptr,             T::any_pet,       all,   water,          nullptr,            nullptr},
    {C::play,            S::always,               'P', "Play (P)",                                   nullptr,             T::any_pet,       false, nullptr,        command_play,       nullptr},
    {C::walk,            S::a_dog,                'T', "Take for a walk (T)",                        nullptr,             T::dogs,          false, nullptr,        command_walk,       nullptr},
    {C::let_out,         S::always,               'O', {},                                           let_out_label,       T::any_pet,       all,   let_out,        nullptr,            nullptr},
    {C::nap,             S::always,               'B', "Bedtime or nap (B)",                         nullptr,             T::any_pet,       all,   nap,            nullptr,            nullptr},
    {C::treat,           S::always,               'G', "Give a treat (G)",                           nullptr,             T::any_pet,       false, nullptr,        command_treat,      nullptr},
    {C::pet,             S::always,               ' ', "Pet (Space)",                                nullptr,             T::any_pet,       all,   pet_the_pet,    nullptr,            nullptr},
    {C::belly_rub,       S::always,               0,   "Belly rub",                                  nullptr,             T::any_pet,       all,   belly_rub,      nullptr,            nullptr},
    {C::scratch_ears,    S::always,               0,   "Scratch behind the ears",                    nullptr,             T::any_pet,       all,   scratch_ears,   nullptr,            nullptr},
    {C::cuddle,          S::always,               0,   "Cuddle",                                     nullptr,             T::any_pet,       all,   cuddle,         nullptr,            nullptr},
    {C::brush,           S::always,               0,   {},                                           brush_label,         T::with_coat,     false, brush,          nullptr,            nullptr},
    {C::nails,           S::always,               0,   {},                                           nails_label,         T::any_pet,       false, nails,          nullptr,            nullptr},
    {C::bath,            S::always,               0,   {},                                           bath_label,          T::any_pet,       false, bath,           nullptr,            nullptr},
    {C::clean_up,        S::an_accident,          0,   "Clean up the accident",                      nullptr,             T::with_accident, all,   clean_up,       nullptr,            nullptr},
    {C::move,            S::always,               'A', "Move a pet to another room (A)",             nullptr,             T::any_pet,       false, nullptr,        command_move,       nullptr},
    {C::scoop,           S::a_cat_or_litter_box,  'X', "Scoop the litter box (X)",                   nullptr,             T::household,     false, nullptr,        nullptr,            command_scoop},
    {C::cat_fun,         S::a_cat,                0,   "Cat fun: laser pointer, feather wand, catnip, a box",
                                                                                                     nullptr,             T::cats,          false, nullptr,        command_cat_fun,    nullptr},
    {C::crate,           S::always,               0,   {},                                           crate_label,         T::any_pet,       false, nullptr,        command_crate,      nullptr},
    {C::doors,           S::always,               0,   "Doors and gates",                            nullptr,             T::household,     false, nullptr,        nullptr,            command_doors},
    {C::where_things_go, S::always,               0,   "Where things go: the litter box, crates and carriers",
                                                                                                     nullptr,             T::household,     false, nullptr,        nullptr,            command_where_things_go},
    {C::indoor_outdoor,  S::a_cat,                0,   "Indoor or in-and-out cat",                   nullptr,             T::cats,          false, indoor_outdoor, nullptr,            nullptr},
    {C::train,           S::always,               'R', "Train a trick (R)",                          nullptr,             T::any_pet,       false, nullptr,        command_train,      nullptr},
    {C::trick,           S::always,               'K', "Do a trick to show off (K)",                 nullptr,             T::any_pet,       false, nullptr,        command_trick,      nullptr},
    {C::store,           S::always,               'U', "Go to the pet store (U)",                    nullptr,             T::any_pet,       false, nullptr,        command_store,      nullptr},
    {C::vet,             S::no_pet_is_dying,      'V', {},                                           vet_label,           T::any_pet,       false, nullptr,        command_vet,        nullptr},
    {C::show,            S::always,               'E', {},                                           show_label,          T::any_pet,       false, nullptr,        command_show,       nullptr},
    {C::odd_jobs,        S::always,               'J', "Odd jobs (J)",                               nullptr,             T::any_pet,       false, nullptr,        command_odd_jobs,   nullptr},
    {C::money,           S::always,               'M', "Money and supplies (M)",                     nullptr,             T::household,     false, nullptr,        nullptr,            command_money},
    {C::trophies,        S::always,               0,   "Trophies and ribbons",                       nullptr,             T::any_pet,       false, nullptr,        command_trophies,   nullptr},
    {C::adopt,           S::always,               0,   {},                                           adopt_label,         T::household,     false, nullptr,        nullptr,            command_adopt},
    {C::shelter,         S::always,               0,   {},                                           shelter_label,       T::household,     false, nullptr,        nullptr,            command_shelter},
    {C::call,            S::always,               'C', {},                                           call_label,          T::any_pet,       all,   call,           nullptr,            nullptr},
    {C::where,           S::always,               'L', {},                                           where_label,         T::any_pet,       all,   nullptr,        command_where,      nullptr},
    {C::status,          S::always,               'S', "Status: what does it need? (S)",             nullptr,             T::any_pet,       all,   nullptr,        command_status,     nullptr},
    {C::health,          S::always,               'H', "Health (H)",                                 nullptr,             T::any_pet,       all,   nullptr,        command_health,     nullptr},
    {C::past_pets,       S::past_pets_shown,      0,   "Past pets",                                  nullptr,             T::household,     false, nullptr,        nullptr,            command_past_pets},
    {C::hide,            S::always,               0,   "Hide in the system tray (Escape)",           nullptr,             T::household,     false, nullptr,        nullptr,            command_hide},
    {C::settings,        S::always,               0,   "Settings",                                   nullptr,             T::household,     false, nullptr,        nullptr,            command_settings},
    {C::check_version,   S::always,               0,   {},                                           check_version_label, T::household,     false, nullptr,        nullptr,            command_check_version},
    {C::exit,            S::always,               0,   "Exit (Alt+F4)",                              nullptr,             T::household,     false, nullptr,        nullptr,            command_exit},
};
// clang-format on

// Where each code's first row stands in the table.
constexpr std::array<size_t, command_count> first_rows = [] {
    // Rows start at `std::size(table)`, one past the last row, which marks "no row" so that
    // `every_code_has_a_row` can catch it.
    std::array<size_t, command_count> rows{};
    rows.fill(std::size(table));
    // Walks backwards so that the lowest index for a code is written last and wins. The vet, at
    // row 0 and again near the end, maps to 0. `i-- > 0` starts at the last row and stops after
    // row 0 without wrapping.
    for (size_t i = std::size(table); i-- > 0;)
        rows[static_cast<size_t>(table[i].code)] = i;
    return rows;
}();

constexpr bool every_code_has_a_row() {
    // A code left at the sentinel fails the static_assert below, so a new `Command` without a row
    // does not compile.
    return std::all_of(first_rows.begin(), first_rows.end(),
                       [](size_t row) { return row < std::size(table); });
}
static_assert(every_code_has_a_row(), "every command code has a row");

constexpr bool same_but_when_shown(const CommandRow& a, const CommandRow& b) {
    // Compares every field except `code` and `shown`; the `string_view` comparison compares text,
    // not pointers.
    return a.key == b.key && a.text == b.text && a.label == b.label && a.takers == b.takers &&
           a.all_of_them == b.all_of_them && a.action == b.action && a.command == b.command &&
           a.household == b.household;
}

constexpr bool second_rows_agree() {
    // Each row is checked against its code's first row. A first row matches itself, so only a
    // second listing can fail.
    for (const CommandRow& row : table)
        if (!same_but_when_shown(row, table[first_rows[static_cast<size_t>(row.code)]]))
            return false;
    return true;
}
static_assert(second_rows_agree(), "a command listed twice reads and acts the same in both places");

// A key gives one code: two codes on one key would leave one of them out of
// reach. A code listed twice carries its key in both rows.
constexpr bool keys_unique() {
    // Key 0 means no key and is exempt. The same key on two rows of one code, like the vet's 'V',
    // is allowed.
    for (size_t i = 0; i < std::size(table); ++i)
        for (size_t j = i + 1; j < std::size(table); ++j)
            if (table[i].key != 0 && table[i].key == table[j].key && table[i].code != table[j].code)
                return false;
    return true;
}
static_assert(keys_unique(), "no two commands share a key");

}  // namespace

const CommandRow& command_row(Command code) {
    // There is no bounds check: `code` must be below `command_count`. For a code listed twice this
    // returns the first row, which matches the other in everything but `shown`.
    return table[first_rows[static_cast<size_t>(code)]];
}

std::span<const CommandRow> command_rows() {
    // The span covers the static table and stays valid for the whole program.
    return table;
}

}  // namespace tw
