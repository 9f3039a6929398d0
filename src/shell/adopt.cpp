/*
 * Drives the adoption pages and finishes the adoption. `adopt_page_view` builds each page's prompt
 * and rows from `AdoptState`, `adopt_next` applies a chosen row and names the page that follows,
 * and `adopt_back` names the page before. The pages run species, breed (or first_breed then
 * second_breed), color, sex, age, indoor for cats only, then name. `finish_adoption` turns the
 * typed name into a pet. It either adds the pet to the running household or builds a new household
 * and saves it synchronously before letting go of the kept supplies, left pets and goodbye flag in
 * `game.tick`.
 */
#include "shell/adopt.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "breeds/breeds.h"
#include "pet/home/adoption.h"
#include "pet/home/household.h"
#include "pet/whereabouts.h"
#include "save/left_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_game.h"
#include "save/save_text.h"
#include "shell/commands.h"
#include "shell/game_state.h"
#include "shell/saving.h"

namespace tw {

namespace {

std::string_view species_word(Species species) {
    // Every species other than cat is worded as "dog".
    return species == Species::cat ? "cat" : "dog";
}

std::vector<std::string> breed_names(Species species) {
    std::vector<std::string> names;
    for (const BreedTraits& row : breed_table(species))
        names.emplace_back(row.name);
    return names;
}

std::string breed_row_name(Species species, uint64_t breed) {
    const auto table = breed_table(species);
    // A breed number past the table is held to the last row instead of reading past it.
    return std::string(table[std::min<uint64_t>(breed, table.size() - 1)].name);
}

std::vector<std::string> colors_of(const AdoptState& state) {
    return breed_colors(state.species, state.breed, state.breed2.has_value(),
                        state.breed2.value_or(0));
}

// A letter whose lower-case form differs from it: a capital of any alphabet.
bool has_capital(std::string_view text) {
    // Any character whose full lower-case form is not that same single character counts, so "É" is
    // found, and so is a letter that lowers to more than one character.
    for (char32_t c : utf8_decode(text)) {
        const std::u32string lower = full_lower(c);
        if (lower.size() != 1 || lower[0] != c) return true;
    }
    return false;
}

// A failed first save takes its files back; one it couldn't (another
// program holds it) is the file of a pet that was never adopted, and the
// next new game carries that pet, gone. A file still there is taken for
// the pet's even when it can't be read: a program that holds it may let
// no one read it either.
void keep_untaken_files(GameState& game, const Household& household) {
    // Each of the new household's pets is checked at its path in the pets folder; one whose file
    // may still be held is added to `kept_left` with an empty middle field.
    for (const Pet& pet : household.pets) {
        const std::string path = join_path(pets_folder(game.folder), pet.file_name);
        if (may_hold_pet(path, pet.id))
            add_left_pets(game.tick.kept_left, {LeftPet{pet.id, {}, pet.file_name}});
    }
}

}  // namespace

AdoptPageView adopt_page_view(const GameState& game) {
    const AdoptState& state = game.adopt;
    const std::string_view word = species_word(state.species);
    AdoptPageView view;
    switch (state.page) {
        case AdoptPage::species:
            // The prompt depends on how the page was reached: from a running game it states the
            // fee; after a goodbye it offers a new pet; otherwise it greets a first start.
            if (game.adopt.opened_from_game)
                view.text = fill(
                    "Adopt a pet. The fee is {}, paid when you bring your new pet home. First, a "
                    "dog or a cat? (Escape goes back.)",
                    {money_text(adoption_fee)});
            else if (game.tick.said_goodbye)
                view.text = "When you're ready, choose a new pet. First, a dog or a cat?";
            else
                view.text = "Welcome to Tailwick! First, would you like a dog or a cat?";
            view.rows = {"A dog", "A cat"};
            view.back_shown = game.adopt.opened_from_game;
            break;
        case AdoptPage::breed:
            view.text = fill("Pick your {}'s breed.", {std::string(word)});
            view.rows = breed_names(state.species);
            // The extra row sits at index equal to the table size, which `next_page` takes as the
            // mixed-breed choice.
            view.rows.emplace_back("Mixed breed (you pick two breeds)");
            break;
        case AdoptPage::first_breed:
            view.text = "A mixed breed: pick the first breed.";
            view.rows = breed_names(state.species);
            break;
        case AdoptPage::second_breed:
            view.text = "Now pick the second breed.";
            view.rows = breed_names(state.species);
            break;
        case AdoptPage::color: {
            std::string breed = breed_row_name(state.species, state.breed);
            if (state.breed2)
                breed =
                    fill("{} and {} mix", {breed, breed_row_name(state.species, *state.breed2)});
            view.text = fill("What color is your {}?", {breed});
            // The colors come from the breed, or from both breeds for a mix, so this list changes
            // when the breed choice changes.
            for (const std::string& color : colors_of(state))
                view.rows.push_back(capitalize_first(color));
            break;
        }
        case AdoptPage::sex:
            view.text = fill("Is your {} a boy or a girl?", {std::string(word)});
            view.rows = {"Boy", "Girl"};
            break;
        case AdoptPage::age:
            view.text = fill("How old is your {} to start with? Your {} grows up as you play.",
                             {std::string(word), std::string(word)});
            // Rows 0, 1 and 2 become the stored age through `next_page`'s clamp to 2.
            view.rows = {
                state.species == Species::cat ? "Kitten (10 weeks old)" : "Puppy (10 weeks old)",
                "Grown up (3 years old)", "Older (9 years old)"};
            break;
        case AdoptPage::indoor:
            view.text = "Is your cat an indoor cat, or in and out? You can change this later.";
            view.rows = {"Indoor only (the safest)",
                         "In and out: uses the pet door, explores the neighborhood, and comes home "
                         "(a small risk of trouble outside)"};
            break;
        case AdoptPage::name:
            view.text = fill("Last of all, what's your {}'s name? Type it, then press Enter.",
                             {std::string(word)});
            // The name page is typed, not chosen, so it shows no list and a done button instead.
            view.list_shown = false;
            view.done_button = true;
            break;
        case AdoptPage::count:
            break;
    }
    return view;
}

namespace {

// Records the answer in `state` and returns the page to show next, or, for an answer it won't
// take, no page and a message; it does not change `state.page` itself.
AdoptStep next_page(AdoptState& state, uint64_t r) {
    const uint64_t breeds = breed_table(state.species).size();
    switch (state.page) {
        case AdoptPage::species:
            // A new species clears the breeds, since breed numbers index a different table for
            // each species.
            state.species = r == 1 ? Species::cat : Species::dog;
            state.breed = 0;
            state.breed2.reset();
            return {AdoptPage::breed, {}};
        case AdoptPage::breed:
            // With a table of N breeds, rows 0 to N-1 pick a pure breed; row N, the "Mixed breed"
            // row, leads to first_breed.
            if (r < breeds) {
                state.breed = r;
                state.breed2.reset();
                return {AdoptPage::color, {}};
            }
            return {AdoptPage::first_breed, {}};
        case AdoptPage::first_breed:
            state.breed = std::min(r, breeds - 1);
            return {AdoptPage::second_breed, {}};
        case AdoptPage::second_breed:
            // The second breed is clamped the same way as the first before the comparison, so two
            // out-of-range rows both become the last breed and are refused as equal.
            if (std::min(r, breeds - 1) == state.breed)
                return {std::nullopt, "Pick a different breed from the first one."};
            state.breed2 = std::min(r, breeds - 1);
            return {AdoptPage::color, {}};
        case AdoptPage::color: {
            const std::vector<std::string> colors = colors_of(state);
            // An out-of-range row takes the first color, and an empty color list leaves the color
            // empty.
            state.color = colors.empty() ? std::string{} : colors[r < colors.size() ? r : 0];
            return {AdoptPage::sex, {}};
        }
        case AdoptPage::sex:
            state.sex = r == 0 ? Sex::boy : Sex::girl;
            return {AdoptPage::age, {}};
        case AdoptPage::age:
            state.age = static_cast<uint8_t>(std::min<uint64_t>(r, 2));
            // Only cats get the indoor page; dogs go straight to the name.
            return {state.species == Species::cat ? AdoptPage::indoor : AdoptPage::name, {}};
        case AdoptPage::indoor:
            state.outdoor = r == 1;
            return {AdoptPage::name, {}};
        case AdoptPage::name:
        case AdoptPage::count:
            return {};
    }
    return {};
}

}  // namespace

AdoptStep adopt_next(AdoptState& state, int row) {
    // A negative row, such as no selection, is taken as row 0.
    const uint64_t r = row < 0 ? 0 : static_cast<uint64_t>(row);
    const AdoptPage page = state.page;
    AdoptStep step = next_page(state, r);
    // The row is remembered under the page it was given on, and only when the step moves on, so a
    // refused second breed leaves the earlier choice in place.
    if (step.show) state.chosen_rows[static_cast<size_t>(page)] = r;
    return step;
}

size_t adopt_chosen_row(const AdoptState& state, AdoptPage page) {
    return static_cast<size_t>(state.chosen_rows[static_cast<size_t>(page)]);
}

std::optional<AdoptPage> adopt_back(const AdoptState& state) {
    switch (state.page) {
        case AdoptPage::first_breed:
            return AdoptPage::breed;
        case AdoptPage::second_breed:
            return AdoptPage::first_breed;
        case AdoptPage::color:
            // Back from color returns to second_breed only for a mix; a pure breed came from the
            // breed page.
            return state.breed2 ? AdoptPage::second_breed : AdoptPage::breed;
        case AdoptPage::sex:
            return AdoptPage::color;
        case AdoptPage::age:
            return AdoptPage::sex;
        case AdoptPage::name:
            return state.species == Species::cat ? AdoptPage::indoor : AdoptPage::age;
        case AdoptPage::indoor:
            return AdoptPage::age;
        case AdoptPage::breed:
            return AdoptPage::species;
        case AdoptPage::species:
        case AdoptPage::count:
            return std::nullopt;
    }
    return std::nullopt;
}

// Trimmed by `limit_pet_name`; the first letter is capitalised only when no capital appears
// anywhere, so "rex" becomes "Rex" while "mcDuff" stays as typed.
std::string adoption_name(std::string_view typed) {
    const std::string name = limit_pet_name(typed);
    if (has_capital(name)) return std::string(name);
    return capitalize_first(name);
}

AdoptFinish finish_adoption(GameState& game, std::string_view typed_name, uint64_t seed) {
    AdoptState& state = game.adopt;
    const std::string name = adoption_name(typed_name);
    AdoptFinish finish;
    // An empty name changes nothing and only asks for one.
    if (name.empty()) {
        finish.speak =
            fill("Please type a name for your {}.", {std::string(species_word(state.species))});
        return finish;
    }
    if (game.household) {
        // A name is taken if it is already in use, or if its file name equals that of any pet's
        // name, since two pets can't share a file.
        bool taken = pet_name_in_use(*game.household, name);
        const std::string file = pet_file_name(name);
        for (const Pet& pet : game.household->pets)
            taken = taken || pet_file_name(pet.name) == file;
        if (taken) {
            finish.speak = name_taken_line(name);
            return finish;
        }
    }
    Pet pet = new_pet(state.species, name, state.sex, state.breed, state.breed2.has_value(),
                      state.breed2.value_or(0), state.color, state.age, seed);
    pet.outdoor = state.species == Species::cat && state.outdoor ? 1 : 0;

    if (game.adopt.opened_from_game) {
        // Cleared before any of the returns below, so every outcome of this path leaves the flag
        // off.
        game.adopt.opened_from_game = false;
        if (!game.household) {
            finish.outcome = AdoptOutcome::dropped;
            return finish;
        }
        Household& household = *game.household;
        // The limits are checked against the pet cap from the settings and the adoption fee; a
        // refusal is spoken and leaves the household untouched.
        if (auto refusal = check_adoption_limits(household, max_pets_by_setting(game.settings),
                                                 adoption_fee)) {
            finish.outcome = AdoptOutcome::refused;
            finish.speak = std::move(*refusal);
            return finish;
        }
        finish.lines = adopt_pet(household, std::move(pet), adoption_fee);
        // A failure is told by the tick that collects it.
        save_in_background(game);
        back_up_in_background(game);
        // Shows the last pet in the household after the adoption.
        game.shown_pet = household.pets.size() - 1;
        finish.outcome = AdoptOutcome::joined;
        return finish;
    }

    // A first pet, or a new start after the last one died. The supplies and
    // the goodbye are only let go once the new household is safely saved,
    // so a failed save leaves the next try where this one started.
    if (game.tick.kept_supplies) add_supplies(pet.supplies, *game.tick.kept_supplies);
    // The kept supplies are merged into the pet before the household is built around it.
    Household household = new_household(std::move(pet));
    // Started where an old game's files may be left (its household file,
    // its backups): its saves must be newer than any of them.
    household.save_number = newest_save_number(game.folder);
    // Pets that left before it began stay gone in this game too.
    household.left = game.tick.kept_left;
    // Pets recorded on disk as having left are added to those kept from before.
    add_left_pets(household.left, left_pets_on_disk(game.folder));
    SaveBatch first_save = prepare_save(game.folder, household);
    first_save.first_save = true;
    // This save is waited for, unlike the background saves above; on failure the kept supplies,
    // left pets and goodbye flag stay in `game.tick`, and only files still held are added to
    // `kept_left`.
    if (auto failure = save_and_wait(game.saving.writer, first_save)) {
        keep_untaken_files(game, household);
        finish.outcome = AdoptOutcome::save_failed;
        finish.error = std::move(failure->message);
        return finish;
    }
    // Removes from `household.left` the entries that `past_lines_written` reports for the first
    // save.
    forget_left_pets(household.left, past_lines_written(first_save));
    game.tick.kept_left.clear();
    game.tick.kept_supplies.reset();
    game.tick.said_goodbye = false;
    submit_save(game.saving.writer, prepare_backups(game.folder, household));
    // A new game starts with both notices marked as told; the settings save's result is ignored.
    if (!game.settings.alpha5_told || !game.settings.alpha6_told) {
        game.settings.alpha5_told = 1;
        game.settings.alpha6_told = 1;
        (void)save_settings(game.folder, game.settings);
    }
    const Pet& first = household.pets.front();
    // The note is filled while `first` still refers into the local household, before that
    // household is moved into `game.household`.
    finish.note = fill("Welcome home, {}! {}", {first.name, whereabouts(first)});
    game.household = std::move(household);
    game.shown_pet = 0;
    finish.outcome = AdoptOutcome::started;
    return finish;
}

}  // namespace tw
