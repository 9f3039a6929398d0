#pragma once
// Shows and contests.

#include <string>
#include <string_view>

#include "pet/pet.h"

namespace tw {

// "neighborhood", "town", "state", "national"; a level above 3 reads as 3.
std::string_view show_level_text(ShowLevel level);
// "dog show", "trick contest", "cat show".
std::string_view show_kind_text(ShowKind kind);

// "town dog show": the level's and the kind's words.
std::string show_title(const Show& show);

// Runs one tick of the show under way: `time_left` is the time left after
// this tick. Stores the away state back itself and brings the pet home at
// the end.
void advance_show(Pet& pet, uint8_t special, uint8_t kind, uint8_t level, double time_left,
                  uint8_t step, uint16_t year, uint16_t month, uint16_t day, Lines& lines);

}  // namespace tw
