#pragma once
// Texts about the whole household, built when the shell asks: the money and
// supplies report (M), how the pets get along, every pet's greeting when the
// player comes back, and the notification-area tip.

#include <cstddef>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw {

// The money and supplies report. Each species' food sentence is built with
// the supplies lent to the first pet of that species, which also charges any
// litter-box uses that pet has not handed in yet.
std::string money_and_supplies_report(Household& household);

// "1 bacon strip", "12 bacon strips".
std::string item_count_phrase(const TreatStock& treats);

// The condition rows of the lent toys at positions [first, last), in lower
// case.
std::vector<std::string> collect_item_names(const Pet& pet, size_t first, size_t last);

// " Rex and Mittens get along."; empty when no pair can be named.
std::string describe_relationships(const Household& household);

// Every pet's greeting in the household's order, joined by blanks.
std::string describe_where_pets_are(const Household& household);

// The tip's text after "Tailwick: ": the first dying pet, else the pet whose
// lowest need is lowest; empty without pets.
std::string tray_status_text(const Household& household);

// The whole tip, "Tailwick: " and the status text, cut to the 127 UTF-16
// units a notification-area tip holds. A character that would not fit whole
// is left out rather than cut in half.
std::string tray_tip(const Household& household);

}  // namespace tw
