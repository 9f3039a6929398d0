#pragma once
// Meals out of the food bags.

#include "pet/pet.h"

namespace tw {

// What one full meal takes out of a bag for this pet (0.7 of it under a
// year old).
double meal_portion(const Pet& pet);

// Takes `share` of a full meal out of the open bag (the first bag for the
// pet's species) and tells when a bag runs out or food runs low.
void serve_meal(Pet& pet, double share, Lines& lines);

// Meals left in every bag for the pet's species.
double food_left_meals(const Pet& pet);

}  // namespace tw
