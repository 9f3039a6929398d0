/*
 * Provides UTF-8 and case helpers built on one decoder, decode_at, which reads either a whole
 * well-formed character or one maximal invalid subpart. utf8_decode, utf8_valid, utf8_sanitize and
 * map_text all advance by its length, so they agree on where characters begin and how bad bytes
 * are repaired. Case mapping first looks in a sorted SpecialCase table of multi-code-point
 * results, then in sorted CaseRun runs of fixed offsets. The white-space helpers classify one
 * character at either end of a text using a sorted range table.
 */
#include "base/unicode.h"

#include <algorithm>

#include "base/unicode_tables.h"

namespace tw {
namespace {

constexpr char32_t replacement = 0xFFFD;

struct Decoded {
    char32_t c;
    size_t length;  // bytes consumed: the whole character, or one maximal invalid subpart
    bool valid;
};

// Reads one character at `i` (which must be inside `s`). The ranges of the
// second byte are those of the Unicode well-formed byte sequences table: they
// shut out overlong forms, surrogates and values past U+10FFFF at the earliest
// byte, which is what makes an invalid subpart "maximal".
Decoded decode_at(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};
    size_t need = 0;
    char32_t c = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        c = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        // Continuation bytes 0x80 to 0xBF, the leads 0xC0 and 0xC1, and everything from 0xF5 up
        // can start no character, so each is one invalid byte.
        return {replacement, 1, false};
    }
    size_t length = 1;
    for (size_t k = 0; k < need; ++k) {
        // Running out of text mid-character makes the bytes read so far one invalid subpart, so
        // "E2 82" at the end becomes a single U+FFFD.
        if (i + length >= s.size()) return {replacement, length, false};
        const auto b = static_cast<unsigned char>(s[i + length]);
        // The byte that breaks the sequence is not consumed, so it is decoded again as the start
        // of the next character. For example, "E0 80" gives two U+FFFD, because 0x80 is below the
        // 0xA0 that E0 requires.
        if (b < lo || b > hi) return {replacement, length, false};
        c = (c << 6) | (b & 0x3F);
        ++length;
        lo = 0x80;
        hi = 0xBF;
    }
    return {c, length, true};
}

const unicode_tables::SpecialCase* find_special(const unicode_tables::SpecialCase* table,
                                                size_t size, char32_t c) {
    const auto* end = table + size;
    // Binary search by code point, so the table must be sorted in ascending order of c.
    const auto* it = std::lower_bound(
        table, end, c, [](const unicode_tables::SpecialCase& e, char32_t v) { return e.c < v; });
    return (it != end && it->c == c) ? it : nullptr;
}

char32_t simple_map(const unicode_tables::CaseRun* runs, size_t size, char32_t c) {
    // The last run that starts at or before c.
    const auto* end = runs + size;
    const auto* it = std::upper_bound(
        runs, end, c, [](char32_t v, const unicode_tables::CaseRun& r) { return v < r.first; });
    if (it == runs) return c;
    --it;
    const char32_t offset = c - it->first;
    // A run covers count code points spaced stride apart from first. With first 0x61, stride 1,
    // count 26 and delta -32, 0x63 has offset 2 and maps to 0x43, while 0x7B has offset 26, past
    // the run, and maps to itself.
    if (offset % it->stride != 0 || offset / it->stride >= it->count) return c;
    return static_cast<char32_t>(static_cast<int64_t>(c) + it->delta);
}

std::u32string full_map(const unicode_tables::SpecialCase* special, size_t special_size,
                        const unicode_tables::CaseRun* runs, size_t runs_size, char32_t c) {
    if (const auto* e = find_special(special, special_size, c)) {
        std::u32string out;
        // Zero entries pad the fixed-size mapping and are skipped, so the result holds only the
        // real code points.
        for (uint32_t to : e->to) {
            if (to != 0) out.push_back(to);
        }
        return out;
    }
    return std::u32string(1, simple_map(runs, runs_size, c));
}

template <typename Map>
std::string map_text(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode_at(text, i);
        i += d.length;
        for (char32_t m : map(d.c))
            utf8_append(out, m);
    }
    return out;
}

}  // namespace

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode_at(text, i);
        out.push_back(d.c);
        i += d.length;
    }
    return out;
}

void utf8_append(std::string& out, char32_t c) {
    // Invalid code points still produce output, as the three bytes of U+FFFD, so encoding never
    // fails.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = replacement;
    // The thresholds choose 1 to 4 bytes; U+00E9 is below 0x800 and becomes C3 A9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        utf8_append(out, c);
    return out;
}

bool utf8_valid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // ASCII bytes skip the decoder, and the first invalid subpart ends the scan with false, so
        // empty text counts as valid.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = decode_at(text, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

std::string utf8_sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Valid stretches, ASCII included, are copied in one append when an invalid subpart or the end
    // is reached, so valid input comes back byte for byte. "A\xFFB" becomes "A", U+FFFD, "B", and
    // the copy resumes after the whole invalid subpart.
    size_t run = 0;  // start of the valid stretch not yet copied
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = decode_at(text, i);
        if (!d.valid) {
            out.append(text.substr(run, i - run));
            utf8_append(out, replacement);
            run = i + d.length;
        }
        i += d.length;
    }
    out.append(text.substr(run));
    return out;
}

bool is_white_space(char32_t c) {
    using unicode_tables::CodeRange;
    const CodeRange* begin = unicode_tables::white_space;
    const CodeRange* end = begin + unicode_tables::white_space_size;
    // Ranges must be sorted and inclusive at both ends; the search finds the last range starting
    // at or before c, and c is white space only if it is no later than that range's last.
    const CodeRange* it =
        std::upper_bound(begin, end, c, [](char32_t v, const CodeRange& r) { return v < r.first; });
    return it != begin && c <= (it - 1)->last;
}

std::u32string full_upper(char32_t c) {
    return full_map(unicode_tables::special_upper, unicode_tables::special_upper_size,
                    unicode_tables::upper_runs, unicode_tables::upper_runs_size, c);
}

std::u32string full_lower(char32_t c) {
    return full_map(unicode_tables::special_lower, unicode_tables::special_lower_size,
                    unicode_tables::lower_runs, unicode_tables::lower_runs_size, c);
}

std::u32string full_title(char32_t c) {
    return full_map(unicode_tables::special_title, unicode_tables::special_title_size,
                    unicode_tables::title_runs, unicode_tables::title_runs_size, c);
}

std::string to_lower(std::string_view utf8) {
    return map_text(utf8, full_lower);
}

std::string to_upper(std::string_view utf8) {
    return map_text(utf8, full_upper);
}

static bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the white-space character that begins `text`, or 0.
size_t white_space_at_start(std::string_view text) {
    if (text.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    // The length is guessed from the lead byte; a text too short for it, or bytes that are not one
    // valid character, count as no white space, which stops trimming.
    const size_t length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
    if (length > text.size()) return 0;
    const std::string_view one = text.substr(0, length);
    if (!utf8_valid(one)) return 0;
    return is_white_space(utf8_decode(one)[0]) ? length : 0;
}

// Bytes of the white-space character that ends `text`, or 0.
size_t white_space_at_end(std::string_view text) {
    if (text.empty()) return 0;
    size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes to a possible lead byte, since a character
    // has at most four bytes; a slice that is still invalid gives 0.
    while (start > 0 && text.size() - start < 4 && is_continuation(text[start]))
        --start;
    // A valid slice that starts at a lead byte holds exactly one character.
    const std::string_view one = text.substr(start);
    if (!utf8_valid(one)) return 0;
    return is_white_space(utf8_decode(one)[0]) ? one.size() : 0;
}

std::string_view trim_white_space(std::string_view text) {
    while (size_t n = white_space_at_start(text))
        text.remove_prefix(n);
    while (size_t n = white_space_at_end(text))
        text.remove_suffix(n);
    return text;
}

}  // namespace tw
