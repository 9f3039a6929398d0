#pragma once
// The website's "update.txt", version numbers and the change log: plain text
// functions that any thread may call.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unicode.h"

namespace tw {

// The version of this build. It is compared with the website's version and
// handed to the new program file after an update ("--updated-from").
inline constexpr std::string_view running_version = "0.8.0";

// The file beside the program that lists what each version brought.
inline constexpr std::string_view change_log_file_name = "Change log.txt";

// What the website offers.
struct UpdateInfo {
    std::string version;     // as written on the "Version" line, trimmed; always a valid version
    std::string zip;         // the archive's file name on the website, trimmed; never empty
    std::string sha256;      // 64 digits 0-9 and a-f
    std::string change_log;  // everything after the empty line, LF line ends, not trimmed
    uint64_t size = 0;       // the archive's size in bytes
};

// One or more numbers. Compared number by number from the first; when one
// list runs out first it is the older version, so 0.8 < 0.8.0 < 0.8.0.1.
struct Version {
    std::vector<uint32_t> numbers;
    auto operator<=>(const Version&) const = default;
};

// Every CR LF becomes LF; a CR on its own stays.
std::string normalize_update_text(std::string_view text);

// Reads "update.txt" (already turned into valid UTF-8 by the caller); nothing
// when the text is not readable update information.
std::optional<UpdateInfo> parse_update_info(std::string_view text);

// Decimal numbers separated by "."; spaces around the numbers are allowed.
std::optional<Version> parse_version(std::string_view text);

// The numbers joined by ".", as a version is stored: "0.9.0".
std::string version_text(const Version& version);

// The name under which the player sees a version: "alpha 8" for 0.8.x,
// otherwise "version " and the text as given.
std::string version_label(std::string_view version);

// The lines of every change-log entry newer than `version`, joined with
// CR LF and trimmed. A version that does not parse makes every entry newer.
std::string change_log_since(std::string_view change_log, std::string_view version);

// What "Change log.txt" says is new since `version`, given the file's bytes
// (nothing when the file couldn't be read); a fixed sentence when the file is
// missing, isn't valid UTF-8 or has no newer entry.
std::string whats_new_from_file(const std::optional<std::string>& change_log_file,
                                std::string_view version);

}  // namespace tw
