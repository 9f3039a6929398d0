/*
 * Writes and checks the closing check line. append_check_line hashes the text so far and adds the
 * digest. verify_check_line works in a fixed order: it turns away text that is not UTF-8, turns CR
 * LF into LF, finds the last "check=", hashes everything before it, and compares that digest with
 * the digits after it.
 */
#include "base/check_line.h"

#include "base/hash.h"
#include "base/unicode.h"

namespace tw {

void append_check_line(std::string& text) {
    const uint64_t digest = fnv1a64(text);
    text += "check=";
    text += hex16(digest);
    text += '\n';
}

std::string normalize_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone CR, or one at the very end, is kept; "a\r\r\nb" gives "a\r\nb", since only the CR
        // right before the LF goes.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::optional<size_t> find_check_line(std::string_view text) {
    // The last occurrence wins, so a "check=" earlier in the body does not end the part that is
    // hashed.
    const size_t pos = text.rfind("check=");
    if (pos == std::string_view::npos) return std::nullopt;
    return pos;
}

ReadResult<std::string> verify_check_line(std::string_view text) {
    if (!utf8_valid(text)) return {std::nullopt, std::string(no_check_line_reason)};
    std::string normal = normalize_line_ends(text);
    const std::optional<size_t> check = find_check_line(normal);
    if (!check) return {std::nullopt, std::string(no_check_line_reason)};
    const std::string expected = hex16(fnv1a64(std::string_view(normal).substr(0, *check)));
    std::string_view tail = std::string_view(normal).substr(*check);
    // The tail starts with "check=", so trimming takes white space off its end
    // only: a blank between "check=" and the digits stays and is damage.
    tail = trim_white_space(tail);
    // Drops the six characters of "check=" so that only the digits, with the LF already trimmed
    // off, are compared.
    tail.remove_prefix(6);
    if (tail != expected) return {std::nullopt, std::string(damaged_reason)};
    return {std::move(normal), {}};
}

}  // namespace tw
