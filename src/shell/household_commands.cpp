/*
 * Handlers for the commands that act on the household rather than on a chosen pet. Each takes a
 * CommandScope and returns a ShellStep: spoken text, delivered narration lines, a chooser request
 * carrying a PendingChoice, or a window to open. The chooser handlers fill the rows and the
 * PendingChoice's matching list in one loop, so row n maps to entry n. The answer and help-down
 * handlers find their own pet (the first answerable or the first stuck), make it scope.shown_pet
 * and run the action through with_pet. The handlers that read the household dereference
 * scope.household without checking it.
 */
#include "shell/household_commands.h"

#include <utility>

#include "base/text.h"
#include "pet/events/answers.h"
#include "pet/cats/cat_commands.h"
#include "pet/home/adoption.h"
#include "pet/home/fixtures.h"
#include "pet/home/household_reports.h"
#include "pet/home/with_pet.h"
#include "pet/say.h"
#include "save/past_pets.h"

namespace tw {

namespace {

// choice is 0 for the first answer and 1 for the second. When no event waits any more, the player
// hears that it is over instead.
ShellStep answer(CommandScope& scope, uint8_t choice) {
    Household& household = *scope.household;
    const std::optional<size_t> who = first_answerable_pet(household.pets);
    if (!who) return delivered({say("That's all over now.")});
    scope.shown_pet = *who;
    Lines lines =
        with_pet(household, *who, [choice](Pet& pet) { return respond_to_event(pet, choice); });
    // Runs after the response so the prompt for whichever pet's event is now on top follows the
    // response lines.
    for (NarrationLine& line : prompt_answers_at_top(household.pets))
        lines.push_back(std::move(line));
    return delivered(std::move(lines));
}

// A step that opens a window and asks for a refresh, with no narration of its own.
ShellStep open_window(ShellWindow window) {
    ShellStep step;
    step.refresh = true;
    step.window = window;
    return step;
}

}  // namespace

ShellStep command_money(CommandScope& scope) {
    return spoken(money_and_supplies_report(*scope.household));
}

// One row per remembered pet, in list order; the pending choice carries only its kind, so the rows
// are shown and nothing is picked from them.
ShellStep command_past_pets(CommandScope& scope) {
    std::vector<std::string> rows;
    for (const PastPet& past : scope.past_pets)
        rows.push_back(describe_past_pet(past));
    PendingChoice pending;
    pending.kind = ChoiceKind::past_pets_list;
    return chooser(request("Past pets", "&Past pets, remembered:", std::move(rows), "OK", "Close",
                           std::move(pending)));
}

ShellStep command_answer_first(CommandScope& scope) {
    return answer(scope, 0);
}

ShellStep command_answer_second(CommandScope& scope) {
    return answer(scope, 1);
}

ShellStep command_scoop(CommandScope& scope) {
    return delivered({scoop_litter_box(*scope.household)});
}

ShellStep command_doors(CommandScope& scope) {
    Household& household = *scope.household;
    PendingChoice pending;
    pending.kind = ChoiceKind::door_or_gate;
    std::vector<std::string> rows;
    // Each entry's text and choice are pushed together, keeping row indices and pending.doors
    // aligned.
    for (const DoorEntry& door : door_and_gate_entries(household)) {
        rows.push_back(door.text);
        pending.doors.push_back(door.choice);
    }
    return chooser(request("Doors and gates",
                           fill("Doors and gates. {}", {describe_doors(household)}),
                           std::move(rows), "Do it", "Close", std::move(pending)));
}

ShellStep command_where_things_go(CommandScope& scope) {
    PendingChoice pending;
    pending.kind = ChoiceKind::thing_to_move;
    std::vector<std::string> rows;
    // Same pairing as the doors: row n moves pending.things[n].
    for (const MovableRow& thing : describe_where_things_are(*scope.household)) {
        rows.push_back(thing.text);
        pending.things.push_back(thing.thing);
    }
    return chooser(request("Where things go",
                           "Where things go. Pick something to move to another room.",
                           std::move(rows), "Move", "Close", std::move(pending)));
}

ShellStep command_help_down(CommandScope& scope) {
    Household& household = *scope.household;
    const std::optional<size_t> who = first_stuck_pet(household.pets);
    // Also reached when the stuck pet got down between listing and pressing.
    if (!who) return delivered({say("Nobody's stuck.")});
    scope.shown_pet = *who;
    return delivered(with_pet(household, *who, [](Pet& pet) { return help_cat_down(pet); }));
}

ShellStep command_adopt(CommandScope& scope) {
    // The pet limit comes from the settings; any refusal from the limit and fee check is spoken
    // and the adopt window stays closed.
    const size_t limit = max_pets_by_setting(scope.settings);
    if (auto refusal = check_adoption_limits(*scope.household, limit, adoption_fee)) {
        return spoken(std::move(*refusal));
    }
    return open_window(ShellWindow::adopt);
}

ShellStep command_shelter(CommandScope& scope) {
    Household& household = *scope.household;
    const size_t limit = max_pets_by_setting(scope.settings);
    // The same check as adopting, but against the shelter fee.
    if (auto refusal = check_adoption_limits(household, limit, shelter_fee)) {
        return spoken(std::move(*refusal));
    }
    // The pending choice carries only its kind, with no list beside the rows.
    std::vector<std::string> rows = refresh_shelter_candidates(household);
    PendingChoice pending;
    pending.kind = ChoiceKind::shelter_animal;
    return chooser(request(
        "The animal shelter",
        fill("The animal shelter. These animals are waiting for a home. The adoption fee here is "
             "{}; you have {}. Pick one to take home, or Leave.",
             {money_text(shelter_fee), money_text(household.supplies.money)}),
        std::move(rows), "Take home", "Leave", std::move(pending)));
}

// The program's own commands ignore the scope and only open their window.
ShellStep command_hide(CommandScope&) {
    return open_window(ShellWindow::tray);
}

ShellStep command_settings(CommandScope&) {
    return open_window(ShellWindow::settings);
}

ShellStep command_check_version(CommandScope&) {
    return open_window(ShellWindow::update_check);
}

ShellStep command_exit(CommandScope&) {
    return open_window(ShellWindow::quit);
}

}  // namespace tw
