#pragma once
// Getting a cat into its carrier before a trip.

#include <string>

#include "pet/pet.h"

namespace tw {

// Puts the cat into its carrier for a trip (the vet, a show, the pet
// store) and gives the sentence that says how it went, for the caller's own
// line. A cat that takes a few tries loses a little attention.
std::string put_in_carrier(Pet& pet);

}  // namespace tw
