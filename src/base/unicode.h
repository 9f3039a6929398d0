#pragma once
// UTF-8 text and the few Unicode properties the game needs: decoding and
// repairing UTF-8, the White_Space property and full case mapping. The case
// tables come from the Unicode Character Database (tools/gen_unicode.py).
#include <string>
#include <string_view>

namespace tw {

// UTF-8 decoding: each maximal invalid subpart becomes one U+FFFD (the
// Unicode "best practice"), so the same bytes always repair the same way.
std::u32string utf8_decode(std::string_view text);
// Encodes one code point; surrogates and values past U+10FFFF become U+FFFD.
void utf8_append(std::string& out, char32_t c);
std::string utf8_encode(std::u32string_view text);
bool utf8_valid(std::string_view text);
// Valid text comes back unchanged; each invalid subpart becomes U+FFFD.
std::string utf8_sanitize(std::string_view text);

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// Full case mappings: UnicodeData plus the unconditional SpecialCasing
// entries. Context- and language-dependent rules (Greek final sigma, Turkish
// dotless i) are not applied.
std::u32string full_upper(char32_t c);
std::u32string full_lower(char32_t c);
std::u32string full_title(char32_t c);

// Full case mapping of a whole text; invalid UTF-8 comes out as U+FFFD.
std::string to_lower(std::string_view utf8);
std::string to_upper(std::string_view utf8);

// Bytes of the white-space character that begins or ends `text`, or 0.
size_t white_space_at_start(std::string_view text);
size_t white_space_at_end(std::string_view text);

// The text without Unicode white space at either end; works on the bytes,
// so invalid UTF-8 is kept as it is.
std::string_view trim_white_space(std::string_view text);

}  // namespace tw
