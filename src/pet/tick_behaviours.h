#pragma once
// The steps of a pet's tick that run its behaviours: accidents, grooming,
// random events, the crate, mood and bond, cats' ways and behaviour issues.
// `tick_pet` calls them in this order, each adding to the tick's lines.

#include "pet/pet.h"
#include "pet/tick.h"

namespace tw {

// An accident when the potty need runs out away from the yard or a walk.
void potty_accidents(Pet& pet, const TickStep& step, Lines& lines);
// Coat, nails and bath wear and their warnings.
void grooming_step(Pet& pet, const TickStep& step, Lines& lines);
// Comfort in the crate, asking to come out, leaving an open crate.
void crate_step(Pet& pet, const TickStep& step, Lines& lines);
// Bond growing or fading with the pet's mood.
void mood_and_bond(Pet& pet, const TickStep& step, Lines& lines);
// Cats: chatty lines, outings, scratching, crying while stuck up high.
void cat_tick_steps(Pet& pet, const TickStep& step, Lines& lines);
// The noisy and alone issues, and issues easing with time.
void issue_tick_steps(Pet& pet, const TickStep& step, Lines& lines);

// How the pet feels, from its needs, illness and dying.
enum class Mood : uint8_t { unhappy, neutral, content, happy };
Mood pet_mood(const Pet& pet);

// A dog in its open crate comes out when it is hungry, thirsty, needs to go,
// wants attention or is bored.
bool wants_out_of_crate(const Pet& pet);

}  // namespace tw
