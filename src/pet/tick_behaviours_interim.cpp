#include "pet/tick_behaviours.h"

namespace tw {

// Interim: these steps come with the behaviours of the tick. Until then they
// leave the pet as it is and draw no random numbers.
void potty_accidents(Pet&, const TickStep&, Lines&) {}
void grooming_step(Pet&, const TickStep&, Lines&) {}
void event_timeout(Pet&, const TickStep&, Lines&) {}
void event_timers(Pet&, const TickStep&, Lines&) {}
void crate_step(Pet&, const TickStep&, Lines&) {}
void mood_and_bond(Pet&, const TickStep&, Lines&) {}
void cat_tick_steps(Pet&, const TickStep&, Lines&) {}
void issue_tick_steps(Pet&, const TickStep&, Lines&) {}

}  // namespace tw
