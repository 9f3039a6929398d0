/*
 * Puts a cat in its carrier with a chance of success raised by a better crate; a failed try still
 * gets the cat in, at a small cost in attention.
 */
#include "pet/carrier.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "pet/issues.h"
#include "pet/rooms.h"

namespace tw {

std::string put_in_carrier(Pet& pet) {
    // For example, a cooperation chance of 0.7 with crate kind 2 gives 0.9; the sum is capped at
    // 0.98.
    const double chance = std::min(cooperation_chance(pet) + pet.crate_kind * 0.1, 0.98);
    if (random_fraction(pet.seed) < chance) {
        return fill("You put {} in the {}.", {pet.name, crate_name(pet)});
    }
    double& attention = pet.needs[static_cast<size_t>(Need::attention)];
    attention = std::clamp(attention - 5, 0.0, 100.0);
    return fill("It takes a few tries to get {} into the {}, but you manage it.",
                {pet.name, crate_name(pet)});
}

}  // namespace tw
