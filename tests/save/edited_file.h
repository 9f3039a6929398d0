#pragma once
// A saved file's text with some keys' lines changed and signed again, for
// tests and fixtures that need a damaged or unusual value in a file whose
// check line still verifies.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/check_line.h"
#include "save/key_values.h"

namespace tw::test {

// Key to its new value; nothing drops the key's line.
using Edits = std::map<std::string_view, std::optional<std::string_view>>;

// Each edited key's line is replaced (or dropped), keys the text lacks are
// added at the end, the old check line goes and a new one is appended.
inline std::string edited_text(std::string_view text, Edits edits) {
    std::string out;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view key = line.substr(0, line.find('='));
        if (key == "check") continue;
        const auto change = edits.find(key);
        if (change == edits.end()) {
            out += line;
            out += '\n';
            continue;
        }
        if (change->second) write_key_value_line(out, change->first, *change->second);
        edits.erase(change);
    }
    for (const auto& [key, value] : edits)
        if (value) write_key_value_line(out, key, *value);
    append_check_line(out);
    return out;
}

}  // namespace tw::test
