#include "save/settings.h"

#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "save/paths.h"

namespace tw {

namespace {

// Digits with an optional "+"; anything else reads as 99, which is out of
// every range and so leaves the value as it was.
uint64_t setting_number(std::string_view value) {
    if (!value.empty() && value[0] == '+') value.remove_prefix(1);
    if (value.empty()) return 99;
    uint64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return 99;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (number > (UINT64_MAX - digit) / 10) return 99;
        number = number * 10 + digit;
    }
    return number;
}

void take_below(uint64_t& field, uint64_t value, uint64_t limit) {
    if (value < limit) field = value;
}

}  // namespace

Settings parse_settings(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim_white_space(line.substr(0, equals));
        const uint64_t value = setting_number(trim_white_space(line.substr(equals + 1)));
        if (key == "growth")
            take_below(settings.growth, value, 6);
        else if (key == "speed")
            take_below(settings.speed, value, 4);
        else if (key == "day_night")
            take_below(settings.day_night, value, 2);
        else if (key == "events")
            take_below(settings.events, value, 3);
        else if (key == "volume")
            take_below(settings.volume, value, 3);
        else if (key == "updates")
            take_below(settings.updates, value, 3);
        else if (key == "pet_cap")
            take_below(settings.pet_cap, value, 6);
        // Showing the past pets is what a damaged line should fall back to.
        else if (key == "past_pets")
            settings.past_pets = value == 0 ? 0 : 1;
        else if (key == "updates_asked")
            settings.updates_asked = value == 1;
        else if (key == "alpha5_told")
            settings.alpha5_told = value == 1;
        else if (key == "alpha6_told")
            settings.alpha6_told = value == 1;
    }
    return settings;
}

std::string settings_text(const Settings& s) {
    const auto flag = [](uint8_t value) { return value != 0 ? "1" : "0"; };
    std::string text;
    text += "growth=" + uint_text(s.growth) + "\n";
    text += "speed=" + uint_text(s.speed) + "\n";
    text += "day_night=" + uint_text(s.day_night) + "\n";
    text += "events=" + uint_text(s.events) + "\n";
    text += "volume=" + uint_text(s.volume) + "\n";
    text += "updates=" + uint_text(s.updates) + "\n";
    text += std::string("updates_asked=") + flag(s.updates_asked) + "\n";
    text += std::string("past_pets=") + flag(s.past_pets) + "\n";
    text += std::string("alpha5_told=") + flag(s.alpha5_told) + "\n";
    text += "pet_cap=" + uint_text(s.pet_cap) + "\n";
    text += std::string("alpha6_told=") + flag(s.alpha6_told) + "\n";
    return text;
}

Settings load_settings(std::string_view game_folder) {
    const ReadFileResult file = read_file(settings_path(game_folder));
    if (!file.bytes) return Settings{};
    // Read as bytes: the keys and numbers are ASCII, so a stray byte elsewhere
    // costs at most its own line.
    return parse_settings(
        std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()));
}

std::optional<std::string> save_settings(std::string_view game_folder, const Settings& settings) {
    if (std::optional<std::string> error =
            write_file_safely(settings_path(game_folder), settings_text(settings))) {
        return fill("Settings couldn't be saved: {}", {*error});
    }
    return std::nullopt;
}

}  // namespace tw
