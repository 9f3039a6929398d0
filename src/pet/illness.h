#pragma once
// Falling ill, starting to die, dying, and the guard that turns other
// commands away while a pet is dying.

#include <optional>
#include <string_view>

#include "pet/pet.h"

namespace tw {

struct IllnessInfo {
    uint8_t illness_class = 0;  // the vet's chances: 0 easy .. 3 old age
    int64_t price = 0;          // treatment, in dollars
    std::string_view phrase;    // names the illness inside a sentence
    std::string_view state;     // "has a cough": the predicate of a warning
};

// The row of an illness; not ill (and any unknown value) reads as class 0
// with empty words.
const IllnessInfo& illness_info(Illness illness);

// How long each illness may run (seconds of pet time) before the pet starts
// dying; none for old age and for not ill.
std::optional<double> illness_limit(Illness illness);

// Makes a well pet ill and tells the player. `cause` completes the upset
// tummy's first sentence ("the food that didn't agree with"); other
// illnesses ignore it.
void fall_ill(Pet& pet, Illness illness, std::string_view cause, Lines& lines);

// The hour of dying begins (nothing happens when it already has).
void start_dying(Pet& pet, Lines& lines);

// The pet dies of `cause`: sets `death` with the goodbye and the cause words.
void pass_away(Pet& pet, Illness cause, bool at_vet, Lines& lines);

// The refusal every command but the vet gets while the pet is dying.
std::optional<Lines> too_sick_guard(const Pet& pet);

}  // namespace tw
