#pragma once
// What a reader of the game's own files (the saves, the updater's record)
// gives back. Readers never fail loudly: an
// unreadable optional value counts as absent, and a file that can't be used
// at all says why in a few words.
#include <optional>
#include <string>

namespace tw {

// A reader's result: the value, or one short reason why the text was refused.
template <typename T>
struct ReadResult {
    std::optional<T> value;
    std::string reason;  // set exactly when `value` is empty

    bool ok() const { return value.has_value(); }
};

}  // namespace tw
