/*
 * Moves the settings window's buttons to and from Settings, as a vector of checks that runs in
 * step with setting_buttons, each button found by its key's field and the value it sets.
 */
#include "shell/settings_choices.h"

#include <array>

#include "shell/window_layouts.h"

namespace tw {

std::vector<bool> checked_buttons(const Settings& settings) {
    std::vector<bool> checked;
    for (const SettingButton& button : setting_buttons())
        checked.push_back(settings.*setting_row(button.key).field == button.value);
    return checked;
}

int32_t settings_focus_id(const std::vector<bool>& checked) {
    const std::vector<SettingButton>& buttons = setting_buttons();
    // Only the leading run of buttons sharing the first button's key is looked at; focus goes to
    // its checked button, else to its first.
    for (size_t i = 0; i < buttons.size() && buttons[i].key == buttons[0].key; ++i)
        if (checked[i]) return buttons[i].id;
    return buttons[0].id;
}

void take_checked_buttons(Settings& settings, const std::vector<bool>& checked) {
    const std::vector<SettingButton>& buttons = setting_buttons();
    std::array<bool, setting_count> taken{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SettingRow& row = setting_row(buttons[i].key);
        uint64_t& field = settings.*row.field;
        bool& group_taken = taken[static_cast<size_t>(row.code)];
        // A flag follows its own button every time; in a radio group the first checked button
        // wins, and a group with none checked keeps its value.
        if (row.kind == SettingKind::flag) {
            field = checked[i] ? buttons[i].value : 0;
        } else if (checked[i] && !group_taken) {
            field = buttons[i].value;
            group_taken = true;
        }
    }
}

}  // namespace tw
