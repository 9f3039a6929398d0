#pragma once
// A pet's random events as the tick runs them: when the next one comes, how
// long one waits for an answer, and the night zoomies.

#include "pet/pet.h"
#include "pet/tick.h"

namespace tw {

// The random event under way running out.
void event_timeout(Pet& pet, const TickStep& step, Lines& lines);
// Today's special show, and the timers that start events, behaviours and a
// cat's night zoomies.
void event_timers(Pet& pet, const TickStep& step, Lines& lines);

// A cat racing through the house at night.
void night_zoomies(Pet& pet, Lines& lines);

}  // namespace tw
