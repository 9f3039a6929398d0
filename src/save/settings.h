#pragma once
// "Settings.txt" beside the program: the player's choices and the flags
// that record what the program has already asked or told. One line of
// "key=value" for each setting, no header and no check line.
//
// Every setting is one row of a table: its key, its default and, for a
// choice, its options with what each one means to the game. The file's
// reader and writer, the settings window and the tick all walk that table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// The settings in the order of the file's lines.
enum class SettingKey : uint8_t {
    growth,
    speed,
    day_night,
    events,
    volume,
    updates,
    updates_asked,
    past_pets,
    alpha5_told,
    pet_cap,
    alpha6_told,
    count,  // not a setting: how many there are, so a new setting raises it
};
inline constexpr int setting_count = static_cast<int>(SettingKey::count);

uint64_t setting_default(SettingKey key);

// Each choice is a position in its row's options; each flag is 0 or 1.
// Reading the file keeps every value so, and so does every other writer.
struct Settings {
    uint64_t growth = setting_default(SettingKey::growth);
    uint64_t speed = setting_default(SettingKey::speed);
    uint64_t day_night = setting_default(SettingKey::day_night);  // a DayNight
    uint64_t events = setting_default(SettingKey::events);
    uint64_t volume = setting_default(SettingKey::volume);
    uint64_t updates = setting_default(SettingKey::updates);  // an UpdatePolicy
    // The program has asked how to handle updates.
    uint64_t updates_asked = setting_default(SettingKey::updates_asked);
    uint64_t past_pets = setting_default(SettingKey::past_pets);  // show the "Past pets" entry
    uint64_t alpha5_told = setting_default(SettingKey::alpha5_told);
    uint64_t pet_cap = setting_default(SettingKey::pet_cap);
    uint64_t alpha6_told = setting_default(SettingKey::alpha6_told);
    // A version whose program was put in here but couldn't be started
    // ("0.9.0"), or empty. Text, so it stands outside the table, on a line of
    // its own after the table's, written only when there is one: a program
    // that doesn't know the key passes the line over.
    std::string failed_version;
};

inline constexpr std::string_view failed_version_key = "failed_version";

// How a value read from the file is taken.
enum class SettingKind : uint8_t {
    choice,  // a position in the options; one past them leaves the value as it was
    flag,    // 0 or 1; anything else is damage and gives the default
};

// Where the settings window shows a setting: a choice as a group of radio
// buttons, a flag as a check box.
enum class SettingPlace : uint8_t { hidden, left_column, right_column };

// The most options a choice may offer: the settings window keeps a block of
// control ids for each setting, one for its box and one for each option.
inline constexpr size_t most_setting_options = 15;

struct SettingOption {
    std::string_view label;
    // What the choice means in numbers where the game needs one: the growth,
    // speed or events factor, the master volume, the most pets allowed.
    double factor = 0;
};

struct SettingRow {
    SettingKey code;
    std::string_view key;
    uint64_t Settings::*field;
    SettingKind kind;
    uint64_t fallback;
    SettingPlace place = SettingPlace::hidden;
    std::string_view caption = {};                // the group box's caption or the check box's text
    std::span<const SettingOption> options = {};  // a choice's, value 0 first
};

// In the order of the file's lines (and of the codes).
std::span<const SettingRow> setting_rows();
const SettingRow& setting_row(SettingKey key);

// The factor of the option chosen for a choice.
double setting_factor(const Settings& settings, SettingKey key);
// The sound system's master volume: 0.3, 0.6 or 1.0.
float master_volume(const Settings& settings);
// The most pets the house may hold: 1, 2, 3, 4, 6 or 8.
size_t max_pets_by_setting(const Settings& settings);

// Whose clock the pets' days follow; the stored `day_night` number is one of these.
enum class DayNight : uint64_t {
    real_clock = 0,
    sped_up_dog_days = 1,
    count,  // not a choice: how many there are
};

inline DayNight day_night(const Settings& settings) {
    return static_cast<DayNight>(settings.day_night);
}

// How new versions come in; the stored `updates` number is one of these,
// in the order the program's question lists them.
enum class UpdatePolicy : uint64_t {
    by_themselves = 0,
    ask_first = 1,
    never_check = 2,
    count,  // not a policy: how many there are
};

inline UpdatePolicy update_policy(const Settings& settings) {
    return static_cast<UpdatePolicy>(settings.updates);
}

// Every line that can't be used leaves the default or the earlier value.
Settings parse_settings(std::string_view text);
std::string settings_text(const Settings& settings);

// A missing or unreadable file gives the defaults.
Settings load_settings(std::string_view game_folder);
// Nothing, or "Settings couldn't be saved: " and the system's reason.
std::optional<std::string> save_settings(std::string_view game_folder, const Settings& settings);

}  // namespace tw
