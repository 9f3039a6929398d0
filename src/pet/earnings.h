#pragma once
// What a pet earns and where it goes.

#include <cstdint>

#include "pet/types.h"

namespace tw {

// Money a pet earns (pay, prizes, odd jobs): it pays the vet debt first and
// only the rest goes to the money. A non-positive amount changes nothing.
void earn_money(Supplies& supplies, int64_t amount);

}  // namespace tw
