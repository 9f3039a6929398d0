#pragma once
// "Settings.txt" beside the program: the player's choices and three flags
// that record what the program has already asked or told. Eleven lines of
// "key=value", no header and no check line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Each choice is an index into its table (the growth factors, game speeds
// and so on live with the code that uses them).
struct Settings {
    uint64_t growth = 0;        // 0..5
    uint64_t speed = 0;         // 0..3
    uint64_t day_night = 0;     // a DayNight
    uint64_t events = 1;        // 0..2
    uint64_t volume = 1;        // 0..2
    uint64_t updates = 0;       // an UpdatePolicy
    uint8_t updates_asked = 0;  // the program has asked how to handle updates
    uint8_t past_pets = 1;      // show the "Past pets" entry
    uint8_t alpha5_told = 0;
    uint64_t pet_cap = 3;  // 0..5
    uint8_t alpha6_told = 0;
};

// Whose clock the pets' days follow; the stored `day_night` number is one of these.
enum class DayNight : uint64_t { real_clock = 0, sped_up_dog_days = 1 };

inline DayNight day_night(const Settings& settings) {
    return static_cast<DayNight>(settings.day_night);
}

// How new versions come in; the stored `updates` number is one of these,
// in the order the program's question lists them.
enum class UpdatePolicy : uint64_t { by_themselves = 0, ask_first = 1, never_check = 2 };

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
