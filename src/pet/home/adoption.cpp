/*
 * Runs adoption. check_adoption_limits gives the first reason to refuse.
 * refresh_shelter_candidates fills household.candidates with up to four animals generated from
 * household.seed, and describe_candidate and personality turn each animal into one line.
 * adopt_from_shelter hands the chosen animal to adopt_pet, which merges its supplies, places its
 * crate and records a relationship with each existing pet. Any shelter adoption empties the
 * candidate list, so the list must be refreshed before another pick.
 */
#include "pet/home/adoption.h"

#include <algorithm>
#include <utility>

#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

constexpr size_t shelter_size = 4;
// A shelter whose names are all taken gives up after this many names.
constexpr int shelter_name_draws = 100;

// Every draw comes from household.seed in a fixed order: breed, mix, second breed, color, age,
// sex, then pet seed. Reordering them changes which animals a given seed produces.
Pet make_candidate(Species species, std::string_view name, Household& household) {
    uint64_t& seed = household.seed;
    const uint64_t rows = species == Species::dog ? 11 : 10;
    const uint64_t breed = random_below(seed, rows);
    const bool mix = random_fraction(seed) < 0.4f;
    uint64_t breed2 = 0;
    // Shifting by 1 .. rows - 1 never lands on the first breed again.
    if (mix) breed2 = (breed + 1 + random_below(seed, rows - 1)) % rows;
    const std::vector<std::string> colors = breed_colors(species, breed, mix, breed2);
    const std::string color = colors[random_below(seed, colors.size())];
    // The low two bits give age class 0 one time in four, class 2 one time in four, and class 1
    // half the time.
    const uint64_t age_bits = xorshift_step(seed) & 3;
    const uint8_t age_class = age_bits == 0 ? 0 : age_bits == 3 ? 2 : 1;
    const Sex sex = random_fraction(seed) < 0.5f ? Sex::boy : Sex::girl;
    const uint64_t pet_seed = xorshift_step(seed);
    Pet pet = new_pet(species, name, sex, breed, mix, breed2, color, age_class, pet_seed);
    // Issues are rolled from a local state derived from the pet's own seed, so rolling them leaves
    // household.seed untouched.
    uint64_t issue_state = (pet_seed & ~uint64_t{1}) ^ 0xD1B54A32D192ED03ULL;
    roll_issues(pet, issue_state);
    return pet;
}

// Picks the first line that fits, in this order. Once shyness is revealed only the energy test
// applies, so the "Shy at first" line can then never be chosen.
std::string personality(const Pet& pet) {
    const BreedTraits traits = breed_traits(pet);
    const bool shy_known = std::any_of(pet.issues.begin(), pet.issues.end(), [](const Issue& i) {
        return i.kind == IssueKind::shy && i.revealed;
    });
    if (shy_known) {
        return traits.energy >= 1.3f ? "Full of energy and loves to play."
                                     : "Sweet, once you get to know each other.";
    }
    if (traits.friendliness >= 0.8f) return "Very friendly, and gets along with almost everyone.";
    if (pet.easygoing >= 0.75) return "Easygoing and relaxed.";
    if (traits.energy >= 1.3f) return "Full of energy and loves to play.";
    if (pet.bond < 30) return "Shy at first, but sweet once you get to know each other.";
    if (traits.sleepiness >= 1.3f || traits.calmness >= 0.8f) return "Calm, and loves a cozy nap.";
    return "Curious and affectionate.";
}

}  // namespace

std::optional<std::string> check_adoption_limits(const Household& household, size_t most,
                                                 int64_t fee) {
    // The pet count is checked before money, so a full household hears about the limit even when
    // it also can't pay.
    if (household.pets.size() >= most) {
        const size_t count = household.pets.size();
        return fill(
            "You have {} {}, the most allowed by Settings ({}). You can change that in "
            "Settings.",
            {uint_text(count), count == 1 ? "pet" : "pets", uint_text(most)});
    }
    if (household.supplies.money < fee) {
        return fill("The adoption fee is {}, and you have {}. Good care earns more every day.",
                    {money_text(fee), money_text(household.supplies.money)});
    }
    return std::nullopt;
}

std::string name_taken_line(std::string_view name) {
    return fill("You already have a pet named {}. Please pick another name.", {name});
}

std::vector<std::string> refresh_shelter_candidates(Household& household) {
    household.candidates.clear();
    int names_drawn = 0;
    // Stops at four animals or after 100 name draws, counting rejected names. A household that
    // holds most of the names may get fewer than four animals.
    while (household.candidates.size() < shelter_size && names_drawn < shelter_name_draws) {
        const size_t position = household.candidates.size();
        Species species = Species::cat;
        // Positions 1 and 3 are always cats. Positions 0 and 2 are cats three times in ten and
        // dogs otherwise.
        if (position != 1 && position != 3) {
            species = random_fraction(household.seed) < 0.3f ? Species::cat : Species::dog;
        }
        const auto& names = species == Species::dog ? dog_names : cat_names;
        const std::string_view name = names[random_below(household.seed, names.size())];
        ++names_drawn;
        const bool taken = std::any_of(household.candidates.begin(), household.candidates.end(),
                                       [&](const Pet& other) { return other.name == name; });
        // A name is rejected when an earlier animal in this list or a household pet already has
        // it, and the rejected draw still counts toward the limit.
        if (taken || pet_name_in_use(household, name)) continue;
        household.candidates.push_back(make_candidate(species, name, household));
    }
    std::vector<std::string> rows;
    for (const Pet& pet : household.candidates)
        rows.push_back(describe_candidate(pet));
    return rows;
}

std::string describe_candidate(const Pet& pet) {
    const bool dog = pet.species == Species::dog;
    // An animal under 365 days old is called a puppy or kitten instead of being given an age.
    const std::string age = pet.age_days < 365 ? std::string(dog ? "puppy" : "kitten")
                                               : fill("{} old", {age_text(pet.age_days)});
    std::string issues = issues_summary(pet);
    // The leading space separates the issues from the personality sentence, and is added only when
    // there are issues.
    if (!issues.empty()) issues.insert(0, " ");
    return fill("{}, a {}, {}, {} {}, {}. {}{}",
                {pet.name, girl_boy(pet), age, breed_name(pet), dog ? "dog" : "cat", pet.color,
                 personality(pet), issues});
}

Lines adopt_from_shelter(Household& household, size_t index, size_t most) {
    if (const auto refusal = check_adoption_limits(household, most, shelter_fee)) {
        return {say(*refusal)};
    }
    // Limits are checked before the index, so an index past the list still gets the limit refusal
    // when one applies.
    if (index >= household.candidates.size()) return {};
    // The shelter's animals were named against the household as it was; a
    // pet that has since taken the name must not be joined by a second one
    // (two pets of one name would share one pet file).
    const std::string_view wanted = household.candidates[index].name;
    if (pet_name_in_use(household, wanted)) return {say(name_taken_line(wanted))};

    // Taking one animal clears the whole list. Name, sex and issues are copied first because the
    // pet is then moved into adopt_pet.
    Pet pet = std::move(household.candidates[index]);
    household.candidates.clear();
    const bool cat = pet.species == Species::cat;
    const std::string name = pet.name;
    const Sex sex = pet.sex;
    const std::string issues = issues_summary(pet);

    Lines lines = adopt_pet(household, std::move(pet), shelter_fee);
    if (cat) {
        lines.push_back(
            say(fill("{} starts out as an indoor cat. \"Indoor or in-and-out cat\" in "
                     "the Things to do list changes that.",
                     {name})));
    }
    if (!issues.empty()) {
        lines.push_back(
            say(fill("The shelter said {} With good care, time and training, that "
                     "usually gets better. Health tells you how {} coming along.",
                     {issues, shes_hes(sex)})));
    }
    return lines;
}

Lines adopt_pet(Household& household, Pet pet, int64_t fee) {
    Supplies& shared = household.supplies;
    // The pet's supplies are moved out and reset, so the pet holds none and all of them now belong
    // to the household.
    Supplies came = std::move(pet.supplies);
    pet.supplies = Supplies{};
    shared.food.insert(shared.food.end(), came.food.begin(), came.food.end());
    shared.toys.insert(shared.toys.end(), came.toys.begin(), came.toys.end());
    shared.litter += came.litter;
    // The fee comes out before any line is built, so the fee sentence shows the money left after
    // paying.
    shared.money = saturating_sub(shared.money, fee);

    std::vector<std::string> came_with{"a bag of food", "a toy"};
    if (pet.species == Species::cat) {
        came_with.emplace_back("some litter");
        // The box and the post are given only when the household has none yet, so only the first
        // cat brings them.
        if (!household.litter_box) {
            household.litter_box = 1;
            came_with.emplace_back("a litter box");
        }
        if (!household.post) {
            household.post = 1;
            came_with.emplace_back("a scratching post");
        }
    }
    came_with.push_back(fill("a {}", {crate_name(pet)}));

    pet.house.fresh = true;
    // The crate room is picked from the pets already present, before this pet joins the list.
    pet.crate_room = choose_crate_room(household.pets, pet.species);
    // The new pet takes the first pet's clock, or -1 when it is the first pet.
    pet.clock = household.pets.empty() ? -1 : household.pets.front().clock;
    pet.x = 0.3;
    pet.room = Room::living_room;
    pet.activity = Idle{PetPose::standing};

    std::vector<std::string> meetings;
    for (const Pet& other : household.pets) {
        const double score = first_meeting_score(household, pet, other);
        const double timer = random_fraction(household.seed) * 180.0 + 60.0;
        household.rels.push_back(Relationship{pet.id, other.id, score, timer});
        // A first-meeting score of 50 or more gives the friendly line; 49.9 gives the wary one.
        // Each relationship's timer falls between 60 and 240.
        meetings.push_back(fill(score >= 50
                                    ? "{} and {} sniff each other and seem to like each other."
                                    : "{} and {} aren't sure about each other yet. Give them "
                                      "time, and keep them apart if they squabble.",
                                {pet.name, other.name}));
    }

    std::string fee_text;
    // A fee of 0 adds no fee sentence.
    if (fee >= 1) {
        fee_text = fill(" You paid the {} adoption fee; you have {} left.",
                        {money_text(fee), money_text(shared.money)});
    }
    Lines lines;
    lines.push_back(say(fill("Welcome home, {}!{} {} came with {}.",
                             {pet.name, fee_text, she_he_cap(pet.sex), join_and(came_with)}),
                        pet.species == Species::cat ? SoundId::meow : SoundId::happy_yip));
    for (std::string& text : meetings)
        lines.push_back(say(std::move(text)));
    // The pet is pushed last, so the meeting loop above never pairs it with itself.
    household.pets.push_back(std::move(pet));
    return lines;
}

}  // namespace tw
