#pragma once
// The game's seven top-level windows and their controls as data: titles,
// client sizes, control kinds, texts, places and ids. The Windows side only
// walks these tables, so what the player meets can be checked without a window.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "save/settings.h"

namespace tw {

enum class WindowId : uint8_t {
    main,
    adopt,
    walk,
    settings,
    chooser,
    new_version,
    update_policy,
    count,  // not a window: how many there are, so a new window raises it
};
inline constexpr int window_count = static_cast<int>(WindowId::count);

struct WindowLayout {
    WindowId id;
    const char* class_name;  // our own class, so another copy finds exactly this window
    const char* title;       // as built; some windows retitle themselves later
    int32_t width;           // client area: no control is ever cut off by the frame
    int32_t height;  // the settings window and the new-versions question grow with their rows
};

// In building order.
std::span<const WindowLayout> window_layouts();
const WindowLayout& window_layout(WindowId id);

enum class ControlKind : uint8_t {
    label,
    list_box,       // single selection, border, vertical scroll bar, tab stop, notifies
    line_box,       // one-line text box
    multiline_box,  // border, vertical scroll bar, tab stop, read-only
    button,
    radio,
    group_box,
    check_box,
};

// Control ids. The end-to-end tests read the lists by these numbers, and
// none is IDOK (1) or IDCANCEL (2), which Enter and Escape send.
enum ControlIds : int32_t {
    things_label_id = 100,
    things_list_id = 101,
    happening_label_id = 102,
    happening_list_id = 103,
    adopt_prompt_id = 200,
    adopt_list_id = 201,
    name_label_id = 202,
    name_box_id = 203,
    back_button_id = 204,
    next_button_id = 205,
    walk_prompt_id = 300,
    walk_list_id = 301,
    go_button_id = 302,
    walk_cancel_button_id = 303,
    // The settings' own boxes and radios take their ids from their codes,
    // from settings_first_id up: see setting_box_id.
    settings_ok_button_id = 491,
    settings_cancel_button_id = 492,
    chooser_prompt_id = 500,
    chooser_list_id = 501,
    chooser_ok_button_id = 502,
    chooser_cancel_button_id = 503,
    new_version_label_id = 600,
    change_log_box_id = 601,
    update_now_button_id = 602,
    not_now_button_id = 603,
    policy_question_id = 700,
    // One radio per update policy, from its code (see policy_radio_id); OK
    // comes after the last, so a new policy moves it rather than taking it.
    policy_radio_first_id = 701,
    policy_ok_button_id = policy_radio_first_id + static_cast<int32_t>(UpdatePolicy::count),
    settings_first_id = 1000,  // above every fixed id
};
static_assert(policy_ok_button_id < settings_first_id,
              "the question's ids stay below the settings'");

constexpr int32_t policy_radio_id(UpdatePolicy policy) {
    return policy_radio_first_id + static_cast<int32_t>(policy);
}

// Each setting has a block of ids of its own, from its code: its group box or
// check box takes the block's first id, and the radio of option i the one
// after it plus i. No two controls can share an id, however many settings
// and options come.
inline constexpr int32_t setting_id_block = static_cast<int32_t>(most_setting_options) + 1;

constexpr int32_t setting_box_id(SettingKey key) {
    return settings_first_id + setting_id_block * static_cast<int32_t>(key);
}

constexpr int32_t setting_radio_id(SettingKey key, size_t option) {
    return setting_box_id(key) + 1 + static_cast<int32_t>(option);
}

// A control id is the low word of a WM_COMMAND.
static_assert(setting_box_id(SettingKey::count) <= 0xFFFF, "the settings' ids fit a control id");

struct ControlLayout {
    WindowId window;
    int32_t id;
    ControlKind kind;
    std::string text;
    int32_t x, y, width, height;
    bool starts_group = false;      // the first radio button of its group
    int32_t text_limit = 0;         // characters a text box takes; 0 for no limit
    bool scrolls_sideways = false;  // a list whose rows may be wider than it is
};

// Every control of every window, in building order.
const std::vector<ControlLayout>& control_layouts();

// A radio button or the check box of the settings window, and what it
// stands for: checked, its setting takes `value`. A check box stands for 1,
// and unchecked gives its setting 0.
struct SettingButton {
    int32_t id;
    SettingKey key;
    uint64_t value;
};

// Every button of the settings window, in building order.
const std::vector<SettingButton>& setting_buttons();

}  // namespace tw
