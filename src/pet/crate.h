#pragma once
// The pet's crate or carrier.

#include <string>

#include "pet/pet.h"

namespace tw {

// Whether a dog walks into its open crate on its own now; `extra` adds to
// the chance.
bool wants_crate_by_itself(Pet& pet, double extra);

// Gets a cat into its carrier for a trip (the vet, a show, the pet store):
// the sentence that says how it went, for the caller's own line. A cat that
// takes a few tries loses a little attention.
std::string put_in_carrier(Pet& pet);

}  // namespace tw
