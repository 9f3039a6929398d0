/*
 * Parses the website's update information and the change log. parse_update_info strips any byte
 * order marks, turns CR LF into LF, splits the head from the change log at the first empty line,
 * checks the head's first line and then reads "Key: value" lines. A version is a list of unsigned
 * numbers ordered by Version's comparison; change_log_since keeps only the entries whose "Version
 * x - ..." heading is newer than a given version, and whats_new_from_file falls back to a fixed
 * sentence when that leaves nothing.
 */
#include "update/update_info.h"

#include <charconv>

#include "base/unicode.h"

namespace tw {
namespace {

constexpr std::string_view header_line = "Tailwick update information";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view no_change_log_found =
    "The change log for this version couldn't be found. It is the file Change log.txt in the "
    "program's folder.";

// An optional "+" and one or more digits, at most `largest`.
std::optional<uint64_t> parse_unsigned(std::string_view text, uint64_t largest) {
    // A lone "+" or an empty text is refused, and so is a sign of "-"; leading zeros are accepted.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Checks before multiplying, so the value never wraps: with largest 4294967295 and value
        // 429496729, digit 5 gives 4294967295, while digit 6 makes (4294967289) / 10 = 429496728
        // smaller than the value and is refused.
        if (value > (largest - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::string> parse_digest(std::string_view text) {
    // Exactly 64 characters; capital hex digits are folded, so the stored digest is always lower
    // case.
    if (text.size() != 64) return std::nullopt;
    std::string digest(text);
    for (char& c : digest) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return digest;
}

// Calls `line(text, ended_by_lf)` for each piece of `text` between LF
// characters; a last piece without LF counts, an empty text has one empty line.
template <typename Fn>
void for_each_line(std::string_view text, Fn line) {
    // "a\n" yields "a" (ended by LF) and then an empty last line.
    for (;;) {
        const size_t lf = text.find('\n');
        if (lf == std::string_view::npos) {
            line(text, false);
            return;
        }
        line(text.substr(0, lf), true);
        text.remove_prefix(lf + 1);
    }
}

// The version of a change-log heading ("Version 0.9.0 - more toys"), nothing
// when the line is a heading without a valid version, and `is_heading` false
// when the line is no heading at all.
std::optional<Version> heading_version(std::string_view line, bool& is_heading) {
    constexpr std::string_view prefix = "Version ";
    is_heading = false;
    // For "Version 0.9.0 - more toys" the text between the prefix and " - " is "0.9.0"; "Version
    // beta - x" is a heading with no version.
    if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
    const size_t dash = line.find(" - ", prefix.size());
    if (dash == std::string_view::npos) return std::nullopt;
    is_heading = true;
    std::string_view rest = line.substr(prefix.size(), dash - prefix.size());
    // Leading white space is skipped and the version is only the first word, so "Version 0.9 final
    // - x" gives 0.9.
    while (size_t n = white_space_at_start(rest))
        rest.remove_prefix(n);
    size_t word = 0;
    while (word < rest.size() && white_space_at_start(rest.substr(word)) == 0)
        ++word;
    if (word == 0) return std::nullopt;
    return parse_version(rest.substr(0, word));
}

}  // namespace

std::string normalize_update_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when an LF follows it.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

std::optional<UpdateInfo> parse_update_info(std::string_view text) {
    // Several marks in a row are all removed.
    while (text.substr(0, byte_order_mark.size()) == byte_order_mark) {
        text.remove_prefix(byte_order_mark.size());
    }
    const std::string normal = normalize_update_text(text);
    // Only a truly empty line ends the head; a line holding spaces does not.
    const size_t blank = normal.find("\n\n");
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view head = std::string_view(normal).substr(0, blank);

    bool first = true;
    bool header_ok = false;
    std::optional<std::string> version, zip, digest;
    std::optional<uint64_t> size;
    for_each_line(head, [&](std::string_view line, bool) {
        if (first) {
            first = false;
            // Only the first line, trimmed, must be the header; any other value makes the whole
            // text unreadable.
            header_ok = trim_white_space(line) == header_line;
            return;
        }
        const size_t colon = line.find(':');
        // Lines without a colon and unknown keys are ignored; the split is at the first colon, so
        // a value may itself hold colons.
        if (colon == std::string_view::npos) return;
        const std::string_view key = trim_white_space(line.substr(0, colon));
        const std::string_view value = trim_white_space(line.substr(colon + 1));
        // A repeated key replaces the earlier value, even with a bad one.
        if (key == "Version") {
            version.reset();
            if (parse_version(value)) version = std::string(value);
        } else if (key == "Zip") {
            zip.reset();
            if (!value.empty()) zip = std::string(value);
        } else if (key == "Size") {
            // An unreadable size leaves `size` empty, which rejects the whole text below.
            size = parse_unsigned(value, UINT64_MAX);
        } else if (key == "SHA-256") {
            digest = parse_digest(value);
        }
    });
    if (!header_ok || !version || !zip || !digest || !size) return std::nullopt;

    UpdateInfo info;
    info.version = std::move(*version);
    info.zip = std::move(*zip);
    info.sha256 = std::move(*digest);
    // Taken as it is: blank lines that follow the first empty line stay at its start.
    info.change_log = normal.substr(blank + 2);
    info.size = *size;
    return info;
}

// " 0 . 9 " gives {0, 9}; "1..2" and "1.2." fail because a piece is empty.
std::optional<Version> parse_version(std::string_view text) {
    text = trim_white_space(text);
    Version version;
    for (;;) {
        const size_t dot = text.find('.');
        const auto number = parse_unsigned(trim_white_space(text.substr(0, dot)), UINT32_MAX);
        if (!number) return std::nullopt;
        version.numbers.push_back(static_cast<uint32_t>(*number));
        if (dot == std::string_view::npos) return version;
        text.remove_prefix(dot + 1);
    }
}

std::string version_text(const Version& version) {
    std::string text;
    for (const uint32_t number : version.numbers) {
        if (!text.empty()) text += '.';
        // Sixteen characters hold the at most ten digits of a 32-bit number.
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }
    return text;
}

std::string version_label(std::string_view version) {
    const auto parsed = parse_version(version);
    // "0.8.0" becomes "alpha 8", "1.0" becomes "version 1.0", and a single number such as "0" also
    // keeps the "version " form.
    if (parsed && parsed->numbers.size() >= 2 && parsed->numbers[0] == 0) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, parsed->numbers[1]).ptr;
        return "alpha " + std::string(digits, end);
    }
    return "version " + std::string(version);
}

std::string change_log_since(std::string_view change_log, std::string_view version) {
    // An unparsed version becomes an empty list, which is older than every parsed version, so each
    // valid heading counts as newer.
    const Version given = parse_version(version).value_or(Version{});
    std::string kept;
    bool keep = false;
    bool any = false;
    for_each_line(change_log, [&](std::string_view line, bool ended_by_lf) {
        // A CR is dropped only from lines ended by an LF; a last line without one keeps it.
        if (ended_by_lf && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool is_heading = false;
        const auto heading = heading_version(line, is_heading);
        if (is_heading) {
            // A heading without a valid version stops the keeping until the next good heading;
            // lines before the first heading are never kept.
            keep = heading && *heading > given;
            if (!keep) return;
        } else if (!keep) {
            return;
        }
        if (any) kept += "\r\n";
        kept += line;
        any = true;
    });
    // Trimming removes the blank lines kept at the ends of the entries.
    return std::string(trim_white_space(kept));
}

std::string whats_new_from_file(const std::optional<std::string>& change_log_file,
                                std::string_view version) {
    std::string text;
    // Bytes that aren't valid UTF-8 count as no file, which leads to the fixed sentence.
    if (change_log_file && utf8_valid(*change_log_file)) {
        text = normalize_update_text(*change_log_file);
    }
    std::string news = change_log_since(text, version);
    if (news.empty()) return std::string(no_change_log_found);
    return news;
}

}  // namespace tw
