#pragma once
// The rows of the walk window. Each walk's length is the real time it takes
// at the game speed, said the way a person would say it: at speed 10 a long
// walk is over in about 20 seconds, not 3 minutes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pet/types.h"

namespace tw {

// "about 20 seconds", "about a minute", "about 2 minutes": under a minute to
// the nearest 5 seconds, from a minute on to the nearest half minute.
std::string spoken_length(double seconds);

// "Short walk (about a minute)", then the regular and the long walk, at the
// game speed `speed` (1, 2, 4 or 10).
std::vector<std::string> walk_rows(double speed);

// The walk a row of the window stands for; with no row chosen, or one past
// the list, the regular walk.
WalkKind walk_of_row(std::optional<size_t> row);

}  // namespace tw
