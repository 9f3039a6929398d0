#pragma once
// The first opening of the main window in a run.
#include <string>
#include <string_view>

#include "main/app.h"

namespace tw {

// What "Change log.txt" beside the program says is new since `version`.
std::string whats_new_since(std::string_view version);

// The first opening of the main window in a run: what's new after an
// update, the question how new versions are handled, or a silent check.
void first_opening(App& app);

}  // namespace tw
