/*
 * Turns a command from the game into a ShellStep: lines to deliver, text to speak, or a chooser to
 * open. It also turns the player's answer in that chooser into the next step. run_command finds
 * the pets able to do the command: with none it speaks the refusal, with one it runs at once, and
 * with several it opens a "Which pet?" chooser whose PendingChoice lists pet ids. chooser_ok sends
 * a pet choice back through run_command_for_pet. Other kinds look the pet up again by id, since
 * the household can change while a chooser is open, and are then dispatched through the
 * choice_rows table. scope.shown_pet follows the pet each command acts on.
 */
#include "shell/run_command.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/crate.h"
#include "pet/home/adoption.h"
#include "pet/home/fixtures.h"
#include "pet/home/household_reports.h"
#include "pet/home/pet_actions_reports.h"
#include "pet/home/with_pet.h"
#include "pet/moving.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_start.h"
#include "pet/shows/show_entry.h"
#include "pet/store_sniff.h"
#include "pet/store_trip.h"
#include "pet/treats.h"
#include "pet/vet.h"
#include "shell/command_table.h"
#include "shell/walk_window.h"

namespace tw {

// Delivered lines also ask for a refresh; spoken text (below) carries no lines and no refresh.
ShellStep delivered(Lines lines) {
    ShellStep step;
    step.lines = std::move(lines);
    step.refresh = true;
    return step;
}

ShellStep spoken(std::string text) {
    ShellStep step;
    step.spoken = std::move(text);
    return step;
}

// The chooser opens first; lines that came with it don't cut it off.
ShellStep chooser(ChooserRequest request, Lines lines) {
    ShellStep step;
    step.chooser = std::move(request);
    step.lines = std::move(lines);
    // Not interrupting keeps the delivered lines from cutting off the chooser's own announcement.
    step.interrupt = false;
    return step;
}

ChooserRequest request(std::string title, std::string prompt, std::vector<std::string> rows,
                       std::string ok, std::string cancel, PendingChoice pending) {
    return {std::move(title), std::move(prompt), std::move(rows),
            std::move(ok),    std::move(cancel), std::move(pending)};
}

// Only kind and pet_id are set; the caller fills the lists the chooser's rows come from.
PendingChoice choice_for(ChoiceKind kind, const Pet& pet) {
    PendingChoice choice;
    choice.kind = kind;
    choice.pet_id = pet.id;
    return choice;
}

namespace {

// The listed kinds carry no pet_id, so chooser_ok skips the id lookup for them and passes pet
// index 0. Any kind not listed is looked up by id.
bool has_pet(const ChoiceKind kind) {
    switch (kind) {
        case ChoiceKind::pet_for_command:
        case ChoiceKind::past_pets_list:
        case ChoiceKind::trophy_list:
        case ChoiceKind::door_or_gate:
        case ChoiceKind::shelter_animal:
        case ChoiceKind::thing_to_move:
        case ChoiceKind::room_for_thing:
            return false;
        default:
            return true;
    }
}

template <typename T>
std::optional<T> entry(const std::vector<T>& list, size_t row) {
    if (row < list.size()) return list[row];
    return std::nullopt;
}

// Only where, status and health are reports; any other command gives nullopt and is run as an
// action.
std::optional<PetReport> report_of(Command code) {
    switch (code) {
        case Command::where:
            return PetReport::where;
        case Command::status:
            return PetReport::status;
        case Command::health:
            return PetReport::health;
        default:
            return std::nullopt;
    }
}

// One pet's part in a per-pet command.
ShellStep command_for_one_pet(CommandScope& scope, Command code, size_t i) {
    // A row's action is preferred over its command function; a row with neither gives an empty
    // step.
    const CommandRow& row = command_row(code);
    if (row.action) return delivered(with_pet(*scope.household, i, row.action));
    if (row.command) return row.command(scope, i);
    return {};
}

ShellStep command_for_all(CommandScope& scope, Command code) {
    Household& household = *scope.household;
    std::vector<size_t> able;
    for (size_t i = 0; i < household.pets.size(); ++i) {
        // "All of them" acts only on the pets pet_can_do accepts, the same ones run_command
        // offered.
        if (pet_can_do(code, household.pets[i])) able.push_back(i);
    }
    // Reports are joined into one spoken string with single spaces between them: "Rex is fine."
    // and "Tom is fine." give "Rex is fine. Tom is fine.".
    if (const std::optional<PetReport> report = report_of(code)) {
        std::vector<std::string> texts;
        for (size_t i : able)
            texts.push_back(with_pet_report(household, i, *report));
        if (code == Command::status) {
            // The sentence comes with its own leading blank for being
            // appended; here it is one more item among blanks.
            std::string together = describe_relationships(household);
            // Only one leading blank is trimmed, then the sentence is added only if anything
            // remains.
            if (!together.empty() && together.front() == ' ') together.erase(0, 1);
            if (!together.empty()) texts.push_back(std::move(together));
        }
        std::string text;
        for (const std::string& part : texts) {
            if (!text.empty()) text += ' ';
            text += part;
        }
        return spoken(std::move(text));
    }
    // If the command has no action, nothing is added and the result is an empty delivery that
    // still asks for a refresh.
    const PetAction action = command_row(code).action;
    Lines lines;
    for (size_t i : able) {
        if (!action) continue;
        Lines more = with_pet(household, i, action);
        lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return delivered(std::move(lines));
}

}  // namespace

// Choosers store ids rather than indices, so a lookup here reflects the household as it is now;
// nullopt means the pet is gone.
std::optional<size_t> pet_index_by_id(const Household& household, uint64_t id) {
    for (size_t i = 0; i < household.pets.size(); ++i) {
        if (household.pets[i].id == id) return i;
    }
    return std::nullopt;
}

ShellStep run_command(CommandScope& scope, Command code) {
    if (scope.household == nullptr || scope.household->pets.empty()) return {};
    // A code at or past command_count is rejected before command_row is indexed with it.
    if (static_cast<int>(code) >= command_count) return {};
    // Household commands skip choosing a pet altogether.
    if (is_household_command(code)) return command_row(code).household(scope);
    const std::vector<Pet>& pets = scope.household->pets;

    const std::optional<size_t> dying = first_dying_pet(pets);
    // A dying pet takes the vet command at once, with no chooser and no pet_can_do check;
    // first_dying_pet decides which pet that is.
    if (code == Command::vet && dying) return run_command_for_pet(scope, code, pets[*dying].id);

    std::vector<size_t> able;
    for (size_t i = 0; i < pets.size(); ++i) {
        if (pet_can_do(code, pets[i])) able.push_back(i);
    }
    if (able.empty()) return spoken(std::string(no_pet_refusal(code)));
    // Exactly one able pet skips the chooser.
    if (able.size() == 1) return run_command_for_pet(scope, code, pets[able[0]].id);

    PendingChoice pending;
    pending.kind = ChoiceKind::pet_for_command;
    pending.command = code;
    std::vector<std::string> rows;
    for (size_t i : able) {
        rows.push_back(pets[i].name);
        pending.pets.push_back(pets[i].id);
    }
    // "All of them" is the last row; its nullopt id makes run_command_for_pet hand the command to
    // command_for_all.
    if (offers_all_of_them(code)) {
        rows.push_back("All of them");
        pending.pets.push_back(std::nullopt);
    }
    return chooser(request("Which pet?", fill("Which pet? ({})", {command_label(code, pets)}),
                           std::move(rows), "OK", "Cancel", std::move(pending)));
}

ShellStep run_command_for_pet(CommandScope& scope, Command code, std::optional<uint64_t> pet_id) {
    if (scope.household == nullptr || scope.household->pets.empty()) return {};
    if (!pet_id) return command_for_all(scope, code);
    const std::optional<size_t> i = pet_index_by_id(*scope.household, *pet_id);
    // An id no longer in the household gives an empty step.
    if (!i) return {};
    // The shown pet is set before the command runs, so the picture and later lines follow the pet
    // acting.
    scope.shown_pet = *i;
    return command_for_one_pet(scope, code, *i);
}

namespace {

// What the player picked in a chooser, with the pet it is for (the first
// pet for the kinds that have none).
struct Chosen {
    // Everything a choose function needs, bundled so that one function pointer type fits every row
    // of the table.
    CommandScope& scope;
    Household& household;
    const PendingChoice& choice;
    size_t row;
    // Index of the pet the choice is for, or 0 for kinds that carry no pet.
    size_t pet;
};

ShellStep closed_step() {
    ShellStep closed;
    closed.close_chooser = true;
    return closed;
}

ShellStep then_deliver(Lines lines) {
    ShellStep step = delivered(std::move(lines));
    step.close_chooser = true;
    return step;
}

// The chosen pet does `action`; its lines are delivered and the chooser closes.
template <typename Action>
ShellStep chosen_pet_does(const Chosen& chosen, Action&& action) {
    return then_deliver(with_pet(chosen.household, chosen.pet, std::forward<Action>(action)));
}

// The item may be nullopt for a bad row; it is handed to treat_command as it is.
ShellStep choose_treat_to_give(const Chosen& chosen) {
    return chosen_pet_does(chosen, [item = entry(chosen.choice.items, chosen.row)](Pet& pet) {
        return treat_command(pet, item);
    });
}

ShellStep choose_toy_to_play(const Chosen& chosen) {
    return chosen_pet_does(chosen, [toy = entry(chosen.choice.toys, chosen.row)](Pet& pet) {
        return play_with_pet(pet, toy);
    });
}

ShellStep choose_trick_to_practise(const Chosen& chosen) {
    // A row past the end falls back to sit; the vet and odd-job choosers below fall back to a
    // checkup and to walk_dog in the same way.
    const Trick trick = entry(chosen.choice.tricks, chosen.row).value_or(Trick::sit);
    return chosen_pet_does(chosen, [trick](Pet& pet) { return train_pet(pet, trick); });
}

ShellStep choose_trick_to_show(const Chosen& chosen) {
    const Trick trick = entry(chosen.choice.tricks, chosen.row).value_or(Trick::sit);
    return chosen_pet_does(chosen, [trick](Pet& pet) { return do_trick(pet, trick); });
}

// It sets neither close_chooser nor refresh, unlike the other choosers; a bad row gives an empty
// step.
ShellStep choose_store_item(const Chosen& chosen) {
    ShellStep step;
    if (const auto item = entry(chosen.choice.items, chosen.row)) {
        step.lines = buy_store_item(chosen.household, chosen.pet, *item);
    }
    return step;
}

ShellStep choose_vet_service(const Chosen& chosen) {
    const VetVisitKind kind =
        entry(chosen.choice.vet_kinds, chosen.row).value_or(VetVisitKind::checkup);
    return chosen_pet_does(chosen, [kind](Pet& pet) { return go_to_vet(pet, kind); });
}

ShellStep choose_show_to_enter(const Chosen& chosen) {
    const auto show = entry(chosen.choice.shows, chosen.row);
    // A missing show only closes the chooser; the pet does nothing.
    if (!show) return closed_step();
    return chosen_pet_does(chosen, [&show](Pet& pet) { return enter_show(pet, *show); });
}

ShellStep choose_odd_job_to_take(const Chosen& chosen) {
    const OddJob job = entry(chosen.choice.jobs, chosen.row).value_or(OddJob::walk_dog);
    return chosen_pet_does(chosen, [job](Pet& pet) { return start_odd_job(pet, job); });
}

ShellStep choose_room_for_pet(const Chosen& chosen) {
    const auto room = entry(chosen.choice.rooms, chosen.row);
    if (!room) return closed_step();
    return chosen_pet_does(chosen, [&room](Pet& pet) { return move_to_room(pet, *room); });
}

ShellStep choose_door_or_gate(const Chosen& chosen) {
    Household& household = chosen.household;
    const auto door = entry(chosen.choice.doors, chosen.row);
    // A bad row gives an empty step, leaving the chooser as it was.
    if (!door) return {};
    // Toggles first, then rebuilds the rows and prompt from the changed household and keeps the
    // same row highlighted, so the chooser stays open showing the new state.
    ShellStep step = delivered({toggle_door_or_gate(household, *door)});
    ChooserRefill refill;
    for (const DoorEntry& door_row : door_and_gate_entries(household)) {
        refill.rows.push_back(door_row.text);
    }
    refill.prompt = fill("&Doors and gates. {}", {describe_doors(household)});
    refill.highlight = chosen.row;
    step.refill = std::move(refill);
    return step;
}

ShellStep choose_shelter_animal(const Chosen& chosen) {
    CommandScope& scope = chosen.scope;
    Household& household = chosen.household;
    // A successful adoption shows up as the pet count growing; the new pet is the last one,
    // becomes the shown pet and triggers a save.
    const size_t before = household.pets.size();
    ShellStep step = then_deliver(
        adopt_from_shelter(household, chosen.row, max_pets_by_setting(scope.settings)));
    if (household.pets.size() > before) {
        scope.shown_pet = household.pets.size() - 1;
        step.save_game = true;
    }
    return step;
}

ShellStep choose_cat_fun(const Chosen& chosen) {
    const auto fun = entry(chosen.choice.cat_fun, chosen.row);
    if (!fun) return closed_step();
    return chosen_pet_does(chosen, [&fun](Pet& pet) { return play_with_box(pet, *fun); });
}

ShellStep choose_thing_to_move(const Chosen& chosen) {
    Household& household = chosen.household;
    const auto thing = entry(chosen.choice.things, chosen.row);
    if (!thing) return {};
    // The litter box starts from box_room; a crate starts from its owner's crate_room, or the
    // living room when that pet is gone.
    Room current = household.box_room;
    if (!thing->litter_box) {
        const auto owner = pet_index_by_id(household, thing->pet_id);
        current = owner ? household.pets[*owner].crate_room : Room::living_room;
    }
    // Instead of closing, this returns a second chooser whose PendingChoice carries the chosen
    // thing to choose_room_for_thing.
    PendingChoice next;
    next.kind = ChoiceKind::room_for_thing;
    next.thing = *thing;
    next.rooms = rooms_to_move_to(current);
    std::vector<std::string> rows;
    for (Room room : next.rooms)
        rows.push_back(room_title(room));
    return chooser(request("Where things go",
                           fill("Move {} to which room? It's in {} now.",
                                {movable_name(household, *thing), room_name(current)}),
                           std::move(rows), "Move", "Cancel", std::move(next)));
}

ShellStep choose_room_for_thing(const Chosen& chosen) {
    const auto room = entry(chosen.choice.rooms, chosen.row);
    if (!room) return closed_step();
    Lines lines;
    // When the move gives no line, an empty delivery still closes the chooser and refreshes.
    if (auto line = move_thing_to_room(chosen.household, chosen.choice.thing, *room)) {
        lines.push_back(std::move(*line));
    }
    return then_deliver(std::move(lines));
}

ShellStep choose_crate_action(const Chosen& chosen) {
    return chosen_pet_does(chosen, [row = chosen.row](Pet& pet) {
        // Row 0 runs the crate command; any other row flips the crate door.
        return row == 0 ? crate_command(pet) : set_crate_door(pet, !pet.crate_door_open);
    });
}

// Pairs a chooser kind with the function that acts on its chosen row.
struct ChoiceRow {
    ChoiceKind kind;
    ShellStep (*choose)(const Chosen& chosen);
};

// The read-only lists have no row: choosing in them only closes.
constexpr auto choice_rows = std::to_array<ChoiceRow>({
    {ChoiceKind::treat_to_give, choose_treat_to_give},
    {ChoiceKind::toy_to_play, choose_toy_to_play},
    {ChoiceKind::trick_to_practise, choose_trick_to_practise},
    {ChoiceKind::trick_to_show, choose_trick_to_show},
    {ChoiceKind::store_item, choose_store_item},
    {ChoiceKind::vet_service, choose_vet_service},
    {ChoiceKind::show_to_enter, choose_show_to_enter},
    {ChoiceKind::odd_job_to_take, choose_odd_job_to_take},
    {ChoiceKind::room_for_pet, choose_room_for_pet},
    {ChoiceKind::door_or_gate, choose_door_or_gate},
    {ChoiceKind::shelter_animal, choose_shelter_animal},
    {ChoiceKind::cat_fun, choose_cat_fun},
    {ChoiceKind::thing_to_move, choose_thing_to_move},
    {ChoiceKind::room_for_thing, choose_room_for_thing},
    {ChoiceKind::crate_action, choose_crate_action},
});

// A pet for a command is chosen before the table is looked at.
constexpr bool has_choice_row(ChoiceKind kind) {
    // pet_for_command is handled in chooser_ok before the table; the past-pets and trophy lists
    // are read-only.
    return kind != ChoiceKind::pet_for_command && kind != ChoiceKind::past_pets_list &&
           kind != ChoiceKind::trophy_list;
}

// Checked at compile time: each kind must appear exactly once in choice_rows, or never for the
// three kinds above. A kind added without a row, or listed twice, fails the build.
constexpr bool every_choice_has_one_row() {
    for (int k = 0; k < choice_kind_count; ++k) {
        const auto kind = static_cast<ChoiceKind>(k);
        const auto rows = std::count_if(choice_rows.begin(), choice_rows.end(),
                                        [kind](const ChoiceRow& row) { return row.kind == kind; });
        if (rows != (has_choice_row(kind) ? 1 : 0)) return false;
    }
    return true;
}
static_assert(every_choice_has_one_row(), "every choice but the read-only lists has one row");

}  // namespace

ShellStep chooser_ok(CommandScope& scope, const PendingChoice& choice, size_t row) {
    if (scope.household == nullptr || scope.household->pets.empty()) return closed_step();
    Household& household = *scope.household;

    if (choice.kind == ChoiceKind::pet_for_command) {
        // A row past the pet list only closes.
        if (row >= choice.pets.size()) return closed_step();
        ShellStep step = run_command_for_pet(scope, choice.command, choice.pets[row]);
        // Whatever the command returned, the "Which pet?" chooser is marked to close.
        step.close_chooser = true;
        return step;
    }

    size_t i = 0;
    if (has_pet(choice.kind)) {
        const std::optional<size_t> found = pet_index_by_id(household, choice.pet_id);
        if (!found) return closed_step();  // the pet has left: nobody else gets its choice
        i = *found;
        // Set before the handler runs, so the chosen pet is the one shown.
        scope.shown_pet = i;
    }
    const auto found = std::find_if(choice_rows.begin(), choice_rows.end(),
                                    [&](const ChoiceRow& r) { return r.kind == choice.kind; });
    // The read-only lists have no table row, so choosing in them lands here and only closes.
    if (found == choice_rows.end()) return closed_step();
    return found->choose(Chosen{scope, household, choice, row, i});
}

ShellStep chooser_cancel(CommandScope& scope, const PendingChoice& choice) {
    ShellStep step;
    step.close_chooser = true;
    // Only cancelling the store does more than close: the pet is sent home.
    if (choice.kind != ChoiceKind::store_item || scope.household == nullptr) return step;
    const std::optional<size_t> i = pet_index_by_id(*scope.household, choice.pet_id);
    if (!i) return step;
    step.lines = with_pet(*scope.household, *i, [](Pet& pet) { return head_home(pet); });
    step.refresh = true;
    return step;
}

ShellStep chooser_selection(CommandScope& scope, const PendingChoice& choice, size_t row) {
    // Only the store chooser reacts to a selection change: the pet reacts to the highlighted item.
    if (choice.kind != ChoiceKind::store_item || scope.household == nullptr) return {};
    const std::optional<size_t> i = pet_index_by_id(*scope.household, choice.pet_id);
    const std::optional<ItemKind> item = entry(choice.items, row);
    if (!i || !item) return {};
    ShellStep step;
    // The reaction is spoken without cutting off what is already playing.
    step.interrupt = false;
    if (auto line = with_pet(*scope.household, *i,
                             [&item](Pet& pet) { return react_to_new_item(pet, *item); })) {
        step.lines.push_back(std::move(*line));
    }
    return step;
}

ShellStep walk_go(CommandScope& scope, std::optional<uint64_t> dog_id, std::optional<size_t> row) {
    // Without a dog id or a household there is nothing to walk.
    if (scope.household == nullptr || !dog_id) return {};
    const std::optional<size_t> i = pet_index_by_id(*scope.household, *dog_id);
    if (!i) return {};
    // The walk kind comes from the walk window's chosen row, which may be absent.
    const WalkKind walk = walk_of_row(row);
    scope.shown_pet = *i;
    return delivered(
        with_pet(*scope.household, *i, [walk](Pet& pet) { return walk_pet(pet, walk); }));
}

}  // namespace tw
