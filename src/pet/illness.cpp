/*
 * Holds the illness table and drives a pet through falling ill, starting to die and passing away,
 * each step queueing a spoken line. The table is read with the Illness value as index, and lookups
 * fall back when a value lies past its end. fall_ill sets sick only on a well pet, start_dying
 * starts the dying timer once, and pass_away clears that timer and fills death. too_sick_guard is
 * the check other commands make while the timer runs.
 */
#include "pet/illness.h"

#include <array>
#include <cmath>

#include "base/code_table.h"
#include "base/text.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

// Rows are read by Illness value as index; their texts run tummy, weak, cough, serious, old age,
// hairballs, wound, the same order as fall_ill's cases.
constexpr auto illness_table = one_row_per_code<Illness, IllnessInfo>({
    {0, 25, "an upset tummy", "has an upset tummy"},
    {1, 45, "weakness from hunger and thirst", "is weak from hunger and thirst"},
    {1, 40, "a cough", "has a cough"},
    {2, 120, "a serious illness", "has a serious illness"},
    {3, 30, "old age", "is very old and frail"},
    {0, 35, "hairballs that keep coming back", "has hairballs that keep coming back"},
    {1, 50, "a wound from a fight outside", "has a wound from a fight outside"},
});

// Class 0, price 0 and empty words, returned for any value past the table's end.
const IllnessInfo not_ill{};

}  // namespace

const IllnessInfo& illness_info(Illness illness) {
    const auto index = static_cast<size_t>(illness);
    return index < illness_table.size() ? illness_table[index] : not_ill;
}

// Limits are seconds: 129600 is 36 hours, 36000 is 10 hours, 172800 is 48 hours, 108000 is 30
// hours, and 259200 is 72 hours.
std::optional<double> illness_limit(Illness illness) {
    switch (illness) {
        case Illness::tummy:
            return 129600;
        case Illness::weak:
            return 36000;
        case Illness::cough:
            return 172800;
        case Illness::serious:
            return 108000;
        case Illness::hairballs:
            return 259200;
        case Illness::wound:
            return 172800;
        default:
            return std::nullopt;
    }
}

void fall_ill(Pet& pet, Illness illness, std::string_view cause, Lines& lines) {
    // A running illness is never replaced, and sick_for restarts only with a new one.
    if (pet.sick != Illness::none) return;
    // A value with no table row is ignored, so every illness set here has a row for illness_info.
    if (static_cast<size_t>(illness) >= illness_table.size()) return;
    pet.sick = illness;
    pet.sick_for = 0;
    const std::string_view name = pet.name;
    std::string text;
    switch (illness) {
        case Illness::tummy:
            // With a cause, her/him follows it. For example, "the food that didn't agree with"
            // reads "...an upset tummy from the food that didn't agree with her."
            text = cause.empty()
                       ? fill("{} has an upset tummy. Press V to take {} to the vet.",
                              {name, her_him(pet.sex)})
                       : fill("{} has an upset tummy from {} {}. Press V to take {} to the vet.",
                              {name, cause, her_him(pet.sex), her_him(pet.sex)});
            break;
        case Illness::weak:
            text = fill(
                "{} is weak from going without food or water too long. {} needs the vet: press V.",
                {name, she_he_cap(pet.sex)});
            break;
        case Illness::cough:
            text = fill("{} is coughing. {} has caught a bug. Press V to take {} to the vet.",
                        {name, she_he_cap(pet.sex), her_him(pet.sex)});
            break;
        case Illness::serious:
            text = fill("{} seems really sick. {} needs the vet: press V.",
                        {name, she_he_cap(pet.sex)});
            break;
        case Illness::oldage:
            text = fill(
                "{} is getting very old and frail now. Be gentle with {}. The vet can help keep {} "
                "comfortable.",
                {name, her_him(pet.sex), her_him(pet.sex)});
            break;
        case Illness::hairballs:
            text = fill(
                "{} keeps coughing up hairballs. {} needs the vet: press V. Brushing helps keep "
                "them away.",
                {name, she_he_cap(pet.sex)});
            break;
        case Illness::wound:
            text = fill(
                "{}'s wound from the fight needs looking after. Press V to take {} to the vet.",
                {name, her_him(pet.sex)});
            break;
        case Illness::count:
        case Illness::none:
            break;
    }
    lines.push_back(say(std::move(text), SoundId::whine, pet_pan(pet), true));
}

void start_dying(Pet& pet, Lines& lines) {
    // Only the first call acts; a later call leaves the running timer alone.
    if (pet.dying) return;
    // A pet that starts dying while well is marked weak, so sick always has a phrase for the dying
    // and death lines.
    if (pet.sick == Illness::none) pet.sick = Illness::weak;
    pet.dying = dying_time;
    pet.nag_in.dying = 300;

    auto& activity = pet.activity;
    // An exploring pet is brought back to the kitchen at x 0.9 and lies down. The listed calm or
    // moving activities just switch to lying down. Any other activity, such as eating, playing or
    // Away, is left as it is.
    if (std::holds_alternative<Exploring>(activity)) {
        pet.room = Room::kitchen;
        pet.x = 0.9;
        activity = Idle{PetPose::lying_down};
    } else if (std::holds_alternative<InCrate>(activity) ||
               std::holds_alternative<Moving>(activity) || std::holds_alternative<Idle>(activity) ||
               std::holds_alternative<BeingPetted>(activity) ||
               std::holds_alternative<Sleeping>(activity) ||
               std::holds_alternative<Busy>(activity) ||
               std::holds_alternative<Grooming>(activity)) {
        activity = Idle{PetPose::lying_down};
    }

    // Old age has its own wording. Any other illness uses its table phrase; for a cough this gives
    // "She has a cough, and it's gotten very bad."
    const std::string middle = pet.sick == Illness::oldage
                                   ? fill("{} is very old, and {} time is coming.",
                                          {she_he_cap(pet.sex), her_his(pet.sex)})
                                   : fill("{} has {}, and it's gotten very bad.",
                                          {she_he_cap(pet.sex), illness_info(pet.sick).phrase});
    lines.push_back(
        say(fill("{} is dying! {} You have about an hour to get {} to the vet. Press V now.",
                 {pet.name, middle, her_him(pet.sex)}),
            SoundId::whine, pet_pan(pet), true));
}

void pass_away(Pet& pet, Illness cause, bool at_vet, Lines& lines) {
    // A cause with no table row becomes weak, so the phrase below is never the empty fallback.
    if (static_cast<size_t>(cause) >= illness_table.size()) cause = Illness::weak;
    const std::string_view phrase = illness_info(cause).phrase;
    std::string first;
    // Old age comes before at_vet, so it always reads as a peaceful passing.
    if (cause == Illness::oldage) {
        first = fill("{} passed away peacefully of old age, with you beside {}.",
                     {pet.name, her_him(pet.sex)});
    } else if (at_vet) {
        first = fill("The vet did everything possible, but {} passed away from {}.",
                     {pet.name, phrase});
    } else {
        first = fill("{} passed away from {}.", {pet.name, phrase});
    }
    // {3} reuses the fourth argument, the pet's name, to end the goodbye.
    std::string goodbye = fill(
        "{} {} was {} old. {} was a wonderful {}, and you gave {} a lot of love. Goodbye, {3}.",
        {first, she_he_cap(pet.sex), age_text(pet.age_days), pet.name, girl_boy(pet),
         her_him(pet.sex)});

    // The dying timer is cleared when death is set, so a dead pet no longer counts as dying; death
    // keeps the goodbye and the cause phrase.
    pet.dying.reset();
    pet.activity = Idle{PetPose::lying_down};
    pet.death = Death{goodbye, std::string(phrase)};
    lines.push_back(say(std::move(goodbye), SoundId::none, 0, true));
}

std::optional<Lines> too_sick_guard(const Pet& pet) {
    // Empty unless the dying timer is set, so callers carry on as normal.
    if (!pet.dying) return std::nullopt;
    return Lines{say(fill("{} is far too sick for that. {} needs the vet right now: press V.",
                          {pet.name, she_he_cap(pet.sex)}))};
}

}  // namespace tw
