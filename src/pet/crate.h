#pragma once
// The pet's crate or carrier.

#include "pet/pet.h"

namespace tw {

// Whether a dog walks into its open crate on its own now; `extra` adds to
// the chance.
bool wants_crate_by_itself(Pet& pet, double extra);

}  // namespace tw
