/*
 * Makes a system message template speakable in one pass: hole_at recognises each %N hole,
 * speakable_system_text puts the name in for %1, drops the other holes with a space beside them,
 * trims the end, capitalises after a dropped leading hole and cuts the result with cut_to_limit.
 */
#include "base/system_text.h"

#include "base/text.h"

namespace tw {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_gap_or_stop(char c) {
    return c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?';
}

struct Hole {
    size_t length = 0;  // 0 when no hole starts here
    int number = 0;
};

// "%1" to "%99", with the format between "!" marks the system allows after it.
Hole hole_at(std::string_view text, size_t at) {
    // A hole needs a digit from 1 to 9 after the '%', so "%0" and a '%' at the very end stay as
    // text.
    if (text[at] != '%' || at + 1 >= text.size() || !is_digit(text[at + 1]) || text[at + 1] == '0')
        return {};
    Hole hole{2, text[at + 1] - '0'};
    // At most two digits are read, so "%123" is hole 12 followed by the text "3".
    if (at + 2 < text.size() && is_digit(text[at + 2])) {
        hole.number = hole.number * 10 + (text[at + 2] - '0');
        hole.length = 3;
    }
    const size_t after = at + hole.length;
    // An optional "!...!" format joins the hole, so "%2!s!" is five bytes long; a '!' with no
    // partner is left as text.
    if (after < text.size() && text[after] == '!') {
        const size_t close = text.find('!', after + 1);
        if (close != std::string_view::npos) hole.length = close + 1 - at;
    }
    return hole;
}

// Cut before the character that would pass the limit.
void cut_to_limit(std::string& text) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only bytes that are not continuation bytes are counted, so each multi-byte character
        // counts once and the cut never falls inside one.
        const bool continues = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continues && ++characters > system_text_limit) {
            text.resize(i);
            return;
        }
    }
}

}  // namespace

std::string speakable_system_text(std::string_view text, std::string_view name) {
    std::string out;
    bool capitalize = false;  // a hole left out at the start, before the system's own words
    size_t i = 0;
    while (i < text.size()) {
        const Hole hole = hole_at(text, i);
        if (hole.length == 0) {
            out += text[i++];
            continue;
        }
        i += hole.length;
        if (hole.number == 1 && !name.empty()) {
            if (out.empty()) capitalize = false;
            out += name;
        } else if (out.empty()) {
            // A dropped hole at the very start takes the spaces after it, and the first character
            // is capitalised later: "%2 is not found" becomes "Is not found".
            capitalize = true;
            while (i < text.size() && text[i] == ' ') ++i;
        } else if (out.back() == ' ' && (i == text.size() || is_gap_or_stop(text[i]))) {
            out.pop_back();
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
        out.pop_back();
    if (capitalize) out = capitalize_first(out);
    cut_to_limit(out);
    return out;
}

std::string_view without_full_stop(std::string_view text) {
    while (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return text;
}

}  // namespace tw
