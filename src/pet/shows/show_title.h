#pragma once
// A show's name: its level's and its kind's words. A level above 3 reads as
// national and a kind above 2 as the cat show.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// "neighborhood", "town", "state", "national"; a level above 3 reads as 3.
std::string_view show_level_text(ShowLevel level);
// "dog show", "trick contest", "cat show".
std::string_view show_kind_text(ShowKind kind);

// "town dog show": the level's and the kind's words.
std::string show_title(const Show& show);

}  // namespace tw
