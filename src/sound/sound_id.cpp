/*
 * Maps each sound's number to its name and to the name of its WAV file.
 */
#include "sound/sound_id.h"

#include <array>

#include "base/code_table.h"

namespace tw {
namespace {

// Rows must follow the ids' numbers, since `sound_name` reads this table by index.
constexpr auto kNames = one_row_per_code<SoundId, std::string_view>({
    "bark",         "whine",
    "happy_yip",    "eating",
    "drinking",     "pawsteps",
    "panting",      "sniff",
    "scratch_door", "yawn",
    "squeaky_toy",  "door",
    "birds",        "outdoor_steps",
    "tags_jingle",  "potty",
    "walking",      "meow",
    "purr",         "hiss",
    "growl",        "scuffle",
    "hairball",     "crash",
    "chatter",      "scratch_furniture",
    "litter",       "crate",
    "can_open",
});

}  // namespace

std::string_view sound_name(SoundId id) {
    size_t index = static_cast<size_t>(id);
    // `none` is 255, past the last row, so it gets an empty name, as `count` does.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::string sound_file_name(SoundId id) {
    std::string_view name = sound_name(id);
    // An unnamed sound gets no file name, rather than a bare ".wav".
    return name.empty() ? std::string{} : std::string(name) + ".wav";
}

}  // namespace tw
