#pragma once
// What the household tells the player as a whole.

#include <string>

#include "pet/home/household.h"

namespace tw {

// Every pet's whereabouts sentence, joined by blanks.
std::string describe_where_pets_are(const Household& household);

// The status of the pet that most needs care, for the tray tip.
std::string tray_status_text(const Household& household);

// The start-up notice, beginning with a blank, about the two new rooms and
// where the litter box, crates and carriers now are.
std::string announce_house_upgrade(const Household& household);

}  // namespace tw
