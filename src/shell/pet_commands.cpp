/*
 * Handlers for the per-pet commands, each given the household index of a pet already chosen. Most
 * follow one pattern: when the pet is blocked for the action, or there is at most one option, the
 * action runs at once through with_pet and its lines are delivered; otherwise a chooser opens,
 * with a PendingChoice from choice_for whose lists line up with the rows. Reports are spoken, and
 * a free dog's walk opens the walk window instead of narration. The store is the one handler that
 * acts first and then offers a chooser.
 */
#include "shell/pet_commands.h"

#include <utility>

#include "base/text.h"
#include "pet/blocked.h"
#include "pet/crate.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/home/pet_menus.h"
#include "pet/home/household_reports.h"
#include "pet/home/pet_actions_reports.h"
#include "pet/home/with_pet.h"
#include "pet/moving.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/shows/awards.h"
#include "pet/shows/odd_job_start.h"
#include "pet/shows/show_entry.h"
#include "pet/store_trip.h"
#include "pet/treats.h"
#include "pet/tricks.h"
#include "pet/vet.h"
#include "shell/tick.h"
#include "shell/walk_window.h"

namespace tw {

namespace {

// Only a dog that is not eating, drinking, in the yard or already walking gets the walk window;
// every other case goes to walk_pet directly.
bool walk_window_fits(const Pet& pet) {
    if (pet.species != Species::dog) return false;
    const ActivityState& a = pet.activity;
    return !std::holds_alternative<Eating>(a) && !std::holds_alternative<Drinking>(a) &&
           !std::holds_alternative<InYard>(a) && !std::holds_alternative<OnWalk>(a);
}

bool away_at_the_store(const Pet& pet) {
    // True only while the pet is Away and the place is the store.
    const Away* away = std::get_if<Away>(&pet.activity);
    return away != nullptr && away->place == AwayPlace::store;
}

// Speaks the report's text rather than delivering narration lines.
ShellStep report(CommandScope& scope, size_t i, PetReport kind) {
    return spoken(with_pet_report(*scope.household, i, kind));
}

}  // namespace

// Each command works on a copy of the pet, so that no reference into the
// pets outlives an action.

ShellStep command_walk(CommandScope& scope, size_t i) {
    // The copy keeps the checks on the pet as it was, while with_pet acts on the pet in the
    // household.
    const Pet pet = scope.household->pets[i];
    if (!walk_window_fits(pet)) {
        return delivered(with_pet(*scope.household, i,
                                  [](Pet& p) { return walk_pet(p, WalkKind::normal); }));
    }
    ShellStep step;
    step.window = ShellWindow::walk;
    // The step names the pet by id, not by index.
    step.walk_pet = pet.id;
    // The number of walk rows depends on the speed setting's factor.
    step.walk_rows = walk_rows(setting_factor(scope.settings, SettingKey::speed));
    return step;
}

ShellStep command_play(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    PlayMenu menu = with_pet_play_menu(household, i);
    // Blocked, or fewer than two toys: play at once with the favourite (front of toy_list), or
    // with no toy when the list is empty.
    if (menu.blocked || menu.toys.size() < 2) {
        return delivered(with_pet(household, i, [](Pet& p) {
            const std::vector<size_t> toys = toy_list(p);  // the favourite first
            return play_with_pet(p, toys.empty() ? std::nullopt : std::optional(toys.front()));
        }));
    }
    PendingChoice pending = choice_for(ChoiceKind::toy_to_play, pet);
    // The toys move in after choice_for, in menu row order.
    pending.toys = std::move(menu.toys);
    return chooser(request("Play", fill("Which toy? {}'s favorite is first.", {pet.name}),
                           std::move(menu.rows), "Play", "Cancel", std::move(pending)));
}

ShellStep command_treat(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    TreatMenu menu = with_pet_treat_menu(household, i);
    if (menu.blocked || menu.kinds.size() < 2) {
        // With nullopt, treat_command is given no treat kind.
        return delivered(
            with_pet(household, i, [](Pet& p) { return treat_command(p, std::nullopt); }));
    }
    PendingChoice pending = choice_for(ChoiceKind::treat_to_give, pet);
    pending.items = std::move(menu.kinds);
    return chooser(request("Give a treat", fill("Which treat for {}?", {pet.name}),
                           std::move(menu.rows), "Give", "Cancel", std::move(pending)));
}

ShellStep command_train(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    // A blocked pet goes straight to train_pet with Trick::sit and sees no menu.
    if (is_blocked_for(pet, ActionWord::train)) {
        return delivered(with_pet(household, i, [](Pet& p) { return train_pet(p, Trick::sit); }));
    }
    TrainingMenu menu = with_pet_training_menu(household, i);
    PendingChoice pending = choice_for(ChoiceKind::trick_to_practise, pet);
    pending.tricks = std::move(menu.tricks);
    return chooser(request("Train a trick",
                           fill("Which trick do you want to practice with {}?", {pet.name}),
                           std::move(menu.rows), "Practice", "Cancel", std::move(pending)));
}

ShellStep command_trick(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    std::vector<Trick> known = known_tricks(pet);
    const bool blocked = is_blocked_for(pet, ActionWord::trick);
    // No tricks and not blocked: only a hint is spoken. A blocked pet with no tricks falls through
    // to do_trick with Trick::sit.
    if (known.empty() && !blocked) {
        return spoken(fill("{} doesn't know any tricks yet. Press R to train one.", {pet.name}));
    }
    if (blocked || known.size() == 1) {
        return delivered(with_pet(household, i, [](Pet& p) {
            // The tricks are read again from the pet inside the action.
            const std::vector<Trick> tricks = known_tricks(p);
            return do_trick(p, tricks.empty() ? Trick::sit : tricks.front());
        }));
    }
    PendingChoice pending = choice_for(ChoiceKind::trick_to_show, pet);
    // The rows are built before known is moved into the pending choice, so both keep the same
    // order.
    std::vector<std::string> rows = trick_name_list(known, pet);
    pending.tricks = std::move(known);
    return chooser(request("Do a trick", fill("Which trick should {} show off?", {pet.name}),
                           std::move(rows), "Do it", "Cancel", std::move(pending)));
}

ShellStep command_store(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    // The trip runs first. The chooser opens only if the pet in the household is then away at the
    // store, and the trip's lines are delivered along with it.
    Lines lines = with_pet(household, i, [](Pet& p) { return store_trip(p); });
    if (!away_at_the_store(household.pets[i])) return delivered(std::move(lines));
    PendingChoice pending = choice_for(ChoiceKind::store_item, pet);
    pending.items = store_items_for_household(household);
    std::vector<std::string> rows = with_pet_store_lines(household, i, pending.items);
    std::string prompt = money_prompt(pending, pet.name, household.supplies.money);
    return chooser(request("Pet store", std::move(prompt), std::move(rows), "Buy",
                           "Leave the store", std::move(pending)),
                   std::move(lines));
}

ShellStep command_vet(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    // A dying pet gets an emergency visit without a menu, before any blocked check.
    if (pet.dying) {
        return delivered(
            with_pet(household, i, [](Pet& p) { return go_to_vet(p, VetVisitKind::emergency); }));
    }
    if (is_blocked_for(pet, ActionWord::vet)) {
        return delivered(
            with_pet(household, i, [](Pet& p) { return go_to_vet(p, VetVisitKind::checkup); }));
    }
    PendingChoice pending = choice_for(ChoiceKind::vet_service, pet);
    std::vector<std::string> rows;
    // Kinds and texts are taken pair by pair, so row n is vet_kinds[n].
    for (auto& [kind, text] : vet_menu_items(pet)) {
        pending.vet_kinds.push_back(kind);
        rows.push_back(std::move(text));
    }
    std::string prompt = money_prompt(pending, pet.name, household.supplies.money);
    return chooser(request("The vet", std::move(prompt), std::move(rows), "Go", "Cancel",
                           std::move(pending)));
}

ShellStep command_show(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    if (is_blocked_for(pet, ActionWord::show)) {
        // A blocked pet is entered in the first of its show choices without a menu.
        return delivered(with_pet(
            household, i, [](Pet& p) { return enter_show(p, show_choices(p).front().show); }));
    }
    PendingChoice pending = choice_for(ChoiceKind::show_to_enter, pet);
    std::vector<std::string> rows;
    for (ShowChoice& show : show_choices(pet)) {
        pending.shows.push_back(show.show);
        rows.push_back(std::move(show.line));
    }
    std::string prompt = money_prompt(pending, pet.name, household.supplies.money);
    return chooser(request("Shows and contests", std::move(prompt), std::move(rows), "Enter",
                           "Cancel", std::move(pending)));
}

ShellStep command_odd_jobs(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    if (is_blocked_for(pet, ActionWord::job)) {
        // A blocked pet starts the first of its odd jobs without a menu.
        return delivered(with_pet(
            household, i, [](Pet& p) { return start_odd_job(p, odd_jobs_for(p).front()); }));
    }
    PendingChoice pending = choice_for(ChoiceKind::odd_job_to_take, pet);
    pending.jobs = odd_jobs_for(pet);
    return chooser(request("Odd jobs",
                           "Odd jobs. Pick one, or skip them: skipping never costs anything.",
                           odd_job_menu(pet), "Do it", "Cancel", std::move(pending)));
}

ShellStep command_trophies(CommandScope& scope, size_t i) {
    // A reference is enough here: no action runs, and the chooser always opens, listing the trophy
    // case text.
    const Pet& pet = scope.household->pets[i];
    return chooser(request("Trophies and ribbons",
                           fill("&Trophies and ribbons won by {}:", {pet.name}),
                           trophy_case_text(pet), "OK", "Close",
                           choice_for(ChoiceKind::trophy_list, pet)));
}

ShellStep command_move(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    // A blocked pet is sent to move_to_room with the living room and sees no menu.
    if (is_blocked_for(pet, ActionWord::move)) {
        return delivered(
            with_pet(household, i, [](Pet& p) { return move_to_room(p, Room::living_room); }));
    }
    PendingChoice pending = choice_for(ChoiceKind::room_for_pet, pet);
    // The rooms offered depend on the pet's current room, and the rows are their titles in the
    // same order.
    pending.rooms = rooms_to_move_to(pet.room);
    std::vector<std::string> rows;
    for (Room room : pending.rooms)
        rows.push_back(room_title(room));
    return chooser(request("Move a pet",
                           fill("Move {} to which room? {} is in {} now.",
                                {pet.name, she_he_cap(pet.sex), room_name(pet.room)}),
                           std::move(rows), "Move", "Cancel", std::move(pending)));
}

ShellStep command_crate(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    // Cats and blocked dogs go straight to crate_command; only other dogs get the crate door
    // choices.
    if (pet.species == Species::cat || is_blocked_for(pet, ActionWord::crate)) {
        return delivered(with_pet(household, i, [](Pet& p) { return crate_command(p); }));
    }
    return chooser(
        request("Crate",
                fill("{}'s {}, in {}.", {pet.name, crate_name(pet), room_name(pet.crate_room)}),
                crate_door_choices(pet), "Do it", "Cancel",
                choice_for(ChoiceKind::crate_action, pet)));
}

ShellStep command_cat_fun(CommandScope& scope, size_t i) {
    Household& household = *scope.household;
    const Pet pet = household.pets[i];
    PendingChoice pending = choice_for(ChoiceKind::cat_fun, pet);
    std::vector<std::string> rows;
    // The toy choices are read through with_pet from the pet in the household, then split into
    // pending.cat_fun and rows in the same order.
    for (ToyChoice& row : with_pet(household, i, [](Pet& p) { return toy_choices(p); })) {
        pending.cat_fun.push_back(row.toy);
        rows.push_back(std::move(row.text));
    }
    return chooser(request("Cat fun", fill("Cat fun with {}:", {pet.name}), std::move(rows),
                           "Play", "Cancel", std::move(pending)));
}

ShellStep command_where(CommandScope& scope, size_t i) {
    return report(scope, i, PetReport::where);
}

ShellStep command_status(CommandScope& scope, size_t i) {
    ShellStep step = report(scope, i, PetReport::status);
    // With more than one pet, the household's relationships are added to the spoken status.
    if (scope.household->pets.size() > 1) step.spoken += describe_relationships(*scope.household);
    return step;
}

ShellStep command_health(CommandScope& scope, size_t i) {
    return report(scope, i, PetReport::health);
}

}  // namespace tw
