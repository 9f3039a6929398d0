#pragma once
// Talking to the program's website: its address and the small text helpers
// that build safe request addresses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "update/update_info.h"

namespace tw {

// The program's website; every request address is this followed by a path
// that begins with "/", so it has no trailing slash.
inline constexpr std::string_view website_base_address = "https://tailwick.example";

// Sent with every request.
inline constexpr std::string_view update_user_agent = "Tailwick (update check)";

// Limits of each request: the largest body in bytes and the time in seconds.
inline constexpr uint64_t update_info_largest = 1000000;
inline constexpr uint32_t update_info_seconds = 20;
inline constexpr uint64_t archive_largest = 100000000;
inline constexpr uint32_t archive_seconds = 300;

inline constexpr std::string_view couldnt_reach_message =
    "Couldn't reach the program's website. Check your internet connection and try again.";
inline constexpr std::string_view unreadable_info_message =
    "The program's website answered, but its update information couldn't be read. Please try "
    "again later.";

// A sentence for the player about something that went wrong.
struct UpdateMessage {
    std::string text;
    // Said even when the player didn't ask for the job: they have to act on it.
    bool pressing = false;
    bool operator==(const UpdateMessage&) const = default;
};
struct NoNewerVersion {};

using CheckOutcome = std::variant<NoNewerVersion, UpdateInfo, UpdateMessage>;
using DownloadOutcome = std::variant<std::string, UpdateMessage>;  // the archive's bytes

// Fetches the address with the system's curl: https only (redirects too),
// no user configuration read. The body, or nothing when the tool couldn't be
// started, failed, or was ended for a body past `largest` or for time.
std::optional<std::string> run_curl(const std::string& address, uint64_t largest, uint32_t seconds);

// The website's update information, read; the player's message when it
// couldn't be fetched or read.
std::variant<UpdateInfo, UpdateMessage> fetch_update_info(std::string_view base);

// Whether the website's version is newer than this build's.
CheckOutcome check_for_update(std::string_view base = website_base_address);

// The archive's bytes once their size and digest are the listed ones.
DownloadOutcome download_update(const UpdateInfo& info,
                                std::string_view base = website_base_address);

// An archive name that could reach outside the folder it is saved in.
bool archive_name_unusual(std::string_view zip);

// The bytes have the listed size and SHA-256 digest.
bool archive_matches(std::string_view bytes, const UpdateInfo& info);

// Appends the bytes with everything but A-Z, a-z, 0-9, "-", "." and "_"
// written as "%" and two upper-case hexadecimal digits.
void percent_encode_into(std::string_view bytes, std::string& out);
std::string percent_encode(std::string_view text);

// Whether the text holds two full stops in a row (a name that could climb
// out of the folder it is saved in).
bool has_dot_dot(std::string_view text);

}  // namespace tw
