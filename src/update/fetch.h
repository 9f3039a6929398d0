#pragma once
// Talking to the program's website: its address and the small text helpers
// that build safe request addresses.
#include <string>
#include <string_view>

namespace tw {

// The program's website; every request address is this followed by a path
// that begins with "/", so it has no trailing slash.
inline constexpr std::string_view website_base_address = "https://tailwick.example";

// Sent with every request.
inline constexpr std::string_view update_user_agent = "Tailwick (update check)";

// Appends the bytes with everything but A-Z, a-z, 0-9, "-", "." and "_"
// written as "%" and two upper-case hexadecimal digits.
void percent_encode_into(std::string_view bytes, std::string& out);
std::string percent_encode(std::string_view text);

// Whether the text holds two full stops in a row (a name that could climb
// out of the folder it is saved in).
bool has_dot_dot(std::string_view text);

}  // namespace tw
