/*
 * Reads and writes the settings file as key=number lines, driven by one table of rows. Each row
 * gives a setting's key, its field in Settings, its kind, its default, where the window shows it
 * and its options. parse_settings looks each key up in the table and mends its value through
 * take_value, and settings_text writes every row back in table order, so each value written reads
 * back unchanged. Compile-time checks on the table keep keys and fields distinct and defaults
 * readable.
 */
#include "save/settings.h"

#include <iterator>

#include "base/code_table.h"
#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "save/paths.h"

namespace tw {

namespace {

// Digits with an optional "+"; anything else reads as 99, which is none of
// any setting's values.
uint64_t setting_number(std::string_view value) {
    // For example, "+7" reads as 7, while "7x" and "" read as 99.
    if (!value.empty() && value[0] == '+') value.remove_prefix(1);
    if (value.empty()) return 99;
    uint64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return 99;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Checked before multiplying: number * 10 + digit fits exactly when number is at most
        // (UINT64_MAX - digit) / 10, so an overlong number gives 99 rather than wrapping.
        if (number > (UINT64_MAX - digit) / 10) return 99;
        number = number * 10 + digit;
    }
    return number;
}

// Numbers joined by single dots, as the updater writes a version; anything
// else forgets the version, which at worst lets it be tried once more.
bool is_version_text(std::string_view text) {
    constexpr size_t longest = 64;
    if (text.empty() || text.size() > longest || text.front() == '.' || text.back() == '.')
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A dot is tested against the character before it, and the front check above keeps i at
        // least 1 there. For example, "1.2.3" passes and "1..2" fails on its second dot.
        if (c == '.' ? text[i - 1] == '.' : c < '0' || c > '9') return false;
    }
    return true;
}

// ---------------------------------------------------------------- the table

using K = SettingKey;
using Place = SettingPlace;
constexpr SettingKind choice = SettingKind::choice;
constexpr SettingKind flag = SettingKind::flag;

// The number after each text is the factor that setting_factor returns; the setting's field holds
// the option's position, not the factor.
constexpr SettingOption growth_options[] = {
    {"Real dog time (a Labrador lives about 105,000 hours of play)", 1},
    {"Faster: a dog week every real day (about 15,000 hours)", 7},
    {"Much faster: a dog month every real day (about 3,500 hours)", 30},
    {"Very fast (about 700 hours)", 150},
    {"Super fast (about 300 hours)", 350},
    {"Fastest (about 50 hours)", 2100},
};

constexpr SettingOption speed_options[] = {
    {"Real time (a little hungry about every 3 hours)", 1},
    {"2 times faster", 2},
    {"4 times faster", 4},
    {"10 times faster (a little hungry about every 18 minutes)", 10},
};

// These options have no factor; the check below the table requires one option for each DayNight
// value.
constexpr SettingOption day_night_options[] = {
    {"Follow your real clock"},
    {"Sped-up dog days (a dog day goes by faster with the game speed)"},
};

constexpr SettingOption events_options[] = {
    {"Rare (about one every 3 hours of play)", 1.0 / 3.0},
    {"Now and then (about one an hour)", 1},
    {"Often (about three an hour)", 3},
};

constexpr SettingOption volume_options[] = {
    {"Quiet", 0.3},
    {"Medium", 0.6},
    {"Loud", 1.0},
};

constexpr SettingOption updates_options[] = {
    {"Put new versions in by themselves"},
    {"Ask me first"},
    {"Don't check for new versions"},
};

// The pet_cap row's default is position 3, "4 pets", so max_pets_by_setting gives 4 until the
// player picks another.
constexpr SettingOption pet_cap_options[] = {
    {"1 pet", 1},  {"2 pets", 2}, {"3 pets", 3}, {"4 pets (the start)", 4},
    {"6 pets", 6}, {"8 pets", 8},
};

// clang-format off
constexpr auto rows = one_row_per_code<SettingKey, SettingRow>({
    {K::growth,        "growth",        &Settings::growth,        choice, 0, Place::left_column,  "How fast your pets grow up",                                growth_options},
    {K::speed,         "speed",         &Settings::speed,         choice, 0, Place::left_column,  "Game speed (how fast needs come up; pay and checkups too)", speed_options},
    {K::day_night,     "day_night",     &Settings::day_night,     choice, 0, Place::left_column,  "Day and night",                                             day_night_options},
    {K::events,        "events",        &Settings::events,        choice, 1, Place::right_column, "Random events (things your pets do on their own)",          events_options},
    {K::volume,        "volume",        &Settings::volume,        choice, 1, Place::right_column, "Sound volume",                                              volume_options},
    {K::updates,       "updates",       &Settings::updates,       choice, 0, Place::right_column, "New versions of the game",                                  updates_options},
    {K::updates_asked, "updates_asked", &Settings::updates_asked, flag,   0},
    // A damaged line shows the past pets rather than hiding them.
    {K::past_pets,     "past_pets",     &Settings::past_pets,     flag,   1, Place::right_column, "Keep a list of past pets"},
    {K::alpha5_told,   "alpha5_told",   &Settings::alpha5_told,   flag,   0},
    {K::pet_cap,       "pet_cap",       &Settings::pet_cap,       choice, 3, Place::right_column, "How many pets you can have",                                pet_cap_options},
    {K::alpha6_told,   "alpha6_told",   &Settings::alpha6_told,   flag,   0},
}, &SettingRow::code);
// clang-format on

constexpr bool keys_unique() {
    // find_row returns the first row with a key, so a second row sharing that key could never be
    // read from the file.
    for (size_t i = 0; i < std::size(rows); ++i)
        for (size_t j = i + 1; j < std::size(rows); ++j)
            if (rows[i].key == rows[j].key) return false;
    return true;
}
static_assert(keys_unique(), "no two settings share a key");

// A row copied with its field left as it was would keep its value in the
// other setting's field.
constexpr bool fields_unique() {
    for (size_t i = 0; i < std::size(rows); ++i)
        for (size_t j = i + 1; j < std::size(rows); ++j)
            if (rows[i].field == rows[j].field) return false;
    return true;
}
static_assert(fields_unique(), "no two settings share a field");

// A default the reader could never give back would be lost on the first save.
constexpr bool defaults_are_values() {
    for (const SettingRow& row : rows) {
        // A choice's default must be a position in its options; a flag's default must be 0 or 1,
        // with no options.
        if (row.kind == choice && row.fallback >= row.options.size()) return false;
        if (row.kind == flag && (row.fallback > 1 || !row.options.empty())) return false;
    }
    return true;
}
static_assert(defaults_are_values(), "every default is one of its setting's values");

// A shown setting without its text would be a blank box in the window.
constexpr bool shown_settings_have_captions() {
    // Hidden rows must have no caption and shown rows must have one, so the rows listed with
    // neither place nor caption are hidden.
    for (const SettingRow& row : rows)
        if ((row.place != Place::hidden) == row.caption.empty()) return false;
    return true;
}
static_assert(shown_settings_have_captions(), "every setting the window shows has its text");

constexpr bool options_fit_their_ids() {
    for (const SettingRow& row : rows)
        if (row.options.size() > most_setting_options) return false;
    return true;
}
static_assert(options_fit_their_ids(), "no choice offers more options than its ids can hold");

// The option count must equal the enum's count, one option for each DayNight or UpdatePolicy
// value.
static_assert(rows[static_cast<size_t>(K::day_night)].options.size() ==
                  static_cast<size_t>(DayNight::count),
              "every day and night has its option");
static_assert(rows[static_cast<size_t>(K::updates)].options.size() ==
                  static_cast<size_t>(UpdatePolicy::count),
              "every update policy has its option");

// A key the table lacks gives nullptr, and parse_settings then skips the line.
const SettingRow* find_row(std::string_view key) {
    for (const SettingRow& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

// The one place a value from the file is mended: after this every choice is
// a position in its options and every flag 0 or 1.
void take_value(Settings& settings, const SettingRow& row, uint64_t value) {
    uint64_t& field = settings.*row.field;
    switch (row.kind) {
        case SettingKind::choice:
            // A choice out of range, including the 99 from a bad number, leaves the field as it
            // was before this line.
            if (value < row.options.size()) field = value;
            break;
        case SettingKind::flag:
            // A flag above 1 takes the row's default, so "past_pets=5" gives 1.
            field = value <= 1 ? value : row.fallback;
            break;
    }
}

}  // namespace

uint64_t setting_default(SettingKey key) {
    return setting_row(key).fallback;
}

std::span<const SettingRow> setting_rows() {
    return rows;
}

const SettingRow& setting_row(SettingKey key) {
    // The table is indexed by the key's number, the same way the checks on the table index it.
    return rows[static_cast<size_t>(key)];
}

double setting_factor(const Settings& settings, SettingKey key) {
    const SettingRow& row = setting_row(key);
    // The field serves as an index into the options, and take_value keeps it in range for a choice
    // read from the file. For example, volume at position 1 gives 0.6.
    return row.options[settings.*row.field].factor;
}

float master_volume(const Settings& settings) {
    return static_cast<float>(setting_factor(settings, SettingKey::volume));
}

size_t max_pets_by_setting(const Settings& settings) {
    // Every pet_cap factor is a whole number, so the cast loses nothing: position 3 gives 4.
    return static_cast<size_t>(setting_factor(settings, SettingKey::pet_cap));
}

Settings parse_settings(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        // Lines end at \n, and a \r just before it is dropped, so files with \r\n endings read the
        // same; the last line needs no ending.
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const size_t equals = line.find('=');
        // A line without '=' is skipped; in a line with more than one, the key ends at the first
        // '=' and the rest is the value.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim_white_space(line.substr(0, equals));
        const std::string_view value = trim_white_space(line.substr(equals + 1));
        // A bad version text clears any version read earlier. A key met twice keeps the later
        // line's value whenever take_value accepts it.
        if (key == failed_version_key) {
            settings.failed_version = is_version_text(value) ? std::string(value) : std::string();
        } else if (const SettingRow* row = find_row(key)) {
            take_value(settings, *row, setting_number(value));
        }
    }
    return settings;
}

std::string settings_text(const Settings& settings) {
    std::string text;
    // Every row is written, hidden ones too, as its stored number, which parse_settings reads back
    // as the same value.
    for (const SettingRow& row : rows) {
        text += row.key;
        text += '=';
        text += uint_text(settings.*row.field);
        text += '\n';
    }
    // An empty version gets no line, and parse_settings reads that back as no version.
    if (!settings.failed_version.empty()) {
        text += failed_version_key;
        text += '=';
        text += settings.failed_version;
        text += '\n';
    }
    return text;
}

Settings load_settings(std::string_view game_folder) {
    const ReadFileResult file = read_file(settings_path(game_folder));
    // A missing or unreadable file gives a default-made Settings.
    if (!file.bytes) return Settings{};
    // Read as bytes: the keys and numbers are ASCII, so a stray byte elsewhere
    // costs at most its own line.
    return parse_settings(as_text(*file.bytes));
}

std::optional<std::string> save_settings(std::string_view game_folder, const Settings& settings) {
    // The writer's error comes back inside "Settings couldn't be saved: {reason}"; success gives
    // nothing.
    if (std::optional<std::string> error =
            write_file_safely(settings_path(game_folder), settings_text(settings))) {
        return fill("Settings couldn't be saved: {}", {*error});
    }
    return std::nullopt;
}

}  // namespace tw
