#include "save/save_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/code_table.h"
#include "base/hash.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/store.h"

namespace tw {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Digits only, with an optional "+", no larger than `max`.
std::optional<uint64_t> parse_unsigned(std::string_view text, uint64_t max) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!is_digit(c)) return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Splits at every occurrence of `separator`; an empty text gives one empty piece.
std::vector<std::string_view> split_all(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The 32-bit floats among the comma-separated pieces, in order.
std::vector<double> float_pieces(std::string_view value) {
    std::vector<double> out;
    for (std::string_view piece : split_all(value, ',')) {
        if (std::optional<double> v = parse_trimmed_f32(piece)) out.push_back(*v);
    }
    return out;
}

template <typename T, typename F>
std::string join_formatted(std::span<const T> list, char separator, F format) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += format(list[i]);
    }
    return out;
}

std::string hex16(uint64_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- syntax

std::optional<uint64_t> parse_u64_untrimmed(std::string_view text) {
    return parse_unsigned(text, UINT64_MAX);
}

std::optional<uint64_t> parse_trimmed_u64(std::string_view text) {
    return parse_unsigned(trim_white_space(text), UINT64_MAX);
}

std::optional<uint32_t> parse_trimmed_u32(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT32_MAX))
        return static_cast<uint32_t>(*v);
    return std::nullopt;
}

std::optional<uint16_t> parse_trimmed_u16(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT16_MAX))
        return static_cast<uint16_t>(*v);
    return std::nullopt;
}

std::optional<uint8_t> parse_trimmed_u8(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT8_MAX)) return static_cast<uint8_t>(*v);
    return std::nullopt;
}

std::optional<int64_t> parse_trimmed_i64(std::string_view text) {
    text = trim_white_space(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The magnitude of the lowest value is one more than the highest.
    const uint64_t limit = negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX};
    if (text.empty() || text[0] == '+') return std::nullopt;
    const std::optional<uint64_t> magnitude = parse_unsigned(text, limit);
    if (!magnitude) return std::nullopt;
    if (!negative) return static_cast<int64_t>(*magnitude);
    if (*magnitude == uint64_t{1} << 63) return INT64_MIN;
    return -static_cast<int64_t>(*magnitude);
}

std::optional<double> parse_float_syntax(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    const double infinity = negative ? -HUGE_VAL : HUGE_VAL;
    if (equals_ignoring_ascii_case(body, "inf") || equals_ignoring_ascii_case(body, "infinity")) {
        return infinity;
    }
    if (equals_ignoring_ascii_case(body, "nan")) return std::nan("");

    // Check the syntax ourselves: std::from_chars also takes forms the save
    // files never allowed (hexadecimal, "nan(...)"), and no leading "+".
    size_t i = 0;
    size_t digits = 0;
    // Decimal exponent of the first significant digit, to tell an overflow
    // from an underflow when from_chars reports the value out of range.
    int64_t magnitude = 0;
    bool seen_significant = false;
    while (i < body.size() && is_digit(body[i])) {
        if (body[i] != '0') seen_significant = true;
        if (seen_significant) ++magnitude;
        ++i;
        ++digits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) {
            if (!seen_significant) {
                if (body[i] != '0')
                    seen_significant = true;
                else
                    --magnitude;
            }
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            exponent_negative = body[i] == '-';
            ++i;
        }
        size_t exponent_digits = 0;
        while (i < body.size() && is_digit(body[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
            ++i;
            ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (i != body.size()) return std::nullopt;
    if (!seen_significant) return negative ? -0.0 : 0.0;

    double value = 0;
    const auto result =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (result.ptr != body.data() + body.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero, too large to infinity.
        if (magnitude + exponent < 0) return negative ? -0.0 : 0.0;
        return infinity;
    }
    if (result.ec != std::errc{}) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> parse_float32_syntax(std::string_view text) {
    const std::optional<double> value = parse_float_syntax(text);
    // Half a unit above the largest float and beyond rounds to infinity.
    if (value && std::isfinite(*value) && std::fabs(*value) >= 0x1.ffffffp+127) {
        return *value < 0 ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

std::optional<double> parse_f64(std::string_view text) {
    const std::optional<double> value = parse_float_syntax(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> parse_f32(std::string_view text) {
    const std::optional<double> value = parse_float32_syntax(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> parse_trimmed_f64(std::string_view text) {
    return parse_f64(trim_white_space(text));
}

std::optional<double> parse_trimmed_f32(std::string_view text) {
    return parse_f32(trim_white_space(text));
}

int64_t truncate_to_i64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 0x1p63) return INT64_MAX;
    if (value < -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(value);
}

// ---------------------------------------------------------------- writing

std::string format_fixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The widest double in fixed notation has 309 digits before the point.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

void write_key_value_line(std::string& text, std::string_view key, std::string_view value) {
    text += key;
    text += '=';
    const size_t start = text.size();
    // The reader takes only UTF-8, so bytes that aren't would cost the whole
    // file; they are repaired here instead.
    if (utf8_valid(value)) {
        text += value;
    } else {
        text += utf8_sanitize(value);
    }
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') text[i] = ' ';
    }
    text += '\n';
}

void append_check_line(std::string& text) {
    const uint64_t digest = fnv1a64(text);
    text += "check=";
    text += hex16(digest);
    text += '\n';
}

std::string format_food_entries(std::span<const FoodBag> food) {
    return join_formatted(food, ';', [](const FoodBag& bag) {
        return uint_text(bag.item) + ":" + format_fixed(bag.meals, 3);
    });
}

std::string format_toy_entries(std::span<const Toy> toys) {
    return join_formatted(toys, ';', [](const Toy& toy) {
        return uint_text(static_cast<uint64_t>(toy.kind)) + ":" + format_fixed(toy.condition, 2);
    });
}

std::string format_can_entries(std::span<const Can> cans) {
    return join_formatted(cans, ';', [](const Can& can) {
        return uint_text(can.item) + ":" + format_fixed(can.spoils_in, 0);
    });
}

std::string format_treat_entries(std::span<const TreatStock> treats) {
    return join_formatted(treats, ';', [](const TreatStock& treat) {
        return uint_text(treat.item) + ":" + uint_text(treat.count);
    });
}

std::string format_award_entries(std::span<const Award> awards) {
    return join_formatted(awards, ';', [](const Award& award) {
        std::string out(award_kind_word(award.kind));
        out += ':';
        out += uint_text(award.level);
        out += ':';
        out += uint_text(award.place);
        out += ':';
        out += int_text(award.amount);
        out += ':';
        out += uint_text(award.special);
        out += ':';
        out += uint_text(award.year);
        out += '-';
        out += uint_text(award.month);
        out += '-';
        out += uint_text(award.day);
        return out;
    });
}

std::string format_issue_entries(std::span<const Issue> issues) {
    return join_formatted(issues, ';', [](const Issue& issue) {
        std::string out(issue_kind_word(issue.kind));
        out += ':';
        out += format_fixed(issue.severity, 3);
        out += ':';
        out += uint_text(issue.revealed);
        out += ':';
        out += uint_text(issue.progress);
        return out;
    });
}

std::string format_relationship_entries(std::span<const Relationship> rels) {
    return join_formatted(rels, ';', [](const Relationship& rel) {
        return uint_text(rel.pet_a) + ":" + uint_text(rel.pet_b) + ":" + format_fixed(rel.score, 2);
    });
}

std::string format_floats3(std::span<const double> values) {
    return format_float_list(values, values.size(), 3);
}

std::string format_float_list(std::span<const double> values, size_t count, int precision) {
    return join_formatted(values.first(std::min(count, values.size())), ',',
                          [precision](double v) { return format_fixed(v, precision); });
}

std::string format_unsigned_list(std::span<const uint64_t> values) {
    return join_formatted(values, ',', [](uint64_t v) { return uint_text(v); });
}

std::string format_pet_ids(std::span<const Pet> pets) {
    return join_formatted(pets, ',', [](const Pet& pet) { return uint_text(pet.id); });
}

std::string_view award_kind_word(ShowKind kind) {
    switch (kind) {
        case ShowKind::trick_contest:
            return "tricks";
        case ShowKind::cat_show:
            return "cat";
        default:
            return "dog";
    }
}

std::string_view issue_kind_word(IssueKind kind) {
    static constexpr auto words = one_row_per_code<IssueKind, std::string_view>(
        {"shy", "potty", "others", "chews", "noisy", "alone", "leash"});
    return words[std::min<size_t>(static_cast<size_t>(kind), issue_kind_count - 1)];
}

// ---------------------------------------------------------------- reading

std::string normalize_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::optional<size_t> find_check_line(std::string_view text) {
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
    tail.remove_prefix(6);
    if (tail != expected) return {std::nullopt, std::string(damaged_reason)};
    return {std::move(normal), {}};
}

std::optional<std::string_view> find_key_value(std::string_view text, std::string_view key) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool has_line_feed = end != std::string_view::npos;
        if (!has_line_feed) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (has_line_feed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > key.size() && line[key.size()] == '=' && line.starts_with(key)) {
            return line.substr(key.size() + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

ReadResult<double> read_required_number(std::string_view text, std::string_view key,
                                        double fallback) {
    if (const std::optional<std::string_view> value = find_key_value(text, key)) {
        if (const std::optional<double> v = parse_float_syntax(trim_white_space(*value))) {
            return {std::isfinite(*v) ? *v : fallback, {}};
        }
    }
    return {std::nullopt, fill("{} is missing", {key})};
}

std::optional<double> read_optional_number(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = find_key_value(text, key);
    if (!value) return std::nullopt;
    return parse_trimmed_f64(*value);
}

bool read_flag(std::string_view text, std::string_view key, bool fallback) {
    return flag_value(find_key_value(text, key).value_or(std::string_view{}), fallback);
}

bool flag_value(std::string_view value, bool fallback) {
    const std::optional<uint64_t> number = parse_u64_untrimmed(value);
    return number ? *number != 0 : fallback;
}

std::string_view flag_text(uint8_t flag) {
    return flag != 0 ? "1" : "0";
}

std::optional<SplitText> split_once_colon(std::string_view value) {
    const size_t pos = value.find(':');
    if (pos == std::string_view::npos) return std::nullopt;
    return SplitText{value.substr(0, pos), value.substr(pos + 1)};
}

std::optional<SplitText> split_once_comma(std::string_view value) {
    const size_t pos = value.find(',');
    if (pos == std::string_view::npos) return std::nullopt;
    return SplitText{value.substr(0, pos), value.substr(pos + 1)};
}

std::optional<SplitText> split_once_comma_trimmed(std::string_view value) {
    std::optional<SplitText> halves = split_once_comma(value);
    if (!halves) return std::nullopt;
    return SplitText{trim_white_space(halves->first), trim_white_space(halves->second)};
}

size_t count_valid_floats(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = find_key_value(text, key);
    if (!value) return 0;
    return float_pieces(*value).size();
}

bool read_exact_floats(std::string_view value, std::span<double> out) {
    const std::vector<double> values = float_pieces(value);
    if (values.size() != out.size()) return false;
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

size_t fill_float_slots(std::string_view value, std::span<double> slots) {
    if (value.empty()) return 0;
    const std::vector<std::string_view> pieces = split_all(value, ',');
    for (size_t i = 0; i < pieces.size() && i < slots.size(); ++i) {
        if (const std::optional<double> number = parse_trimmed_f32(pieces[i])) slots[i] = *number;
    }
    return pieces.size();
}

std::vector<uint64_t> read_unsigned_list(std::string_view value, uint64_t max) {
    std::vector<uint64_t> out;
    for (std::string_view piece : split_all(value, ',')) {
        if (auto v = parse_unsigned(trim_white_space(piece), max)) out.push_back(*v);
    }
    return out;
}

std::optional<IdAmount> parse_id_amount(std::string_view piece) {
    const std::optional<SplitText> halves = split_once_colon(piece);
    if (!halves) return std::nullopt;
    const std::optional<uint64_t> id = parse_trimmed_u64(halves->first);
    const std::optional<double> amount = parse_trimmed_f32(halves->second);
    if (!id || !amount) return std::nullopt;
    return IdAmount{*id, *amount};
}

std::optional<TreatStock> parse_id_count(std::string_view piece) {
    const std::optional<SplitText> halves = split_once_colon(piece);
    if (!halves) return std::nullopt;
    const std::optional<uint64_t> id = parse_trimmed_u64(halves->first);
    const std::optional<uint32_t> count = parse_trimmed_u32(halves->second);
    if (!id || !count) return std::nullopt;
    return TreatStock{*id, *count};
}

std::optional<Award> parse_award_record(std::string_view piece) {
    const std::vector<std::string_view> parts = split_all(piece, ':');
    if (parts.size() < 6) return std::nullopt;
    Award award;
    const std::string_view word = trim_white_space(parts[0]);
    if (word == "dog")
        award.kind = ShowKind::dog_show;
    else if (word == "tricks")
        award.kind = ShowKind::trick_contest;
    else if (word == "cat")
        award.kind = ShowKind::cat_show;
    else
        return std::nullopt;
    const std::optional<uint8_t> level = parse_trimmed_u8(parts[1]);
    const std::optional<uint8_t> place = parse_trimmed_u8(parts[2]);
    const std::optional<int64_t> amount = parse_trimmed_i64(parts[3]);
    if (!level || !place || !amount) return std::nullopt;
    award.level = std::min<uint8_t>(*level, 3);
    award.place = *place;
    award.amount = *amount;
    award.special = trim_white_space(parts[4]) == "1" ? 1 : 0;
    std::vector<uint16_t> date;
    for (std::string_view number : split_all(parts[5], '-')) {
        if (auto v = parse_trimmed_u16(number)) date.push_back(*v);
    }
    if (date.size() == 3) {
        award.year = date[0];
        award.month = date[1];
        award.day = date[2];
    } else {
        award.year = 2026;
        award.month = 12;
        award.day = 5;
    }
    return award;
}

std::optional<Issue> parse_issue_record(std::string_view piece) {
    static constexpr auto kinds = one_row_per_code<IssueKind, IssueKind>(
        {IssueKind::shy, IssueKind::potty, IssueKind::others, IssueKind::chews, IssueKind::noisy,
         IssueKind::alone, IssueKind::leash});
    const std::vector<std::string_view> parts = split_all(piece, ':');
    // The kind, the severity and at least the start of a third part.
    if (parts.size() < 3) return std::nullopt;
    Issue issue;
    const std::string_view word = trim_white_space(parts[0]);
    const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [word](IssueKind k) {
        return issue_kind_word(k) == word;
    });
    if (kind == std::end(kinds)) return std::nullopt;
    issue.kind = *kind;
    const std::optional<double> severity = parse_trimmed_f32(parts[1]);
    if (!severity) return std::nullopt;
    issue.severity = std::clamp(*severity, 0.0, 1.0);
    issue.revealed = trim_white_space(parts[2]) == "0" ? 0 : 1;
    issue.progress = 0;
    if (parts.size() >= 4) {
        if (auto progress = parse_trimmed_u8(parts[3]))
            issue.progress = std::min<uint8_t>(*progress, 2);
    }
    return issue;
}

std::optional<Relationship> parse_relationship(std::string_view piece) {
    const std::vector<std::string_view> parts = split_all(piece, ':');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<uint64_t> a = parse_trimmed_u64(parts[0]);
    const std::optional<uint64_t> b = parse_trimmed_u64(parts[1]);
    const std::optional<double> score = parse_trimmed_f32(parts[2]);
    if (!a || !b || !score) return std::nullopt;
    return Relationship{*a, *b, std::clamp(*score, 0.0, 100.0), 120};
}

std::vector<Relationship> read_relationship_list(std::string_view value) {
    return read_element_list<Relationship>(value, parse_relationship);
}

std::vector<FoodBag> read_food_list(std::string_view value) {
    return read_element_list<FoodBag>(value, [](std::string_view piece) -> std::optional<FoodBag> {
        if (auto e = parse_id_amount(piece)) return FoodBag{e->id, e->amount};
        return std::nullopt;
    });
}

std::vector<TreatStock> read_treat_list(std::string_view value) {
    return read_element_list<TreatStock>(value, parse_id_count);
}

std::vector<Toy> read_toy_list(std::string_view value) {
    return read_element_list<Toy>(value, [](std::string_view piece) -> std::optional<Toy> {
        if (auto e = parse_id_amount(piece)) return Toy{static_cast<ToyKind>(e->id), e->amount};
        return std::nullopt;
    });
}

std::vector<Can> read_can_list(std::string_view value) {
    return read_element_list<Can>(value, [](std::string_view piece) -> std::optional<Can> {
        if (auto e = parse_id_amount(piece)) return Can{e->id, e->amount};
        return std::nullopt;
    });
}

namespace {

// Whether the id names a catalogue row of that category; ids of 38 or more
// name no row at all.
bool is_item_of(uint64_t item, ItemCategory category) {
    return item < store_item_count && store_items[item].category == category;
}

}  // namespace

void keep_food_items(std::vector<FoodBag>& food) {
    std::erase_if(food,
                  [](const FoodBag& bag) { return !is_item_of(bag.item, ItemCategory::food); });
}

void keep_treat_items(std::vector<TreatStock>& treats) {
    std::erase_if(treats, [](const TreatStock& treat) {
        return treat.count == 0 || !is_item_of(treat.item, ItemCategory::treat);
    });
}

void keep_can_items(std::vector<Can>& cans) {
    std::erase_if(cans,
                  [](const Can& can) { return !is_item_of(can.item, ItemCategory::wet_food); });
}

void keep_toy_kinds(std::vector<Toy>& toys) {
    std::erase_if(toys,
                  [](const Toy& toy) { return static_cast<size_t>(toy.kind) >= toy_kind_count; });
}

std::string_view value_or_empty(std::string_view text, std::string_view key) {
    return find_key_value(text, key).value_or(std::string_view{});
}

double optional_number(std::string_view text, std::string_view key, double fallback) {
    return read_optional_number(text, key).value_or(fallback);
}

uint64_t read_save_number(std::string_view text) {
    return parse_trimmed_u64(value_or_empty(text, save_number_key)).value_or(0);
}

int64_t read_whole_dollars(std::string_view text, std::string_view key) {
    const std::string_view value = value_or_empty(text, key);
    if (const std::optional<int64_t> dollars = parse_trimmed_i64(value)) return *dollars;
    return truncate_to_i64(optional_number(text, key, 0));
}

Supplies read_supplies(std::string_view text) {
    Supplies supplies;
    supplies.money = read_whole_dollars(text, "money");
    supplies.debt = read_whole_dollars(text, "debt");
    supplies.food = read_food_list(value_or_empty(text, "food"));
    keep_food_items(supplies.food);
    supplies.treats = read_treat_list(value_or_empty(text, "treats"));
    keep_treat_items(supplies.treats);
    supplies.toys = read_toy_list(value_or_empty(text, "toys"));
    keep_toy_kinds(supplies.toys);
    supplies.litter = std::max(optional_number(text, "litter", 0), 0.0);
    supplies.cans = read_can_list(value_or_empty(text, "cans"));
    keep_can_items(supplies.cans);
    // A can keeps three days at most, whatever a damaged file says.
    for (Can& can : supplies.cans)
        can.spoils_in = std::clamp(can.spoils_in, 0.0, can_keeps_seconds);
    return supplies;
}

namespace {

struct SupplyLine {
    SupplyKey key;
    std::string_view name;
    std::string (*value)(const Supplies& supplies);
};

constexpr std::array<SupplyLine, 7> supply_lines{{
    {SupplyKey::money, "money", [](const Supplies& s) { return int_text(s.money); }},
    {SupplyKey::debt, "debt", [](const Supplies& s) { return int_text(s.debt); }},
    {SupplyKey::food, "food", [](const Supplies& s) { return format_food_entries(s.food); }},
    {SupplyKey::treats, "treats", [](const Supplies& s) { return format_treat_entries(s.treats); }},
    {SupplyKey::toys, "toys", [](const Supplies& s) { return format_toy_entries(s.toys); }},
    {SupplyKey::litter, "litter", [](const Supplies& s) { return format_fixed(s.litter, 2); }},
    {SupplyKey::cans, "cans", [](const Supplies& s) { return format_can_entries(s.cans); }},
}};

constexpr bool one_line_per_supply_key() {
    if (supply_lines.size() != static_cast<size_t>(SupplyKey::count)) return false;
    for (size_t i = 0; i < supply_lines.size(); ++i)
        if (static_cast<size_t>(supply_lines[i].key) != i) return false;
    return true;
}
static_assert(one_line_per_supply_key(), "every supplies key has its line, in key order");

}  // namespace

void write_supply_lines(std::string& text, const Supplies& supplies, SupplyKey first,
                        SupplyKey end) {
    for (size_t i = static_cast<size_t>(first); i < static_cast<size_t>(end); ++i)
        write_key_value_line(text, supply_lines[i].name, supply_lines[i].value(supplies));
}

}  // namespace tw
