#include "shell/settings_choices.h"

namespace tw {

namespace {

uint64_t* field(Settings& settings, SettingsGroup group) {
    switch (group) {
        case SettingsGroup::growth:
            return &settings.growth;
        case SettingsGroup::speed:
            return &settings.speed;
        case SettingsGroup::day_night:
            return &settings.day_night;
        case SettingsGroup::events:
            return &settings.events;
        case SettingsGroup::volume:
            return &settings.volume;
        case SettingsGroup::updates:
            return &settings.updates;
        case SettingsGroup::pet_cap:
            return &settings.pet_cap;
    }
    return &settings.pet_cap;
}

}  // namespace

uint64_t settings_value(const Settings& settings, SettingsGroup group) {
    Settings copy = settings;
    return *field(copy, group);
}

SettingsChoices settings_choices(const Settings& settings) {
    SettingsChoices choices;
    for (int g = 0; g < settings_group_count; ++g) {
        const auto group = static_cast<SettingsGroup>(g);
        choices.checked[g] = static_cast<int>(settings_value(settings, group));
    }
    choices.past_pets = settings.past_pets != 0;
    return choices;
}

void take_settings_choices(Settings& settings, const SettingsChoices& choices) {
    for (int g = 0; g < settings_group_count; ++g) {
        const auto group = static_cast<SettingsGroup>(g);
        const std::optional<int> checked = choices.checked[g];
        if (checked && *checked >= 0 && *checked < settings_option_count(group))
            *field(settings, group) = static_cast<uint64_t>(*checked);
    }
    settings.past_pets = choices.past_pets ? 1 : 0;
}

}  // namespace tw
