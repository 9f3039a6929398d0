#include "shell/window_layouts.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<WindowLayout, window_count> windows = {{
    {WindowId::main, "TailwickMain", "Tailwick", 820, 650},
    {WindowId::adopt, "TailwickAdopt", "Tailwick: choose your pet", 520, 420},
    {WindowId::walk, "TailwickWalk", "Which walk?", 380, 220},
    {WindowId::settings, "TailwickSettings", "Settings", 960, 720},
    {WindowId::chooser, "TailwickChooser", "Tailwick", 500, 420},
    {WindowId::new_version, "TailwickNewVersion", "Tailwick: new version", 560, 420},
    {WindowId::update_policy, "TailwickUpdatePolicy", "Tailwick: new versions", 480, 250},
}};

struct GroupLayout {
    const char* title;
    std::vector<const char*> options;
    int32_t x, y;
};

const std::array<GroupLayout, settings_group_count>& groups() {
    static const std::array<GroupLayout, settings_group_count> table = {{
        {"How fast your pets grow up",
         {"Real dog time (a Labrador lives about 105,000 hours of play)",
          "Faster: a dog week every real day (about 15,000 hours)",
          "Much faster: a dog month every real day (about 3,500 hours)",
          "Very fast (about 700 hours)", "Super fast (about 300 hours)",
          "Fastest (about 50 hours)"},
         15,
         10},
        {"Game speed (how fast needs come up; pay and checkups too)",
         {"Real time (a little hungry about every 3 hours)", "2 times faster", "4 times faster",
          "10 times faster (a little hungry about every 18 minutes)"},
         15,
         212},
        {"Day and night",
         {"Follow your real clock",
          "Sped-up dog days (a dog day goes by faster with the game speed)"},
         15,
         362},
        {"Random events (things your pets do on their own)",
         {"Rare (about one every 3 hours of play)", "Now and then (about one an hour)",
          "Often (about three an hour)"},
         490,
         10},
        {"Sound volume", {"Quiet", "Medium", "Loud"}, 490, 134},
        {"New versions of the game",
         {"Put new versions in by themselves", "Ask me first", "Don't check for new versions"},
         490,
         258},
        {"How many pets you can have",
         {"1 pet", "2 pets", "3 pets", "4 pets (the start)", "6 pets", "8 pets"},
         490,
         418},
    }};
    return table;
}

void add_group(std::vector<ControlLayout>& out, int index) {
    const GroupLayout& group = groups()[static_cast<size_t>(index)];
    const int32_t n = static_cast<int32_t>(group.options.size());
    out.push_back({WindowId::settings, settings_group_first_id + index, ControlKind::group_box,
                   group.title, group.x, group.y, 455, 26 * n + 32});
    for (int32_t i = 0; i < n; ++i) {
        out.push_back({WindowId::settings, settings_radio_first_id + 10 * index + i,
                       ControlKind::radio, group.options[static_cast<size_t>(i)], group.x + 10,
                       group.y + 24 + 26 * i, 435, 24, i == 0});
    }
}

std::vector<ControlLayout> build_controls() {
    using K = ControlKind;
    const WindowId main = WindowId::main, adopt = WindowId::adopt, walk = WindowId::walk;
    const WindowId settings = WindowId::settings, chooser = WindowId::chooser;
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
    for (int g = 0; g < 6; ++g)
        add_group(out, g);
    out.push_back(
        {settings, past_pets_box_id, K::check_box, "Keep a list of past pets", 490, 382, 450, 26});
    add_group(out, 6);
    const std::vector<ControlLayout> rest = {
        {settings, settings_ok_button_id, K::button, "OK", 735, 650, 95, 32},
        {settings, settings_cancel_button_id, K::button, "Cancel", 845, 650, 95, 32},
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
        {policy, policy_radio_first_id, K::radio, "Put new versions in by themselves", 25, 66, 430,
         26, true},
        {policy, policy_radio_first_id + 1, K::radio, "Ask me first", 25, 94, 430, 26},
        {policy, policy_radio_first_id + 2, K::radio, "Don't check for new versions", 25, 122, 430,
         26},
        {policy, policy_ok_button_id, K::button, "OK", 360, 160, 95, 32},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace

std::span<const WindowLayout> window_layouts() {
    return windows;
}

const WindowLayout& window_layout(WindowId id) {
    return windows[static_cast<size_t>(id)];
}

const std::vector<ControlLayout>& control_layouts() {
    static const std::vector<ControlLayout> table = build_controls();
    return table;
}

int32_t settings_radio_id(SettingsGroup group, int option) {
    return settings_radio_first_id + 10 * static_cast<int32_t>(group) + option;
}

int settings_option_count(SettingsGroup group) {
    return static_cast<int>(groups()[static_cast<size_t>(group)].options.size());
}

}  // namespace tw
