#pragma once
// The one chooser window serves every second choice of the game: which pet,
// toy, treat, trick, show, job, room, door, shelter animal, what to buy, and
// the read-only lists of past pets and trophies. A `PendingChoice` says what
// its rows mean while it is open.
//
// Pets are held by id, never by their place in the household: a pet may die
// or leave while the chooser is open, and the player's choice must then
// come to nothing rather than land on whichever pet took its place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/fixtures.h"
#include "pet/home/household.h"
#include "pet/pet.h"
#include "pet/types.h"
#include "pet/vet.h"
#include "shell/commands.h"

namespace tw {

enum class ChoiceKind : uint8_t {
    pet_for_command,
    treat_to_give,
    toy_to_play,
    trick_to_practise,
    trick_to_show,
    store_item,
    vet_service,
    past_pets_list,
    show_to_enter,
    odd_job_to_take,
    trophy_list,
    room_for_pet,
    door_or_gate,
    shelter_animal,
    cat_fun,
    thing_to_move,
    room_for_thing,
    crate_action,
    count,  // not a choice: how many there are, so a new choice raises it
};
inline constexpr int choice_kind_count = static_cast<int>(ChoiceKind::count);

// What the open chooser's rows stand for. Only the lists of the kind are
// filled, one entry per row.
struct PendingChoice {
    ChoiceKind kind = ChoiceKind::past_pets_list;
    uint64_t pet_id = 0;           // the pet the choice is for, for the kinds that have one
    Command command = Command::none;  // pet_for_command
    std::vector<std::optional<uint64_t>> pets;   // pet_for_command: a pet, or none for all
    std::vector<ItemKind> items;                 // treat_to_give, store_item
    std::vector<size_t> toys;                    // toy_to_play: positions in the toys list
    std::vector<Trick> tricks;                   // trick_to_practise, trick_to_show
    std::vector<VetVisitKind> vet_kinds;         // vet_service
    std::vector<Show> shows;                     // show_to_enter
    std::vector<OddJob> jobs;                    // odd_job_to_take
    std::vector<Room> rooms;                     // room_for_pet, room_for_thing
    std::vector<DoorChoice> doors;               // door_or_gate
    std::vector<std::optional<size_t>> cat_fun;  // a toy position, or none for the box
    std::vector<MovableThing> things;            // thing_to_move
    MovableThing thing;                          // room_for_thing
    // The money the prompt says the household has (store, vet and shows), so
    // the prompt can be put right when that changes while the chooser is open.
    std::optional<int64_t> money_stated;
};

// Everything `open_chooser` shows.
struct ChooserRequest {
    std::string title;
    std::string prompt;  // as given; `chooser_prompt_text` adds the access key
    std::vector<std::string> rows;
    std::string ok;
    std::string cancel;
    PendingChoice pending;
};

// The label always gives the list an access key: "&" goes in front of a
// prompt that has none.
std::string chooser_prompt_text(std::string_view prompt);

// The prompt of the store, vet or show chooser, which says how much money
// the household has; records that amount in `choice`. Other kinds have
// none.
std::string money_prompt(PendingChoice& choice, std::string_view pet_name, int64_t money);

// The open chooser's label text again, once the household's money is no
// longer what its prompt says; none while the prompt holds.
std::optional<std::string> restated_prompt(PendingChoice& choice, const Household& household);

// The rooms a pet can be moved to from `current`: bedroom, bathroom, living
// room, kitchen, laundry room, without the current one (the back yard is
// never offered).
std::vector<Room> rooms_to_move_to(Room current);

// The tricks' names as the pet's species calls them, capitalised.
std::vector<std::string> trick_name_list(const std::vector<Trick>& tricks, const Pet& pet);

// The crate chooser's two rows: in or out, and the crate door.
std::vector<std::string> crate_door_choices(const Pet& pet);

}  // namespace tw
