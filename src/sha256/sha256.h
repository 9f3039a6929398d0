#pragma once
// SHA-256 (FIPS 180-4), used to check that a downloaded update is the one the
// website lists.
#include <string>
#include <string_view>

namespace tw {

// The digest of the whole byte string as 64 lower-case hexadecimal digits.
std::string sha256(std::string_view bytes);

// Appends each byte as two lower-case hexadecimal digits, high digit first.
void hex_bytes(std::string_view bytes, std::string& out);

}  // namespace tw
