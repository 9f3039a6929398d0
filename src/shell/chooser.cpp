/*
 * Builds the chooser window's text: the list label with its access key, the money-bearing prompts
 * of the store, vet and show choosers, and the row lists for moving rooms, tricks and the crate.
 * `money_prompt` records in the `PendingChoice` the amount it states, and `restated_prompt`
 * compares the household's current money with that record and rebuilds the label only when they
 * differ. A money prompt therefore has to be built through `money_prompt` for it ever to be
 * restated.
 */
#include "shell/chooser.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/tricks.h"

namespace tw {

std::string chooser_prompt_text(std::string_view prompt) {
    // Any '&' anywhere counts as an access key already, so such a prompt passes unchanged; "Which
    // pet?" becomes "&Which pet?".
    if (prompt.find('&') != std::string_view::npos) return std::string(prompt);
    return fill("&{}", {prompt});
}

namespace {

// When `names_pet` is set, `text` has two placeholders, filled with the pet's name and then the
// money; otherwise it has one, the money.
struct MoneyPromptRow {
    ChoiceKind kind;
    bool names_pet;  // the pet's name comes before the money
    std::string_view text;
};

constexpr auto money_prompts = std::to_array<MoneyPromptRow>({
    {ChoiceKind::store_item, false,
     "The pet store. You have {}. Enter buys; Escape leaves the store."},
    {ChoiceKind::vet_service, true, "The vet. What should the vet do for {}? You have {}."},
    {ChoiceKind::show_to_enter, true, "Which show for {}? You have {}."},
});

// Kinds missing from `money_prompts` get null, which `money_prompt` turns into an empty prompt
// without touching `money_stated`.
const MoneyPromptRow* money_prompt_row(ChoiceKind kind) {
    for (const MoneyPromptRow& row : money_prompts) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

}  // namespace

std::string money_prompt(PendingChoice& choice, std::string_view pet_name, int64_t money) {
    const MoneyPromptRow* row = money_prompt_row(choice.kind);
    if (row == nullptr) return {};
    // Recorded before formatting, so the stored amount is exactly the one the prompt will show,
    // and `restated_prompt` compares against it.
    choice.money_stated = money;
    const std::string amount = money_text(money);
    return row->names_pet ? fill(row->text, {pet_name, amount}) : fill(row->text, {amount});
}

std::optional<std::string> restated_prompt(PendingChoice& choice, const Household& household) {
    const int64_t money = household.supplies.money;
    // A chooser whose prompt never stated money has no `money_stated` and is never restated; equal
    // money means the prompt still holds.
    if (!choice.money_stated || *choice.money_stated == money) return std::nullopt;
    const auto pet = std::find_if(household.pets.begin(), household.pets.end(),
                                  [&choice](const Pet& p) { return p.id == choice.pet_id; });
    // Even the store prompt, which doesn't name the pet, is restated only while the choice's pet
    // is still in the household; otherwise the old label stays.
    if (pet == household.pets.end()) return std::nullopt;
    // `money_prompt` overwrites `money_stated` with the new amount, so later calls return none
    // until the money changes again.
    return chooser_prompt_text(money_prompt(choice, pet->name, money));
}

std::vector<Room> rooms_to_move_to(Room current) {
    std::vector<Room> rooms;
    // A fixed order without the back yard. From the kitchen the list is bedroom, bathroom, living
    // room, laundry room; from the back yard it is all five.
    for (Room room :
         {Room::bedroom, Room::bathroom, Room::living_room, Room::kitchen, Room::laundry_room}) {
        if (room != current) rooms.push_back(room);
    }
    return rooms;
}

std::vector<std::string> trick_name_list(const std::vector<Trick>& tricks, const Pet& pet) {
    std::vector<std::string> names;
    names.reserve(tricks.size());
    // One name per trick, in the same order, so row i of the chooser stands for `tricks[i]` of the
    // pending choice.
    for (Trick trick : tricks)
        names.push_back(capitalize_first(trick_name(pet.species, trick)));
    return names;
}

std::vector<std::string> crate_door_choices(const Pet& pet) {
    // In or out is judged by the pet's activity being `InCrate`, not by its room; the first row
    // offers the opposite of the current state.
    const bool inside = std::holds_alternative<InCrate>(pet.activity);
    std::string first = fill(inside ? "Let {} out of {} crate" : "Put {} in {} crate",
                             {pet.name, her_his(pet.sex)});
    // A nonzero `crate_door_open` counts as open. The row names the door's current state and
    // offers to change it.
    std::string second =
        pet.crate_door_open != 0
            ? fill(
                  "Shut the crate door (the door is open now). Then {} stays in when {}'s "
                  "inside, and asks to come out after a while",
                  {pet.name, she_he(pet.sex)})
            : fill(
                  "Leave the crate door open (the door is shut now). Then {} goes in and out "
                  "by {}self, to nap or settle down",
                  {pet.name, her_him(pet.sex)});
    return {std::move(first), std::move(second)};
}

}  // namespace tw
