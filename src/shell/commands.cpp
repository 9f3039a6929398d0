#include "shell/commands.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "pet/events/answers.h"
#include "pet/home/adoption.h"
#include "pet/pronouns.h"
#include "update/update_info.h"

namespace tw {

namespace {

bool has_species(const std::vector<Pet>& pets, Species species) {
    return std::any_of(pets.begin(), pets.end(),
                       [species](const Pet& pet) { return pet.species == species; });
}

bool has_accident(const Pet& pet) {
    return pet.mess_room != no_room;
}

bool waits_for_answer(const Pet& pet) {
    const auto kind = static_cast<int32_t>(pet.event.kind);
    return kind >= static_cast<int32_t>(EventKind::shoe) &&
           kind <= static_cast<int32_t>(EventKind::begging);
}

template <typename Test>
std::optional<size_t> first_pet(const std::vector<Pet>& pets, Test test) {
    for (size_t i = 0; i < pets.size(); ++i) {
        if (test(pets[i])) return i;
    }
    return std::nullopt;
}

// One text for a single pet, where it names the pet, and another for several.
std::string one_or_several(const std::vector<Pet>& pets, std::string_view one,
                           std::string_view several) {
    if (pets.size() == 1) return fill(one, {pets[0].name});
    return std::string(several);
}

std::string show_label(const std::vector<Pet>& pets) {
    const bool dogs = has_species(pets, Species::dog);
    const bool cats = has_species(pets, Species::cat);
    std::string_view shows = "a dog show, trick contest or cat show";
    if (!cats) shows = "a dog show or trick contest";
    if (!dogs) shows = "a cat show";
    return fill("Enter {} (E)", {shows});
}

std::string crate_label(const std::vector<Pet>& pets) {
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

std::string answer_label(const std::vector<Pet>& pets, bool first) {
    const std::optional<size_t> who = first_answerable_pet(pets);
    if (!who) return {};
    const EventAnswers labels = event_responses(pets[*who], pets[*who].event.kind);
    return first ? labels.first : labels.second;
}

// Indexed by virtual key - 0x20, from the space bar to X.
constexpr std::array<Command, 57> key_table = [] {
    std::array<Command, 57> table{};
    table.fill(no_command);
    const auto set = [&table](char key, Command code) {
        table[static_cast<size_t>(key - 0x20)] = code;
    };
    set(' ', cmd::pet);
    set('A', cmd::move);
    set('B', cmd::nap);
    set('C', cmd::call);
    set('E', cmd::show);
    set('F', cmd::feed);
    set('G', cmd::treat);
    set('H', cmd::health);
    set('J', cmd::odd_jobs);
    set('K', cmd::trick);
    set('L', cmd::where);
    set('M', cmd::money);
    set('O', cmd::let_out);
    set('P', cmd::play);
    set('R', cmd::train);
    set('S', cmd::status);
    set('T', cmd::walk);
    set('U', cmd::store);
    set('V', cmd::vet);
    set('W', cmd::water);
    set('X', cmd::scoop);
    return table;
}();

}  // namespace

Command key_to_command(uint32_t key) {
    if (key < 0x20 || key - 0x20 >= key_table.size()) return no_command;
    return key_table[key - 0x20];
}

std::optional<size_t> first_dying_pet(const std::vector<Pet>& pets) {
    return first_pet(pets, [](const Pet& pet) { return pet.dying.has_value(); });
}

std::optional<size_t> first_answerable_pet(const std::vector<Pet>& pets) {
    return first_pet(pets, waits_for_answer);
}

std::optional<size_t> first_stuck_pet(const std::vector<Pet>& pets) {
    return first_pet(pets,
                     [](const Pet& pet) { return pet.event.kind == EventKind::stuck_up_high; });
}

std::string command_label(Command code, const std::vector<Pet>& pets) {
    if (pets.empty()) return {};
    switch (code) {
        case cmd::feed:
            return "Feed (F)";
        case cmd::water:
            return "Water (W)";
        case cmd::play:
            return "Play (P)";
        case cmd::walk:
            return "Take for a walk (T)";
        case cmd::let_out:
            if (pets.size() > 1) return "Let outside, or back in (O)";
            if (pets[0].room == Room::back_yard) return fill("Let {} back in (O)", {pets[0].name});
            return "Let outside into the back yard (O)";
        case cmd::nap:
            return "Bedtime or nap (B)";
        case cmd::pet:
            return "Pet (Space)";
        case cmd::belly_rub:
            return "Belly rub";
        case cmd::scratch_ears:
            return "Scratch behind the ears";
        case cmd::cuddle:
            return "Cuddle";
        case cmd::clean_up:
            return "Clean up the accident";
        case cmd::treat:
            return "Give a treat (G)";
        case cmd::train:
            return "Train a trick (R)";
        case cmd::trick:
            return "Do a trick to show off (K)";
        case cmd::store:
            return "Go to the pet store (U)";
        case cmd::vet:
            if (const auto dying = first_dying_pet(pets)) {
                return fill("Rush {} to the vet! (V)", {pets[*dying].name});
            }
            return "Go to the vet (V)";
        case cmd::money:
            return "Money and supplies (M)";
        case cmd::past_pets:
            return "Past pets";
        case cmd::brush:
            return one_or_several(pets, "Brush {}'s coat", "Brush a pet's coat");
        case cmd::nails:
            return one_or_several(pets, "Trim {}'s nails", "Trim a pet's nails");
        case cmd::bath:
            return one_or_several(pets, "Give {} a bath", "Give a pet a bath");
        case cmd::show:
            return show_label(pets);
        case cmd::odd_jobs:
            return "Odd jobs (J)";
        case cmd::trophies:
            return "Trophies and ribbons";
        case cmd::answer_first:
            return answer_label(pets, true);
        case cmd::answer_second:
            return answer_label(pets, false);
        case cmd::move:
            return "Move a pet to another room (A)";
        case cmd::scoop:
            return "Scoop the litter box (X)";
        case cmd::doors:
            return "Doors and gates";
        case cmd::crate:
            return crate_label(pets);
        case cmd::where_things_go:
            return "Where things go: the litter box, crates and carriers";
        case cmd::indoor_outdoor:
            return "Indoor or in-and-out cat";
        case cmd::cat_fun:
            return "Cat fun: laser pointer, feather wand, catnip, a box";
        case cmd::help_down:
            if (const auto stuck = first_stuck_pet(pets)) {
                return fill("Help {} down", {pets[*stuck].name});
            }
            return "Help down";
        case cmd::adopt:
            return fill("Adopt a pet (fee {})", {money_text(adoption_fee)});
        case cmd::shelter:
            return fill("Visit the animal shelter (fee {})", {money_text(shelter_fee)});
        case cmd::call:
            return one_or_several(pets, "Call {} (C)", "Call a pet (C)");
        case cmd::where:
            return one_or_several(pets, "Where is {}? (L)", "Where are your pets? (L)");
        case cmd::status:
            return "Status: what does it need? (S)";
        case cmd::health:
            return "Health (H)";
        case cmd::hide:
            return "Hide in the system tray (Escape)";
        case cmd::settings:
            return "Settings";
        case cmd::check_version:
            return fill("Check for a new version (you have {})", {version_label(running_version)});
        case cmd::exit:
            return "Exit (Alt+F4)";
        default:
            return {};
    }
}

bool pet_can_do(Command code, const Pet& pet) {
    switch (code) {
        case cmd::walk:
            return pet.species == Species::dog;
        case cmd::clean_up:
            return has_accident(pet);
        case cmd::brush:
            return breed_traits(pet).hairless == 0;
        case cmd::indoor_outdoor:
        case cmd::cat_fun:
            return pet.species == Species::cat;
        default:
            return true;
    }
}

bool is_household_command(Command code) {
    switch (code) {
        case cmd::money:
        case cmd::past_pets:
        case cmd::answer_first:
        case cmd::answer_second:
        case cmd::scoop:
        case cmd::doors:
        case cmd::where_things_go:
        case cmd::help_down:
        case cmd::adopt:
        case cmd::shelter:
            return true;
        default:
            return code >= cmd::hide;
    }
}

bool offers_all_of_them(Command code) {
    switch (code) {
        case cmd::feed:
        case cmd::water:
        case cmd::let_out:
        case cmd::nap:
        case cmd::pet:
        case cmd::belly_rub:
        case cmd::scratch_ears:
        case cmd::cuddle:
        case cmd::clean_up:
        case cmd::call:
        case cmd::where:
        case cmd::status:
        case cmd::health:
            return true;
        default:
            return false;
    }
}

std::string_view no_pet_refusal(Command code) {
    switch (code) {
        case cmd::walk:
            return "None of your pets is a dog. Cats don't go for walks.";
        case cmd::clean_up:
            return "There's nothing to clean up.";
        case cmd::indoor_outdoor:
        case cmd::cat_fun:
            return "You don't have a cat.";
        default:
            return "None of your pets can do that right now.";
    }
}

size_t max_pets_by_setting(uint64_t pet_cap) {
    constexpr std::array<size_t, 6> limits{1, 2, 3, 4, 6, 8};
    return limits[std::min<uint64_t>(pet_cap, limits.size() - 1)];
}

std::vector<Command> things_to_do_codes(const Household& household, bool show_past_pets) {
    const std::vector<Pet>& pets = household.pets;
    const bool dying = first_dying_pet(pets).has_value();
    const bool cat = has_species(pets, Species::cat);
    std::vector<Command> codes;
    codes.reserve(command_count);
    const auto add = [&codes](std::initializer_list<Command> more) {
        for (Command code : more)
            codes.push_back(code);
    };
    if (dying) add({cmd::vet});
    if (first_answerable_pet(pets)) add({cmd::answer_first, cmd::answer_second});
    if (first_stuck_pet(pets)) add({cmd::help_down});
    add({cmd::feed, cmd::water, cmd::play});
    if (has_species(pets, Species::dog)) add({cmd::walk});
    add({cmd::let_out, cmd::nap, cmd::treat, cmd::pet, cmd::belly_rub, cmd::scratch_ears,
         cmd::cuddle, cmd::brush, cmd::nails, cmd::bath});
    if (std::any_of(pets.begin(), pets.end(), has_accident)) add({cmd::clean_up});
    add({cmd::move});
    if (cat || household.litter_box != 0) add({cmd::scoop});
    if (cat) add({cmd::cat_fun});
    add({cmd::crate, cmd::doors, cmd::where_things_go});
    if (cat) add({cmd::indoor_outdoor});
    add({cmd::train, cmd::trick, cmd::store});
    if (!dying) add({cmd::vet});
    add({cmd::show, cmd::odd_jobs, cmd::money, cmd::trophies, cmd::adopt, cmd::shelter, cmd::call,
         cmd::where, cmd::status, cmd::health});
    if (show_past_pets) add({cmd::past_pets});
    add({cmd::hide, cmd::settings, cmd::check_version, cmd::exit});
    return codes;
}

ThingsToDo things_to_do(const Household& household, bool show_past_pets) {
    ThingsToDo things;
    things.codes = things_to_do_codes(household, show_past_pets);
    things.texts.reserve(things.codes.size());
    for (Command code : things.codes)
        things.texts.push_back(command_label(code, household.pets));
    return things;
}

ThingsRefresh plan_things_refresh(const std::vector<std::string>& shown,
                                  std::optional<size_t> highlighted,
                                  const std::vector<Command>& shown_codes, const ThingsToDo& next) {
    if (shown == next.texts) return {};
    std::optional<Command> remembered;
    if (highlighted && *highlighted < shown_codes.size()) remembered = shown_codes[*highlighted];
    size_t highlight = 0;
    if (remembered) {
        const auto it = std::find(next.codes.begin(), next.codes.end(), *remembered);
        if (it != next.codes.end()) highlight = static_cast<size_t>(it - next.codes.begin());
    }
    return {true, highlight};
}

}  // namespace tw
