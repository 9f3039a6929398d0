#pragma once
// The ribbons and trophies a pet has won, as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// "First place, special town dog show, March 5, 2026: blue ribbon and $160".
std::string award_line(const Award& award);

// "1 trophy and 3 ribbons"; empty for no awards. A trophy is a first place
// at a state or national show, everything else a ribbon.
std::string describe_awards(const std::vector<Award>& awards);

// The trophy case report: the total, then every award, the newest first.
std::vector<std::string> trophy_case_text(const Pet& pet);

}  // namespace tw
