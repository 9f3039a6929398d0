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

// The game's own command codes: a key or a row of "Things to do" gives one.
enum class Command : uint8_t {
    feed = 0,
    water = 1,
    play = 2,
    walk = 3,
    let_out = 4,
    nap = 5,
    pet = 6,
    belly_rub = 7,
    scratch_ears = 8,
    cuddle = 9,
    clean_up = 10,
    treat = 11,
    train = 12,
    trick = 13,
    store = 14,
    vet = 15,
    money = 16,
    past_pets = 17,
    brush = 18,
    nails = 19,
    bath = 20,
    show = 21,
    odd_jobs = 22,
    trophies = 23,
    answer_first = 24,
    answer_second = 25,
    move = 26,
    scoop = 27,
    doors = 28,
    crate = 29,
    where_things_go = 30,
    indoor_outdoor = 31,
    cat_fun = 32,
    help_down = 33,
    adopt = 34,
    shelter = 35,
    call = 36,
    where = 37,
    status = 38,
    health = 39,
    hide = 40,
    settings = 41,
    check_version = 42,
    exit = 43,
    count,       // not a command: how many there are, so a new code raises it
    none = 255,  // a key or row that gives no command
};
inline constexpr int command_count = static_cast<int>(Command::count);

// A Windows virtual-key code (or an upper-case letter, which has the same
// number) to its command; none for a key that has none.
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

// The prompt of the answers at the top of "Things to do", when the player
// hasn't heard it since they came there: a pet's mischief that began behind
// another's is prompted once the other's is answered, over or gone with its
// pet, and answers pushed down by another pet's are prompted again when they
// are back on top. Called after every tick and every answer.
Lines prompt_answers_at_top(std::vector<Pet>& pets);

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
