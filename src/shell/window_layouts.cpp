/*
 * Holds the fixed layout of every window and control, each built once on first use into a
 * function-local static. The control list joins hand-placed controls, the settings window stacked
 * from the setting rows, and the update-policy radios taken from the settings' new-versions group.
 * Growing windows get their height only after the controls exist: build_windows measures
 * control_layouts, so building the controls must never reach windows(). setting_buttons ties each
 * radio and check box id back to the setting and value it stands for.
 */
#include "shell/window_layouts.h"

#include <algorithm>
#include <array>

#include "base/code_table.h"

namespace tw {

namespace {

// A window's layout is found by its id's number. A window that grows with
// its rows has no height here: see growing_windows.
constexpr auto designed_windows = one_row_per_code<WindowId, WindowLayout>(
    {
        {WindowId::main, "TailwickMain", "Tailwick", 820, 650},
        {WindowId::adopt, "TailwickAdopt", "Tailwick: choose your pet", 520, 420},
        {WindowId::walk, "TailwickWalk", "Which walk?", 380, 220},
        {WindowId::settings, "TailwickSettings", "Settings", 960, 0},
        {WindowId::chooser, "TailwickChooser", "Tailwick", 500, 420},
        {WindowId::new_version, "TailwickNewVersion", "Tailwick: new version", 560, 420},
        {WindowId::update_policy, "TailwickUpdatePolicy", "Tailwick: new versions", 480, 0},
    },
    &WindowLayout::id);

// The windows whose controls come from rows end this far below their lowest
// control, so a new setting or policy makes them taller.
struct Growth {
    // The window whose height is measured rather than designed.
    WindowId window;
    // Added to the lowest control's bottom: with a lowest bottom of 400, the settings window is
    // 438 tall.
    int32_t margin;
};
constexpr Growth growing_windows[] = {{WindowId::settings, 38}, {WindowId::update_policy, 58}};

// Just below the lowest of the window's controls so far.
int32_t lowest_bottom(std::span<const ControlLayout> controls, WindowId window) {
    // Starting at 0, a window with no controls gets a bottom of 0, and its height is the margin
    // alone.
    int32_t bottom = 0;
    for (const ControlLayout& c : controls)
        if (c.window == window) bottom = std::max(bottom, c.y + c.height);
    return bottom;
}

// The settings window: the choices and flags it shows, in the settings'
// order, stack down their columns; a choice is a group of radio buttons and
// a flag a check box.
struct SettingsWindow {
    std::vector<ControlLayout> controls;
    std::vector<SettingButton> buttons;
};

// Both columns start at this y.
constexpr int32_t settings_top = 10;

int32_t column_x(SettingPlace place) {
    // The left column's 455-wide groups span 15 to 470, leaving a gap before the right column at
    // 490.
    return place == SettingPlace::left_column ? 15 : 490;
}

// Gives the y at which the next control of the column starts.
int32_t add_group(SettingsWindow& window, const SettingRow& row, int32_t y) {
    const int32_t x = column_x(row.place);
    // A group with n options is 26·n + 32 tall. With 3 options it is 110 tall, its radios sit at
    // y+24, y+50 and y+76, and the next control starts at y+124, 14 below the group's bottom.
    const auto n = static_cast<int32_t>(row.options.size());
    window.controls.push_back({WindowId::settings, setting_box_id(row.code), ControlKind::group_box,
                               std::string(row.caption), x, y, 455, 26 * n + 32});
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = setting_radio_id(row.code, static_cast<size_t>(i));
        window.controls.push_back({WindowId::settings, id, ControlKind::radio,
                                   std::string(row.options[static_cast<size_t>(i)].label), x + 10,
                                   y + 24 + 26 * i, 435, 24, i == 0});
        // A radio's button carries its option's index as the value it sets.
        window.buttons.push_back({id, row.code, static_cast<uint64_t>(i)});
    }
    return y + 26 * n + 46;
}

int32_t add_check_box(SettingsWindow& window, const SettingRow& row, int32_t y) {
    const int32_t id = setting_box_id(row.code);
    window.controls.push_back({WindowId::settings, id, ControlKind::check_box,
                               std::string(row.caption), column_x(row.place), y, 450, 26});
    // A check box stands for the value 1.
    window.buttons.push_back({id, row.code, 1});
    // 26 tall plus a 10 gap.
    return y + 36;
}

SettingsWindow build_settings_window() {
    SettingsWindow window;
    // Each column keeps its own y, and a row's place picks which one moves on, so the columns can
    // end at different heights.
    int32_t left_y = settings_top, right_y = settings_top;
    for (const SettingRow& row : setting_rows()) {
        // Hidden settings get neither controls nor buttons.
        if (row.place == SettingPlace::hidden) continue;
        int32_t& y = row.place == SettingPlace::left_column ? left_y : right_y;
        if (row.kind == SettingKind::flag) {
            y = add_check_box(window, row, y);
        } else {
            y = add_group(window, row, y);
        }
    }
    return window;
}

const SettingsWindow& settings_window() {
    // Built once, so control_layouts and setting_buttons read the same ids.
    static const SettingsWindow window = build_settings_window();
    return window;
}

// The first time the game asks how to handle new versions: the choices of
// the settings' new-versions group, then OK below them.
void add_policy_choices(std::vector<ControlLayout>& out) {
    // Option i is taken as UpdatePolicy value i, so the group's options must stay in the enum's
    // order.
    const std::span<const SettingOption> options = setting_row(SettingKey::updates).options;
    for (size_t i = 0; i < options.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        // Rows sit 28 apart from 66, below the 50-tall question that ends at 60.
        out.push_back({WindowId::update_policy, policy_radio_id(static_cast<UpdatePolicy>(i)),
                       ControlKind::radio, std::string(options[i].label), 25, 66 + 28 * n, 430, 26,
                       i == 0});
    }
    // `out` already holds the radios just added, so OK lands 12 below the last of them.
    out.push_back({WindowId::update_policy, policy_ok_button_id, ControlKind::button, "OK", 360,
                   lowest_bottom(out, WindowId::update_policy) + 12, 95, 32});
}

// OK and Cancel below every setting, whichever column reaches lower.
void add_settings_buttons(std::vector<ControlLayout>& out) {
    // lowest_bottom spans both columns, so the buttons clear whichever column is longer, by 44.
    const int32_t y = lowest_bottom(out, WindowId::settings) + 44;
    out.push_back(
        {WindowId::settings, settings_ok_button_id, ControlKind::button, "OK", 735, y, 95, 32});
    out.push_back({WindowId::settings, settings_cancel_button_id, ControlKind::button, "Cancel",
                   845, y, 95, 32});
}

std::vector<ControlLayout> build_controls() {
    using K = ControlKind;
    const WindowId main = WindowId::main, adopt = WindowId::adopt, walk = WindowId::walk;
    const WindowId chooser = WindowId::chooser;
    const WindowId version = WindowId::new_version, policy = WindowId::update_policy;
    std::vector<ControlLayout> out = {
        {main, things_label_id, K::label, "&Things to do:", 10, 372, 390, 22},
        {main, things_list_id, K::list_box, "", 10, 396, 390, 240},
        {main, happening_label_id, K::label, "&What's happening (newest first):", 420, 372, 380,
         22},
        // Narration lines are long; a sighted player scrolls sideways to
        // read the rest.
        {main, happening_list_id, K::list_box, "", 420, 396, 380, 240, false, 0, true},
        {adopt, adopt_prompt_id, K::label, "", 15, 10, 490, 44},
        {adopt, adopt_list_id, K::list_box, "", 15, 58, 490, 270},
        {adopt, name_label_id, K::label, "&Name:", 15, 60, 80, 24},
        {adopt, name_box_id, K::line_box, "", 95, 58, 300, 26, false, 30},
        {adopt, back_button_id, K::button, "&Back", 300, 345, 95, 32},
        {adopt, next_button_id, K::button, "&Next", 410, 345, 95, 32},
        {walk, walk_prompt_id, K::label, "Which &walk?", 15, 10, 350, 22},
        {walk, walk_list_id, K::list_box, "", 15, 34, 350, 90},
        {walk, go_button_id, K::button, "Go", 170, 140, 90, 32},
        {walk, walk_cancel_button_id, K::button, "Cancel", 275, 140, 90, 32},
    };
    const std::vector<ControlLayout>& settings_controls = settings_window().controls;
    out.insert(out.end(), settings_controls.begin(), settings_controls.end());
    // Must follow the insert above, since it measures the settings controls already in `out`.
    add_settings_buttons(out);
    const std::vector<ControlLayout> rest = {
        {chooser, chooser_prompt_id, K::label, "", 15, 10, 470, 44},
        {chooser, chooser_list_id, K::list_box, "", 15, 58, 470, 270},
        {chooser, chooser_ok_button_id, K::button, "OK", 250, 345, 110, 32},
        {chooser, chooser_cancel_button_id, K::button, "Cancel", 370, 345, 115, 32},
        {version, new_version_label_id, K::label, "", 15, 10, 530, 24},
        {version, change_log_box_id, K::multiline_box, "", 15, 36, 530, 290},
        {version, update_now_button_id, K::button, "&Update now", 300, 340, 120, 32},
        {version, not_now_button_id, K::button, "&Not now", 430, 340, 115, 32},
        {policy, policy_question_id, K::label,
         "When a new version of Tailwick comes out, what should the game do? You can change "
         "this any time in Settings.",
         15, 10, 450, 50},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    // Last, after the policy question; its OK is placed by measuring the radios it adds.
    add_policy_choices(out);
    return out;
}

std::array<WindowLayout, window_count> build_windows() {
    // The designed table holds 0 for the heights of the growing windows; the loop below replaces
    // them.
    std::array<WindowLayout, window_count> out = designed_windows;
    for (const Growth& growth : growing_windows) {
        // For example, with three options the policy radios end at 148, OK spans 160 to 192, and
        // the window is 250 tall.
        out[static_cast<size_t>(growth.window)].height =
            lowest_bottom(control_layouts(), growth.window) + growth.margin;
    }
    return out;
}

const std::array<WindowLayout, window_count>& windows() {
    static const std::array<WindowLayout, window_count> table = build_windows();
    return table;
}

}  // namespace

std::span<const WindowLayout> window_layouts() {
    return windows();
}

const WindowLayout& window_layout(WindowId id) {
    // Indexed by the id's number, the designed table holding one row per window id.
    return windows()[static_cast<size_t>(id)];
}

const std::vector<ControlLayout>& control_layouts() {
    // Reaching this from windows() first builds the controls, and build_controls reads only
    // settings_window, so the two statics never wait on each other.
    static const std::vector<ControlLayout> table = build_controls();
    return table;
}

const std::vector<SettingButton>& setting_buttons() {
    return settings_window().buttons;
}

}  // namespace tw
