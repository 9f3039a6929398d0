// The players' list of keys in README.md is the game's own: each key that
// runs a command, with that command's "Things to do" text, in one list under
// the heading "### Command keys".

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "pet/home/home_fixtures.h"
#include "shell/commands.h"
#include "source_tree.h"

namespace tw {
namespace {

constexpr std::string_view keys_heading = "### Command keys";

// The first run of "- " lines after the heading and before the next heading.
std::vector<std::string> listed_keys(std::string_view readme) {
    std::vector<std::string> lines;
    const size_t heading = readme.find(std::string(keys_heading) + "\n");
    if (heading == std::string_view::npos) return lines;
    readme.remove_prefix(heading + keys_heading.size() + 1);
    while (!readme.empty()) {
        const size_t end = readme.find('\n');
        const std::string_view line = readme.substr(0, end);
        readme.remove_prefix(end == std::string_view::npos ? readme.size() : end + 1);
        if (line.starts_with("- ")) {
            lines.emplace_back(line);
        } else if (!lines.empty() || line.starts_with("#")) {
            break;
        }
    }
    return lines;
}

// "- F: Feed" for each key, the letters in order and then the space bar, as
// "Things to do" words it for a dog and a cat (without the key it ends with).
std::vector<std::string> command_keys() {
    const std::vector<Pet> pets{test::make_pet(Species::dog, "Rex", 1),
                                test::make_pet(Species::cat, "Misty", 2)};
    std::vector<std::string> lines;
    for (const char key : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ ")) {
        const Command code = key_to_command(static_cast<uint32_t>(key));
        if (code == Command::none) continue;
        const std::string name = key == ' ' ? "Space" : std::string(1, key);
        std::string label = command_label(code, pets);
        const std::string shown_key = " (" + name + ")";
        if (label.ends_with(shown_key)) label.resize(label.size() - shown_key.size());
        lines.push_back("- " + name + ": " + label);
    }
    return lines;
}

TEST(Readme, TheKeysListedAreTheGamesOwn) {
    const ReadFileResult readme = read_file(test::source_tree_path("../README.md"));
    ASSERT_TRUE(readme.bytes) << readme.error;
    const std::vector<std::string> expected = command_keys();
    ASSERT_FALSE(expected.empty());
    std::string wanted;
    for (const std::string& line : expected)
        wanted += line + "\n";
    const std::string text(readme.bytes->begin(), readme.bytes->end());
    EXPECT_EQ(listed_keys(text), expected)
        << "The list under \"" << keys_heading << "\" in README.md should read:\n"
        << wanted;
}

}  // namespace
}  // namespace tw
