#pragma once
// One pet in words: the status summary (S), the health report (H), the short
// line of the notification-area tip, and the words for pressing needs. They
// only read the pet.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pet/pet.h"

namespace tw {

// The words for each need at its urgency (1 a little, 2, 3 or more very); a
// level of 0 counts as 1. Same order as given. A cat's potty need speaks of
// the litter box.
std::vector<std::string> need_phrases(Species species,
                                      const std::vector<std::pair<Need, int>>& needs);

// "happy", "content", "a bit down" or "unhappy", from the lowest need and
// the mean of all seven.
std::string_view mood_word(const Pet& pet);

// "Rex is hungry": what most needs seeing to, for the tray tip.
std::string tray_status_line(const Pet& pet);

// The status summary (S). Reads the lent food bags, so it runs with the
// supplies lent to the pet.
std::string pet_summary(const Pet& pet);

// The health report (H): health, weight, age, sickness, vet visits and
// behaviour.
std::string status_report(const Pet& pet);

}  // namespace tw
