#pragma once
// The settings window's buttons as values: a checked radio button gives its
// setting the value it stands for, and the check box its flag.
#include <cstdint>
#include <vector>

#include "save/settings.h"

namespace tw {

// Per button of the window (`setting_buttons`), whether it is checked when
// the window opens.
std::vector<bool> checked_buttons(const Settings& settings);

// Where the focus goes when the window opens: the checked button of the
// first group, or that group's first button when none is checked.
int32_t settings_focus_id(const std::vector<bool>& checked);

// Takes the window's buttons over, one check state per button: a group takes
// its first checked button and keeps its value when none is checked; a check
// box gives its flag 1 when checked and 0 when not.
void take_checked_buttons(Settings& settings, const std::vector<bool>& checked);

}  // namespace tw
