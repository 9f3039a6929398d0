#pragma once
// The vet: a checkup and shots, the treatment of an illness, or, while the
// pet is dying, an emergency; the visit from the look-over to coming home,
// the vet's choice list and words, and the one-line warning the reports
// give for an ill or dying pet.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pet/pet.h"

namespace tw {

enum class VetVisitKind : uint8_t { checkup = 0, treatment = 1, emergency = 2 };

// What the vet says at the verdict, chosen when the pet leaves. It may sound
// more or less hopeful than the real chances, which follow the illness.
enum class Prognosis : uint8_t { easy = 0, good_chance = 1, not_good = 2, very_old = 3 };

// The vet command (V). A dying pet always goes as an emergency, and only a
// dying pet does: asked for an emergency otherwise, the vet treats an ill
// pet and gives a well one its checkup. An emergency never fails for
// money: what the money doesn't cover becomes vet debt.
Lines go_to_vet(Pet& pet, VetVisitKind kind);

// One tick of the visit under way. `kind` and `prognosis` are the away
// state's kind and level bytes, `time_left` the time left after this tick.
// Stores the away state back itself, and at the end brings the pet home (or
// it dies at the vet).
void advance_vet_visit(Pet& pet, uint8_t kind, uint8_t prognosis, double time_left, uint8_t step,
                       uint16_t year, uint16_t month, uint16_t day, Lines& lines);

// The vet chooser's rows: the treatment first while the pet is ill, then the
// checkup with when it is due.
std::vector<std::pair<VetVisitKind, std::string>> vet_menu_items(const Pet& pet);

// The vet's words at the verdict of a treatment or emergency.
std::string vet_prognosis_line(const Pet& pet, Prognosis prognosis, bool emergency);

// "Rex is dying! ..." with the minutes left, or "Rex has a cough." while
// ill; none for a well pet.
std::optional<std::string> dying_warning_line(const Pet& pet);

}  // namespace tw
