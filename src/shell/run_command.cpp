#include "shell/run_command.h"

#include <utility>

#include "base/text.h"
#include "pet/blocked.h"
#include "pet/home/adoption.h"
#include "pet/home/care_actions.h"
#include "pet/home/feeding_actions.h"
#include "pet/home/fixtures.h"
#include "pet/home/household_reports.h"
#include "pet/home/pet_actions.h"
#include "pet/home/pet_actions_events.h"
#include "pet/home/pet_actions_reports.h"
#include "pet/home/pet_actions_shows.h"
#include "pet/home/pet_actions_store.h"
#include "pet/home/vet_actions.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_start.h"
#include "pet/shows/awards.h"
#include "pet/shows/show_entry.h"
#include "pet/tricks.h"
#include "pet/vet.h"
#include "save/past_pets.h"

namespace tw {

namespace {

// A direct action: its lines cut into current speech and the list follows.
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
ShellStep chooser(ChooserRequest request, Lines lines = {}) {
    ShellStep step;
    step.chooser = std::move(request);
    step.lines = std::move(lines);
    step.interrupt = false;
    return step;
}

ChooserRequest request(std::string title, std::string prompt, std::vector<std::string> rows,
                       std::string ok, std::string cancel, PendingChoice pending) {
    return {std::move(title), std::move(prompt), std::move(rows),
            std::move(ok),    std::move(cancel), std::move(pending)};
}

PendingChoice choice_for(ChoiceKind kind, const Pet& pet) {
    PendingChoice choice;
    choice.kind = kind;
    choice.pet_id = pet.id;
    return choice;
}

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

// ---------------------------------------------------------------- household commands

ShellStep household_command(CommandScope& scope, Command code) {
    Household& household = *scope.household;
    const size_t limit = max_pets_by_setting(scope.settings.pet_cap);
    switch (code) {
        case cmd::money:
            return spoken(money_and_supplies_report(household));
        case cmd::past_pets: {
            std::vector<std::string> rows;
            for (const PastPet& past : scope.past_pets)
                rows.push_back(describe_past_pet(past));
            PendingChoice pending;
            pending.kind = ChoiceKind::past_pets_list;
            return chooser(request("Past pets", "&Past pets, remembered:", std::move(rows), "OK",
                                   "Close", std::move(pending)));
        }
        case cmd::answer_first:
        case cmd::answer_second: {
            const std::optional<size_t> who = first_answerable_pet(household.pets);
            if (!who) return delivered({say("That's all over now.")});
            scope.shown_pet = *who;
            return delivered(with_pet_event_response(household, *who, code == cmd::answer_first ? 0 : 1));
        }
        case cmd::scoop:
            return delivered({scoop_litter_box(household)});
        case cmd::doors: {
            PendingChoice pending;
            pending.kind = ChoiceKind::door_or_gate;
            std::vector<std::string> rows;
            for (const DoorEntry& door : door_and_gate_entries(household)) {
                rows.push_back(door.text);
                pending.doors.push_back(door.choice);
            }
            return chooser(request("Doors and gates",
                                   fill("Doors and gates. {}", {describe_doors(household)}),
                                   std::move(rows), "Do it", "Close", std::move(pending)));
        }
        case cmd::where_things_go: {
            PendingChoice pending;
            pending.kind = ChoiceKind::thing_to_move;
            std::vector<std::string> rows;
            for (const MovableRow& thing : describe_where_things_are(household)) {
                rows.push_back(thing.text);
                pending.things.push_back(thing.thing);
            }
            return chooser(request("Where things go",
                                   "Where things go. Pick something to move to another room.",
                                   std::move(rows), "Move", "Close", std::move(pending)));
        }
        case cmd::help_down: {
            const std::optional<size_t> who = first_stuck_pet(household.pets);
            if (!who) return delivered({say("Nobody's stuck.")});
            scope.shown_pet = *who;
            return delivered(with_pet_help_down(household, *who));
        }
        case cmd::adopt: {
            if (auto refusal = check_adoption_limits(household, limit, adoption_fee)) {
                return spoken(std::move(*refusal));
            }
            ShellStep step;
            step.window = ShellWindow::adopt;
            step.refresh = true;
            return step;
        }
        case cmd::shelter: {
            if (auto refusal = check_adoption_limits(household, limit, shelter_fee)) {
                return spoken(std::move(*refusal));
            }
            std::vector<std::string> rows = refresh_shelter_candidates(household);
            PendingChoice pending;
            pending.kind = ChoiceKind::shelter_animal;
            return chooser(request(
                "The animal shelter",
                fill("The animal shelter. These animals are waiting for a home. The adoption fee "
                     "here is {}; you have {}. Pick one to take home, or Leave.",
                     {money_text(shelter_fee), money_text(household.supplies.money)}),
                std::move(rows), "Take home", "Leave", std::move(pending)));
        }
        default: {
            ShellStep step;
            step.refresh = true;
            if (code == cmd::hide) step.window = ShellWindow::tray;
            if (code == cmd::settings) step.window = ShellWindow::settings;
            if (code == cmd::check_version) step.window = ShellWindow::update_check;
            if (code == cmd::exit) step.window = ShellWindow::quit;
            return step;
        }
    }
}

// ---------------------------------------------------------------- one pet

bool walk_window_fits(const Pet& pet) {
    if (pet.species != Species::dog) return false;
    const ActivityState& a = pet.activity;
    return !std::holds_alternative<Eating>(a) && !std::holds_alternative<Drinking>(a) &&
           !std::holds_alternative<InYard>(a) && !std::holds_alternative<OnWalk>(a);
}

bool away_at_the_store(const Pet& pet) {
    const Away* away = std::get_if<Away>(&pet.activity);
    return away != nullptr && away->away_place == away_at_store;
}

ShellStep command_for_one_pet(CommandScope& scope, Command code, size_t i) {
    Household& household = *scope.household;
    // Copies, so that no reference into the pets outlives an action.
    const Pet pet = household.pets[i];
    const std::string& name = pet.name;
    const std::string money = money_text(household.supplies.money);
    switch (code) {
        case cmd::feed:
            return delivered(with_pet_feed(household, i));
        case cmd::water:
            return delivered(with_pet_give_water(household, i));
        case cmd::let_out:
            return delivered(with_pet_let_in(household, i));
        case cmd::nap:
            return delivered(with_pet_nap(household, i));
        case cmd::pet:
            return delivered(with_pet_pet(household, i));
        case cmd::belly_rub:
            return delivered(with_pet_belly_rub(household, i));
        case cmd::scratch_ears:
            return delivered(with_pet_scratch_ears(household, i));
        case cmd::cuddle:
            return delivered(with_pet_cuddle(household, i));
        case cmd::clean_up:
            return delivered(with_pet_clean_up(household, i));
        case cmd::brush:
            return delivered(with_pet_brush(household, i));
        case cmd::nails:
            return delivered(with_pet_trim_nails(household, i));
        case cmd::bath:
            return delivered(with_pet_bath(household, i));
        case cmd::indoor_outdoor:
            return delivered(with_pet_toggle_outdoor(household, i));
        case cmd::call:
            return delivered(with_pet_call(household, i));

        case cmd::walk: {
            if (!walk_window_fits(pet)) return delivered(with_pet_walk_regular(household, i));
            ShellStep step;
            step.window = ShellWindow::walk;
            step.walk_pet = pet.id;
            return step;
        }
        case cmd::play: {
            PlayMenu menu = with_pet_play_menu(household, i);
            if (menu.blocked || menu.toys.size() < 2) {
                return delivered(with_pet_play(household, i));
            }
            PendingChoice pending = choice_for(ChoiceKind::toy_to_play, pet);
            pending.toys = std::move(menu.toys);
            return chooser(request("Play", fill("Which toy? {}'s favorite is first.", {name}),
                                   std::move(menu.rows), "Play", "Cancel", std::move(pending)));
        }
        case cmd::treat: {
            TreatMenu menu = with_pet_treat_menu(household, i);
            if (menu.blocked || menu.kinds.size() < 2) {
                return delivered(with_pet_give_treat(household, i));
            }
            PendingChoice pending = choice_for(ChoiceKind::treat_to_give, pet);
            pending.items = std::move(menu.kinds);
            return chooser(request("Give a treat", fill("Which treat for {}?", {name}),
                                   std::move(menu.rows), "Give", "Cancel", std::move(pending)));
        }
        case cmd::train: {
            if (is_blocked_for(pet, "train")) return delivered(with_pet_train(household, i));
            TrainingMenu menu = with_pet_training_menu(household, i);
            PendingChoice pending = choice_for(ChoiceKind::trick_to_practise, pet);
            pending.tricks = std::move(menu.tricks);
            return chooser(request("Train a trick",
                                   fill("Which trick do you want to practice with {}?", {name}),
                                   std::move(menu.rows), "Practice", "Cancel", std::move(pending)));
        }
        case cmd::trick: {
            std::vector<Trick> known = known_tricks(pet);
            const bool blocked = is_blocked_for(pet, "trick");
            if (known.empty() && !blocked) {
                return spoken(
                    fill("{} doesn't know any tricks yet. Press R to train one.", {name}));
            }
            if (blocked || known.size() == 1) {
                return delivered(with_pet_do_trick(household, i));
            }
            PendingChoice pending = choice_for(ChoiceKind::trick_to_show, pet);
            std::vector<std::string> rows = trick_name_list(known, pet);
            pending.tricks = std::move(known);
            return chooser(request("Do a trick", fill("Which trick should {} show off?", {name}),
                                   std::move(rows), "Do it", "Cancel", std::move(pending)));
        }
        case cmd::store: {
            Lines lines = with_pet_store_trip(household, i);
            if (!away_at_the_store(household.pets[i])) return delivered(std::move(lines));
            PendingChoice pending = choice_for(ChoiceKind::store_item, pet);
            pending.items = store_items_for_household(household);
            std::vector<std::string> rows = with_pet_store_lines(household, i, pending.items);
            return chooser(
                request("Pet store",
                        fill("The pet store. You have {}. Enter buys; Escape leaves the store.",
                             {money_text(household.supplies.money)}),
                        std::move(rows), "Buy", "Leave the store", std::move(pending)),
                std::move(lines));
        }
        case cmd::vet: {
            if (pet.dying) return delivered(with_pet_vet_emergency(household, i));
            if (is_blocked_for(pet, "vet")) return delivered(with_pet_vet_checkup(household, i));
            PendingChoice pending = choice_for(ChoiceKind::vet_service, pet);
            std::vector<std::string> rows;
            for (auto& [kind, text] : vet_menu_items(pet)) {
                pending.vet_kinds.push_back(kind);
                rows.push_back(std::move(text));
            }
            return chooser(
                request("The vet",
                        fill("The vet. What should the vet do for {}? You have {}.", {name, money}),
                        std::move(rows), "Go", "Cancel", std::move(pending)));
        }
        case cmd::show: {
            if (is_blocked_for(pet, "show")) return delivered(with_pet_enter_show(household, i));
            std::vector<ShowChoice> shows = show_choices(pet);
            PendingChoice pending = choice_for(ChoiceKind::show_to_enter, pet);
            std::vector<std::string> rows;
            for (ShowChoice& show : shows) {
                pending.shows.push_back(show.show);
                rows.push_back(std::move(show.line));
            }
            return chooser(request("Shows and contests",
                                   fill("Which show for {}? You have {}.", {name, money}),
                                   std::move(rows), "Enter", "Cancel", std::move(pending)));
        }
        case cmd::odd_jobs: {
            if (is_blocked_for(pet, "job")) return delivered(with_pet_odd_job(household, i));
            PendingChoice pending = choice_for(ChoiceKind::odd_job_to_take, pet);
            pending.jobs = odd_jobs_for(pet);
            return chooser(request(
                "Odd jobs", "Odd jobs. Pick one, or skip them: skipping never costs anything.",
                odd_job_menu(pet), "Do it", "Cancel", std::move(pending)));
        }
        case cmd::trophies:
            return chooser(request(
                "Trophies and ribbons", fill("&Trophies and ribbons won by {}:", {name}),
                trophy_case_text(pet), "OK", "Close", choice_for(ChoiceKind::trophy_list, pet)));
        case cmd::move: {
            if (is_blocked_for(pet, "move")) {
                return delivered(with_pet_move_to_living_room(household, i));
            }
            PendingChoice pending = choice_for(ChoiceKind::room_for_pet, pet);
            pending.rooms = rooms_to_move_to(pet.room);
            std::vector<std::string> rows;
            for (Room room : pending.rooms)
                rows.emplace_back(room_menu_name(room));
            return chooser(request("Move a pet",
                                   fill("Move {} to which room? {} is in {} now.",
                                        {name, she_he_cap(pet.sex), room_name(pet.room)}),
                                   std::move(rows), "Move", "Cancel", std::move(pending)));
        }
        case cmd::crate: {
            if (pet.species == Species::cat || is_blocked_for(pet, "crate")) {
                return delivered(with_pet_crate(household, i));
            }
            return chooser(
                request("Crate",
                        fill("{}'s {}, in {}.", {name, crate_name(pet), room_name(pet.crate_room)}),
                        crate_door_choices(pet), "Do it", "Cancel",
                        choice_for(ChoiceKind::crate_action, pet)));
        }
        case cmd::cat_fun: {
            PendingChoice pending = choice_for(ChoiceKind::cat_fun, pet);
            std::vector<std::string> rows;
            for (ToyChoice& row : with_pet_toy_choices(household, i)) {
                pending.cat_fun.push_back(row.toy);
                rows.push_back(std::move(row.text));
            }
            return chooser(request("Cat fun", fill("Cat fun with {}:", {name}), std::move(rows),
                                   "Play", "Cancel", std::move(pending)));
        }
        case cmd::where:
        case cmd::status:
        case cmd::health: {
            std::string text = with_pet_report(household, i, code);
            if (code == cmd::status && household.pets.size() > 1) {
                text += describe_relationships(household);
            }
            return spoken(std::move(text));
        }
        default:
            return {};
    }
}

ShellStep command_for_all(CommandScope& scope, Command code) {
    Household& household = *scope.household;
    std::vector<size_t> able;
    for (size_t i = 0; i < household.pets.size(); ++i) {
        if (pet_can_do(code, household.pets[i])) able.push_back(i);
    }
    if (code == cmd::where || code == cmd::status || code == cmd::health) {
        std::vector<std::string> texts;
        for (size_t i : able)
            texts.push_back(with_pet_report(household, i, code));
        if (code == cmd::status) {
            // The sentence comes with its own leading blank for being
            // appended; here it is one more item among blanks.
            std::string together = describe_relationships(household);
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
    Lines lines;
    for (size_t i : able) {
        Lines more = with_pet_command(household, i, code);
        lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return delivered(std::move(lines));
}

}  // namespace

std::optional<size_t> pet_index_by_id(const Household& household, uint64_t id) {
    for (size_t i = 0; i < household.pets.size(); ++i) {
        if (household.pets[i].id == id) return i;
    }
    return std::nullopt;
}

ShellStep run_command(CommandScope& scope, Command code) {
    if (scope.household == nullptr || scope.household->pets.empty()) return {};
    if (code >= command_count) return {};
    if (is_household_command(code)) return household_command(scope, code);
    const std::vector<Pet>& pets = scope.household->pets;

    const std::optional<size_t> dying = first_dying_pet(pets);
    if (code == cmd::vet && dying) return run_command_for_pet(scope, code, pets[*dying].id);

    std::vector<size_t> able;
    for (size_t i = 0; i < pets.size(); ++i) {
        if (pet_can_do(code, pets[i])) able.push_back(i);
    }
    if (able.empty()) return spoken(std::string(no_pet_refusal(code)));
    if (able.size() == 1) return run_command_for_pet(scope, code, pets[able[0]].id);

    PendingChoice pending;
    pending.kind = ChoiceKind::pet_for_command;
    pending.command = code;
    std::vector<std::string> rows;
    for (size_t i : able) {
        rows.push_back(pets[i].name);
        pending.pets.push_back(pets[i].id);
    }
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
    if (!i) return {};
    scope.shown_pet = *i;
    return command_for_one_pet(scope, code, *i);
}

ShellStep chooser_ok(CommandScope& scope, const PendingChoice& choice, size_t row) {
    ShellStep closed;
    closed.close_chooser = true;
    if (scope.household == nullptr || scope.household->pets.empty()) return closed;
    Household& household = *scope.household;

    if (choice.kind == ChoiceKind::pet_for_command) {
        if (row >= choice.pets.size()) return closed;
        ShellStep step = run_command_for_pet(scope, choice.command, choice.pets[row]);
        step.close_chooser = true;
        return step;
    }

    size_t i = 0;
    if (has_pet(choice.kind)) {
        const std::optional<size_t> found = pet_index_by_id(household, choice.pet_id);
        if (!found) return closed;  // the pet has left: nobody else gets its choice
        i = *found;
        scope.shown_pet = i;
    }
    const auto then_deliver = [](Lines lines) {
        ShellStep step = delivered(std::move(lines));
        step.close_chooser = true;
        return step;
    };

    switch (choice.kind) {
        case ChoiceKind::treat_to_give:
            return then_deliver(with_pet_give_treat_choice(household, i, entry(choice.items, row)));
        case ChoiceKind::toy_to_play:
            return then_deliver(with_pet_play_choice(household, i, entry(choice.toys, row)));
        case ChoiceKind::trick_to_practise:
            return then_deliver(with_pet_train_choice(
                household, i, entry(choice.tricks, row).value_or(Trick::sit)));
        case ChoiceKind::trick_to_show:
            return then_deliver(with_pet_do_trick_choice(
                household, i, entry(choice.tricks, row).value_or(Trick::sit)));
        case ChoiceKind::store_item: {
            ShellStep step;
            if (const auto item = entry(choice.items, row)) {
                step.lines = buy_store_item(household, i, *item);
            }
            return step;
        }
        case ChoiceKind::vet_service:
            return then_deliver(with_pet_vet_choice(
                household, i, entry(choice.vet_kinds, row).value_or(VetVisitKind::checkup)));
        case ChoiceKind::show_to_enter: {
            const auto show = entry(choice.shows, row);
            if (!show) return closed;
            return then_deliver(with_pet_show_choice(household, i, *show));
        }
        case ChoiceKind::odd_job_to_take:
            return then_deliver(
                with_pet_job_choice(household, i, entry(choice.jobs, row).value_or(OddJob{0})));
        case ChoiceKind::room_for_pet: {
            const auto room = entry(choice.rooms, row);
            if (!room) return closed;
            return then_deliver(with_pet_move_choice(household, i, *room));
        }
        case ChoiceKind::door_or_gate: {
            const auto door = entry(choice.doors, row);
            if (!door) return {};
            ShellStep step = delivered({toggle_door_or_gate(household, *door)});
            ChooserRefill refill;
            for (const DoorEntry& door_row : door_and_gate_entries(household)) {
                refill.rows.push_back(door_row.text);
            }
            refill.prompt = fill("&Doors and gates. {}", {describe_doors(household)});
            refill.highlight = row;
            step.refill = std::move(refill);
            return step;
        }
        case ChoiceKind::shelter_animal: {
            const size_t before = household.pets.size();
            ShellStep step = then_deliver(
                adopt_from_shelter(household, row, max_pets_by_setting(scope.settings.pet_cap)));
            if (household.pets.size() > before) {
                scope.shown_pet = household.pets.size() - 1;
                step.save_game = true;
            }
            return step;
        }
        case ChoiceKind::cat_fun: {
            const auto fun = entry(choice.cat_fun, row);
            if (!fun) return closed;
            return then_deliver(with_pet_box_choice(household, i, *fun));
        }
        case ChoiceKind::thing_to_move: {
            const auto thing = entry(choice.things, row);
            if (!thing) return {};
            Room current = household.box_room;
            if (!thing->litter_box) {
                const auto owner = pet_index_by_id(household, thing->pet_id);
                current = owner ? household.pets[*owner].crate_room : Room::living_room;
            }
            PendingChoice next;
            next.kind = ChoiceKind::room_for_thing;
            next.thing = *thing;
            next.rooms = rooms_to_move_to(current);
            std::vector<std::string> rows;
            for (Room room : next.rooms)
                rows.emplace_back(room_menu_name(room));
            return chooser(request("Where things go",
                                   fill("Move {} to which room? It's in {} now.",
                                        {movable_name(household, *thing), room_name(current)}),
                                   std::move(rows), "Move", "Cancel", std::move(next)));
        }
        case ChoiceKind::room_for_thing: {
            const auto room = entry(choice.rooms, row);
            if (!room) return closed;
            Lines lines;
            if (auto line = move_thing_to_room(household, choice.thing, *room)) {
                lines.push_back(std::move(*line));
            }
            return then_deliver(std::move(lines));
        }
        case ChoiceKind::crate_action:
            return then_deliver(row == 0 ? with_pet_crate(household, i)
                                         : with_pet_crate_door(household, i));
        default:
            return closed;  // the read-only lists only close
    }
}

ShellStep chooser_cancel(CommandScope& scope, const PendingChoice& choice) {
    ShellStep step;
    step.close_chooser = true;
    if (choice.kind != ChoiceKind::store_item || scope.household == nullptr) return step;
    const std::optional<size_t> i = pet_index_by_id(*scope.household, choice.pet_id);
    if (!i) return step;
    step.lines = with_pet_head_home(*scope.household, *i);
    step.refresh = true;
    return step;
}

ShellStep chooser_selection(CommandScope& scope, const PendingChoice& choice, size_t row) {
    if (choice.kind != ChoiceKind::store_item || scope.household == nullptr) return {};
    const std::optional<size_t> i = pet_index_by_id(*scope.household, choice.pet_id);
    const std::optional<ItemKind> item = entry(choice.items, row);
    if (!i || !item) return {};
    ShellStep step;
    step.interrupt = false;
    if (auto line = with_pet_sniff_item(*scope.household, *i, *item)) {
        step.lines.push_back(std::move(*line));
    }
    return step;
}

ShellStep walk_go(CommandScope& scope, std::optional<uint64_t> walk_pet,
                  std::optional<size_t> row) {
    if (scope.household == nullptr || !walk_pet) return {};
    const std::optional<size_t> i = pet_index_by_id(*scope.household, *walk_pet);
    if (!i) return {};
    WalkKind walk = WalkKind::normal;
    if (row == size_t{0}) walk = WalkKind::short_walk;
    if (row == size_t{2}) walk = WalkKind::long_walk;
    scope.shown_pet = *i;
    return delivered(with_pet_walk(*scope.household, *i, walk));
}

}  // namespace tw
