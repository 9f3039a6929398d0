#pragma once
// The household's share of every shell tick: every pet's own tick with the
// supplies lent to it, pay and payday, the litter box and the cat litter,
// wet food going bad, and the pets' friendships.

#include <cstdint>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "pet/tick.h"
#include "pet/types.h"

namespace tw {

// `dt` is the real seconds since the last tick (the shell passes at most 3).
Lines household_tick(Household& household, double dt, const TickContext& context);

// What each living pet earns the household a day, in the household's order:
// more for a healthy pet whose needs are met, nothing while it is dying.
std::vector<int64_t> pet_pay_values(const std::vector<Pet>& pets);

// Whole dollars a game day: the best pet's value and half the others' sum.
int64_t daily_pay_rate(const std::vector<Pet>& pets);

}  // namespace tw
