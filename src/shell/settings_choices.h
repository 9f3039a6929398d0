#pragma once
// The settings window's radio groups as values: the checked button's
// position in a group is the setting's value.
#include <array>
#include <cstdint>
#include <optional>

#include "save/settings.h"
#include "shell/window_layouts.h"

namespace tw {

// The value a group stands for.
uint64_t settings_value(const Settings& settings, SettingsGroup group);

// The window's state: per group the position of the first checked button
// (none when no button is checked), and the past-pets check box.
struct SettingsChoices {
    std::array<std::optional<int>, settings_group_count> checked{};
    bool past_pets = true;
};

// What the window shows when it opens.
SettingsChoices settings_choices(const Settings& settings);

// Takes the choices over; a group with no checked button keeps its value.
void take_settings_choices(Settings& settings, const SettingsChoices& choices);

}  // namespace tw
