#pragma once
// "Household.txt": everything about the household that isn't a pet (the
// pets' order, the shared supplies, the house, pay and the friendships). The
// pets themselves live in their own files; this one lists only their ids.

#include <string>
#include <string_view>
#include <vector>

#include "base/read_result.h"
#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw {

inline constexpr std::string_view household_file_header = "Tailwick household file, version 1";

// The whole file text: header, the 20 key lines (the last one the household's
// save number), a "left=" line for each pet in `left`, check line.
std::string write_household_file(const Household& household);

// The household around the pets the loader read, in the file's order, or
// "there are no pets", "it has no check line" or "it was damaged". Every
// other fault takes its key's default.
ReadResult<Household> parse_household(std::string_view text, std::vector<Pet> pets);

}  // namespace tw
