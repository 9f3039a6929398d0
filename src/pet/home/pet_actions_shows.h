#pragma once
// The per-pet commands for shows and odd jobs, each one pet action run
// through `with_pet` so that the fee and the pay are the household's money.
// An index past the last pet acts on the last pet.

#include <cstddef>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Show (key E) while the pet can't go: the first show of its list, so that
// the refusal is heard.
Lines with_pet_enter_show(Household& household, size_t index);
// The show picked in the shows chooser.
Lines with_pet_show_choice(Household& household, size_t index, const Show& show);

// Odd job (key J) while the pet can't go: the first job of its species, so
// that the refusal is heard.
Lines with_pet_odd_job(Household& household, size_t index);
// The job picked in the odd-jobs chooser (0 for a row past the list).
Lines with_pet_job_choice(Household& household, size_t index, OddJob job);

}  // namespace tw
