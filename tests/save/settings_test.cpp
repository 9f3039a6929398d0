#include "save/settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "save/paths.h"
#include "temp_folder.h"

namespace tw {
namespace {

constexpr std::string_view default_lines =
    "growth=0\nspeed=0\nday_night=0\nevents=1\nvolume=1\nupdates=0\nupdates_asked=0\n"
    "past_pets=1\nalpha5_told=0\npet_cap=3\nalpha6_told=0\n";

TEST(Settings, UnusableLinesLeaveTheDefaultsOrTheEarlierValue) {
    struct Case {
        std::string_view text;
        Settings want;
    };
    const auto with = [](auto change) {
        Settings s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"speed=2\npet_cap=9\nevents=x\n", with([](Settings& s) { s.speed = 2; })},
        {"past_pets=no", with([](Settings& s) { s.past_pets = 1; })},
        {"past_pets=0", with([](Settings& s) { s.past_pets = 0; })},
        {"alpha5_told=2\nalpha6_told=1", with([](Settings& s) { s.alpha6_told = 1; })},
        {"updates_asked=+1", with([](Settings& s) { s.updates_asked = 1; })},
        {" volume = 2 \r\n", with([](Settings& s) { s.volume = 2; })},
        {"growth=5=6\nday_night=1", with([](Settings& s) { s.day_night = 1; })},
        {"growth=3\ngrowth=9\ngrowth=4", with([](Settings& s) { s.growth = 4; })},
        {"updates=2\nupdates=-1\nspeed=\nspeed=+\n", with([](Settings& s) { s.updates = 2; })},
        {"pet_cap=5\xff\nvolume\nVolume=0\n\xff\xfe\ngrowth=99999999999999999999999\n", Settings{}},
        {"growth=\xc2\xa0"
         "2\xe3\x80\x80",
         with([](Settings& s) { s.growth = 2; })},
    };
    for (const Case& c : cases) {
        const Settings got = parse_settings(c.text);
        EXPECT_EQ(settings_text(got), settings_text(c.want)) << c.text;
    }
}

// A value other than the setting's default that it keeps: a choice's last
// option (or the one before, where the last is the default), a flag's other
// value.
uint64_t other_value(const SettingRow& row) {
    if (row.kind == SettingKind::flag) return 1 - row.fallback;
    const uint64_t last = row.options.size() - 1;
    return last == row.fallback ? last - 1 : last;
}

// A choice takes its last option and leaves the value for one past it; a
// flag takes 0 and 1, and anything else is damage that gives the default,
// whatever an earlier line said.
TEST(Settings, EachSettingKeepsToItsOwnValues) {
    for (const SettingRow& row : setting_rows()) {
        const bool is_flag = row.kind == SettingKind::flag;
        const uint64_t last = is_flag ? 1 - row.fallback : row.options.size() - 1;
        const std::string key(row.key);
        const std::string line = key + "=" + std::to_string(last) + "\n";
        const std::string text = settings_text(parse_settings(line));
        EXPECT_NE(text.find(line), std::string::npos) << text;
        const uint64_t beyond = is_flag ? 2 : last + 1;
        const std::string past = line + key + "=" + std::to_string(beyond);
        const std::string want = is_flag ? std::string(default_lines) : text;
        EXPECT_EQ(settings_text(parse_settings(past)), want) << past;
    }
}

TEST(Settings, VolumesAndPetLimitsOfTheChoices) {
    const float volumes[] = {0.3f, 0.6f, 1.0f};
    for (uint64_t v = 0; v < std::size(volumes); ++v) {
        Settings settings;
        settings.volume = v;
        EXPECT_EQ(master_volume(settings), volumes[v]) << v;
    }
    const size_t limits[] = {1, 2, 3, 4, 6, 8};
    for (uint64_t cap = 0; cap < std::size(limits); ++cap) {
        Settings settings;
        settings.pet_cap = cap;
        EXPECT_EQ(max_pets_by_setting(settings), limits[cap]) << cap;
    }
}

// The file as a player who never changed a thing has it: one line for each
// setting, in the order of the codes.
TEST(Settings, TheDefaultsAreOneLineForEachSetting) {
    EXPECT_EQ(settings_text(Settings{}), default_lines);
    EXPECT_EQ(std::count(default_lines.begin(), default_lines.end(), '\n'), setting_count);
}

// A field's initial value is its row's default, not a second default
// written beside the field.
TEST(Settings, AFreshSettingsHoldsEveryRowsDefault) {
    const Settings fresh;
    for (const SettingRow& row : setting_rows()) EXPECT_EQ(fresh.*row.field, row.fallback) << row.key;
}

// A version that couldn't be started is text, kept on a line of its own
// after the table's: a program that doesn't know the key passes it over, and
// a value this one can't use only forgets the version.
TEST(Settings, AVersionThatCouldntBeStartedIsKeptOnALineOfItsOwn) {
    const struct {
        std::string_view text;
        std::string_view kept;
    } cases[] = {
        {"failed_version=0.9.0\n", "0.9.0"},
        {"speed=2\r\nfailed_version = 0.10 \r\nnewer_key=5\n", "0.10"},
        {"failed_version=0.9.0\nfailed_version=1.0", "1.0"},
        {"failed_version=0.9.0\nfailed_version=", ""},
        {"failed_version=0..9", ""},
        {"failed_version=.9", ""},
        {"failed_version=0.9.", ""},
        {"failed_version=alpha 9", ""},
        {"failed_version=-1", ""},
        {"failed_version=0.9.0\xff", ""},
        {"failed_version=0.9\r0", ""},
        {"Failed_version=0.9.0", ""},
        {"failed_version=1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1", ""},
    };
    for (const auto& c : cases) {
        const Settings got = parse_settings(c.text);
        EXPECT_EQ(got.failed_version, c.kept) << c.text;
        const std::string written = settings_text(got);
        if (c.kept.empty()) {
            EXPECT_EQ(written.find("failed_version"), std::string::npos) << written;
        } else {
            const std::string line = "\nfailed_version=" + std::string(c.kept) + "\n";
            EXPECT_TRUE(written.ends_with(line)) << written;
            EXPECT_EQ(parse_settings(written).failed_version, c.kept);
        }
    }
    // Without one, the file is the eleven lines it always was.
    EXPECT_EQ(settings_text(parse_settings("failed_version=x")), default_lines);
}

class SettingsFile : public TempFolderTest {};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndSavingWritesThem) {
    EXPECT_EQ(settings_text(load_settings(root_)), default_lines);
    EXPECT_FALSE(save_settings(root_, load_settings(root_)));
    EXPECT_EQ(text_at(join_path(root_, "Settings.txt")), default_lines);
    EXPECT_FALSE(file_exists(saving_path(settings_path(root_))));
}

TEST_F(SettingsFile, ChoicesSurviveSavingAndLoading) {
    Settings s;
    for (const SettingRow& row : setting_rows())
        s.*row.field = other_value(row);
    ASSERT_NE(settings_text(s), default_lines);
    ASSERT_FALSE(save_settings(root_, s));
    EXPECT_EQ(settings_text(load_settings(root_)), settings_text(s));
}

TEST_F(SettingsFile, AVersionThatCouldntBeStartedIsRememberedAcrossStarts) {
    Settings s;
    s.updates = 1;
    s.failed_version = "0.9.0";
    ASSERT_FALSE(save_settings(root_, s));
    const Settings next_start = load_settings(root_);
    EXPECT_EQ(next_start.failed_version, "0.9.0");
    EXPECT_EQ(next_start.updates, 1u);
}

TEST_F(SettingsFile, AFailedSaveSaysSo) {
    // A folder where the file should be: the write can't replace it.
    ASSERT_FALSE(make_folders(join_path(root_, "Settings.txt")));
    const std::optional<std::string> error = save_settings(root_, Settings{});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->starts_with("Settings couldn't be saved: ")) << *error;
    EXPECT_GT(error->size(), std::string_view("Settings couldn't be saved: ").size());
    EXPECT_EQ(settings_text(load_settings(root_)), default_lines);
}

}  // namespace
}  // namespace tw
