/*
 * Maps keys and command codes to what "Things to do" shows and who may take part, all read from
 * the rows of the command table. key_to_command scans the rows for a key, and is_shown tests each
 * row's ShownWhen condition against the household, so things_to_do_codes keeps table order. The
 * per-code queries index a row only after checking that the code is below command_count, so count
 * and none are handled without a row. The first_* finders return the lowest pet index that passes
 * a test. prompt_answers_at_top uses first_answerable_pet to keep at most one event flagged as
 * prompted, and plan_things_refresh compares shown texts with a fresh build to decide on replacing
 * the list and where the highlight goes.
 */
#include "shell/commands.h"

#include <algorithm>

#include "base/text.h"
#include "pet/events/answers.h"
#include "pet/home/household.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "shell/command_table.h"

namespace tw {

namespace {

// True when any pet is of the species; an empty list gives false.
bool has_species(const std::vector<Pet>& pets, Species species) {
    return std::any_of(pets.begin(), pets.end(),
                       [species](const Pet& pet) { return pet.species == species; });
}

bool has_accident(const Pet& pet) {
    return pet.mess_room != no_room;
}

bool waits_for_answer(const Pet& pet) {
    return event_waits_for_answer(pet.event.kind);
}

// Linear scan in household order: the index of the first pet passing the test, or nullopt when
// none does or the list is empty.
template <typename Test>
std::optional<size_t> first_pet(const std::vector<Pet>& pets, Test test) {
    for (size_t i = 0; i < pets.size(); ++i) {
        if (test(pets[i])) return i;
    }
    return std::nullopt;
}

bool is_shown(ShownWhen when, const Household& household, bool show_past_pets) {
    const std::vector<Pet>& pets = household.pets;
    switch (when) {
        case ShownWhen::always:
            return true;
        case ShownWhen::a_pet_is_dying:
            return first_dying_pet(pets).has_value();
        case ShownWhen::no_pet_is_dying:
            return !first_dying_pet(pets);
        case ShownWhen::an_answer_waits:
            return first_answerable_pet(pets).has_value();
        case ShownWhen::a_pet_is_stuck:
            return first_stuck_pet(pets).has_value();
        case ShownWhen::a_dog:
            return has_species(pets, Species::dog);
        case ShownWhen::a_cat:
            return has_species(pets, Species::cat);
        case ShownWhen::a_cat_or_litter_box:
            // The litter-box row stays listed for a household without a cat as long as a litter
            // box is set.
            return has_species(pets, Species::cat) || household.litter_box != 0;
        case ShownWhen::an_accident:
            return std::any_of(pets.begin(), pets.end(), has_accident);
        case ShownWhen::past_pets_shown:
            return show_past_pets;
    }
    // Reached only for a value outside the listed enumerators, which is then shown.
    return true;
}

}  // namespace

Command key_to_command(uint32_t key) {
    // Keys below 0x20 never give a command.
    if (key < 0x20) return Command::none;
    for (const CommandRow& row : command_rows()) {
        // A row whose key is 0 has no key. The first matching row wins, so with a duplicated key
        // the earlier row in the table decides.
        if (row.key != 0 && static_cast<uint32_t>(row.key) == key) return row.code;
    }
    return Command::none;
}

std::optional<size_t> first_dying_pet(const std::vector<Pet>& pets) {
    return first_pet(pets, [](const Pet& pet) { return pet.dying.has_value(); });
}

std::optional<size_t> first_answerable_pet(const std::vector<Pet>& pets) {
    return first_pet(pets, waits_for_answer);
}

Lines prompt_answers_at_top(std::vector<Pet>& pets) {
    Lines lines;
    const std::optional<size_t> top = first_answerable_pet(pets);
    for (size_t i = 0; i < pets.size(); ++i) {
        PetEvent& event = pets[i].event;
        // An optional compared with an index is unequal when empty, so with no waiting event every
        // flag is cleared; a pet pushed off the top is cleared too and is prompted again when it
        // returns.
        if (i != top) {
            event.prompted = false;
        } else if (!event.prompted) {
            event.prompted = true;
            lines.push_back(say(event_prompt(pets[i], event.kind, answer_rows(pets))));
        }
    }
    return lines;
}

std::optional<size_t> first_stuck_pet(const std::vector<Pet>& pets) {
    return first_pet(pets,
                     [](const Pet& pet) { return pet.event.kind == EventKind::stuck_up_high; });
}

std::string command_label(Command code, const std::vector<Pet>& pets) {
    // An empty household or a code at or past command_count (count, none) gives an empty string.
    if (pets.empty() || static_cast<int>(code) >= command_count) return {};
    const CommandRow& row = command_row(code);
    // A row with a label function builds its text from the pets; otherwise its fixed text is used.
    return row.label ? row.label(pets) : std::string(row.text);
}

bool pet_can_do(Command code, const Pet& pet) {
    // Codes without a row accept every pet.
    if (static_cast<int>(code) >= command_count) return true;
    switch (command_row(code).takers) {
        case Takers::dogs:
            return pet.species == Species::dog;
        case Takers::cats:
            return pet.species == Species::cat;
        case Takers::with_accident:
            return has_accident(pet);
        case Takers::with_coat:
            // A breed whose hairless trait is nonzero is left out.
            return breed_traits(pet).hairless == 0;
        default:
            return true;
    }
}

bool is_household_command(Command code) {
    // Codes without a row, none included, count as household commands, so they never ask for a
    // pet.
    return static_cast<int>(code) >= command_count ||
           command_row(code).takers == Takers::household;
}

bool offers_all_of_them(Command code) {
    return static_cast<int>(code) < command_count && command_row(code).all_of_them;
}

std::string_view no_pet_refusal(Command code) {
    // Codes without a row and takers with no refusal of their own share the general wording.
    if (static_cast<int>(code) >= command_count) return "None of your pets can do that right now.";
    switch (command_row(code).takers) {
        case Takers::dogs:
            return "None of your pets is a dog. Cats don't go for walks.";
        case Takers::with_accident:
            return "There's nothing to clean up.";
        case Takers::cats:
            return "You don't have a cat.";
        default:
            return "None of your pets can do that right now.";
    }
}

std::vector<Command> things_to_do_codes(const Household& household, bool show_past_pets) {
    std::vector<Command> codes;
    for (const CommandRow& row : command_rows()) {
        if (is_shown(row.shown, household, show_past_pets)) codes.push_back(row.code);
    }
    return codes;
}

ThingsToDo things_to_do(const Household& household, bool show_past_pets) {
    ThingsToDo things;
    things.codes = things_to_do_codes(household, show_past_pets);
    // texts is filled in the same order as codes, so index n of one matches index n of the other.
    things.texts.reserve(things.codes.size());
    for (Command code : things.codes)
        things.texts.push_back(command_label(code, household.pets));
    return things;
}

ThingsRefresh plan_things_refresh(const std::vector<std::string>& shown,
                                  std::optional<size_t> highlighted,
                                  const std::vector<Command>& shown_codes, const ThingsToDo& next) {
    // Only the texts are compared; identical texts give replace false and highlight 0, and the
    // highlight is then not used.
    if (shown == next.texts) return {};
    std::optional<Command> remembered;
    // The old highlight is resolved through the codes of the list as shown; an index past their
    // end is dropped.
    if (highlighted && *highlighted < shown_codes.size()) remembered = shown_codes[*highlighted];
    size_t highlight = 0;
    if (remembered) {
        const auto it = std::find(next.codes.begin(), next.codes.end(), *remembered);
        // Example: shown codes feed, play, vet with highlight 2 (vet); next codes feed, vet give
        // highlight 1. Had vet gone, it would stay 0, the first row.
        if (it != next.codes.end()) highlight = static_cast<size_t>(it - next.codes.begin());
    }
    return {true, highlight};
}

}  // namespace tw
