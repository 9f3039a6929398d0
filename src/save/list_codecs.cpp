/*
 * Turns the list-valued fields of a save into text and back. Writing formats each element as
 * colon-joined fields, then joins elements with ";" and bare numbers with ",". Reading splits the
 * value and hands each piece to a parser, which gives nothing for a piece it can't decode, so only
 * that piece is lost. Catalogue ids are checked against the item count as they are read. Several
 * numeric fields are clamped to their ranges rather than refused.
 */
#include "save/list_codecs.h"

#include <algorithm>

#include "base/code_table.h"
#include "base/text.h"
#include "base/unicode.h"
#include "save/key_values.h"
#include "save/number_syntax.h"

namespace tw {

namespace {

// Splits at every occurrence of `separator`; an empty text gives one empty piece.
std::vector<std::string_view> split_all(std::string_view text, char separator) {
    // A separator at either end gives an empty piece there: "a,,b," splits into "a", "", "b", "".
    // Callers that want nothing from an empty value have to check for it themselves.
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
    // Pieces that don't read as floats are dropped, not kept as gaps, so "1,x,3" gives {1, 3} and
    // the later values move up a place.
    std::vector<double> out;
    for (std::string_view piece : split_all(value, ',')) {
        if (std::optional<double> v = parse_trimmed_f32(piece)) out.push_back(*v);
    }
    return out;
}

// The separator goes only between elements, so an empty list gives "" and a single element gives
// its text alone.
template <typename T, typename F>
std::string join_formatted(std::span<const T> list, char separator, F format) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += format(list[i]);
    }
    return out;
}

}  // namespace

// Item kinds are stored as their code numbers; any number at or past code_count<ItemKind> names no
// row and gives none.
std::optional<ItemKind> catalogue_item(uint64_t number) {
    if (number >= code_count<ItemKind>) return std::nullopt;
    return static_cast<ItemKind>(number);
}

// Each bag becomes "item:meals" with meals at three decimals; for example, item 2 with 1.5 meals
// gives "2:1.500".
std::string format_food_entries(std::span<const FoodBag> food) {
    return join_formatted(food, ';', [](const FoodBag& bag) {
        return uint_text(static_cast<uint64_t>(bag.item)) + ":" + format_fixed(bag.meals, 3);
    });
}

std::string format_toy_entries(std::span<const Toy> toys) {
    return join_formatted(toys, ';', [](const Toy& toy) {
        return uint_text(static_cast<uint64_t>(toy.kind)) + ":" + format_fixed(toy.condition, 2);
    });
}

// spoils_in is written with zero decimals, so any fraction it holds isn't written.
std::string format_can_entries(std::span<const Can> cans) {
    return join_formatted(cans, ';', [](const Can& can) {
        return uint_text(static_cast<uint64_t>(can.item)) + ":" + format_fixed(can.spoils_in, 0);
    });
}

std::string format_treat_entries(std::span<const TreatStock> treats) {
    return join_formatted(treats, ';', [](const TreatStock& treat) {
        return uint_text(static_cast<uint64_t>(treat.item)) + ":" + uint_text(treat.count);
    });
}

// amount is the only signed field and goes through int_text. The date closes the entry with
// dashes, so a reader splits on ':' first and then splits the sixth part on '-'.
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

// severity keeps three decimals; revealed and progress go out as plain numbers, which
// parse_issue_record reads back as "0" or not and caps at 2.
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

// count is clamped to the list's size: five values with count 3 give the first three, and with
// count 10 all five.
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

// Any kind that is neither trick_contest nor cat_show is written as "dog", and parse_award_record
// maps "dog" back to dog_show.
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
    // A kind past the table's end is clamped to the last row, so it gets the last word instead of
    // an index outside the array.
    return words[std::min<size_t>(static_cast<size_t>(kind), issue_kind_count - 1)];
}

// Only the first colon splits: "a:b:c" gives "a" and "b:c".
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

// Both halves are trimmed after the split, so " 3 , 4 " gives "3" and "4". A value without a comma
// gives none.
std::optional<SplitText> split_once_comma_trimmed(std::string_view value) {
    std::optional<SplitText> halves = split_once_comma(value);
    if (!halves) return std::nullopt;
    return SplitText{trim_white_space(halves->first), trim_white_space(halves->second)};
}

// A missing key counts as zero floats, the same as a value in which no piece reads.
size_t count_valid_floats(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = find_key_value(text, key);
    if (!value) return 0;
    return float_pieces(*value).size();
}

// Only pieces that read are counted. So with out of size 3, "1,x,3,4" is accepted and gives 1, 3,
// 4, while "1,2" gives false and leaves out untouched.
bool read_exact_floats(std::string_view value, std::span<double> out) {
    const std::vector<double> values = float_pieces(value);
    if (values.size() != out.size()) return false;
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

size_t fill_float_slots(std::string_view value, std::span<double> slots) {
    // split_all would give one empty piece here, so without this check an empty value would report
    // one piece instead of zero.
    if (value.empty()) return 0;
    const std::vector<std::string_view> pieces = split_all(value, ',');
    for (size_t i = 0; i < pieces.size() && i < slots.size(); ++i) {
        if (const std::optional<double> number = parse_trimmed_f32(pieces[i])) slots[i] = *number;
    }
    // The count covers every piece, whether it read or not and even past the slots, so a caller
    // can compare it with slots.size().
    return pieces.size();
}

// Pieces over max, or that aren't numbers, are left out; the rest keep their order.
std::vector<uint64_t> read_unsigned_list(std::string_view value, uint64_t max) {
    std::vector<uint64_t> out;
    for (std::string_view piece : split_all(value, ',')) {
        if (auto v = parse_trimmed_unsigned(piece, max)) out.push_back(*v);
    }
    return out;
}

// The id is not checked here; each caller that needs an item checks it against the catalogue
// itself.
std::optional<IdAmount> parse_id_amount(std::string_view piece) {
    const std::optional<SplitText> halves = split_once_colon(piece);
    if (!halves) return std::nullopt;
    const std::optional<uint64_t> id = parse_trimmed_u64(halves->first);
    const std::optional<double> amount = parse_trimmed_f32(halves->second);
    if (!id || !amount) return std::nullopt;
    return IdAmount{*id, *amount};
}

// Both fields must read and the id must name a catalogue row. A count that doesn't read as a
// 32-bit unsigned number refuses the whole piece.
std::optional<TreatStock> parse_id_count(std::string_view piece) {
    const std::optional<SplitText> halves = split_once_colon(piece);
    if (!halves) return std::nullopt;
    const std::optional<uint64_t> id = parse_trimmed_u64(halves->first);
    const std::optional<uint32_t> count = parse_trimmed_u32(halves->second);
    if (!id || !count) return std::nullopt;
    const std::optional<ItemKind> item = catalogue_item(*id);
    if (!item) return std::nullopt;
    return TreatStock{*item, *count};
}

std::optional<Award> parse_award_record(std::string_view piece) {
    const std::vector<std::string_view> parts = split_all(piece, ':');
    // At least six parts are needed; any past the sixth are ignored.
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
    // Level is capped at 3, so "7" reads as 3 instead of refusing the award.
    award.level = std::min<uint8_t>(*level, 3);
    award.place = *place;
    award.amount = *amount;
    // Only a trimmed "1" counts as special; any other text, "2" included, gives 0.
    award.special = trim_white_space(parts[4]) == "1" ? 1 : 0;
    std::vector<uint16_t> date;
    // Date pieces that don't read as 16-bit numbers are dropped before the count, so "1-x-5"
    // yields two numbers and takes the fallback date.
    for (std::string_view number : split_all(parts[5], '-')) {
        if (auto v = parse_trimmed_u16(number)) date.push_back(*v);
    }
    if (date.size() == 3) {
        award.year = date[0];
        award.month = date[1];
        award.day = date[2];
    } else {
        // Anything but exactly three numbers leaves the award with this fixed date instead of
        // refusing it.
        award.year = 2026;
        award.month = 12;
        award.day = 5;
    }
    return award;
}

std::optional<Issue> parse_issue_record(std::string_view piece) {
    // The kinds in code order, searched by word, so each word maps back to the kind that
    // issue_kind_word writes it for.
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
    // Severity is held to 0..1, so "1.8" reads as 1.
    issue.severity = std::clamp(*severity, 0.0, 1.0);
    // Anything but "0", an empty third part included, reads as revealed.
    issue.revealed = trim_white_space(parts[2]) == "0" ? 0 : 1;
    issue.progress = 0;
    // A missing fourth part leaves progress at 0. A value over 2 is capped at 2, and one that
    // doesn't read leaves 0.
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

// The id must name a catalogue row before the bag is kept; a piece with an unknown id is dropped
// like one that doesn't decode.
std::vector<FoodBag> read_food_list(std::string_view value) {
    return read_element_list<FoodBag>(value, [](std::string_view piece) -> std::optional<FoodBag> {
        const std::optional<IdAmount> e = parse_id_amount(piece);
        if (!e) return std::nullopt;
        const std::optional<ItemKind> item = catalogue_item(e->id);
        if (!item) return std::nullopt;
        return FoodBag{*item, e->amount};
    });
}

std::vector<TreatStock> read_treat_list(std::string_view value) {
    return read_element_list<TreatStock>(value, parse_id_count);
}

std::vector<Toy> read_toy_list(std::string_view value) {
    return read_element_list<Toy>(value, [](std::string_view piece) -> std::optional<Toy> {
        // The id is cast to ToyKind as it stands. Unlike food, treats and cans, no catalogue row
        // is checked here.
        if (auto e = parse_id_amount(piece)) return Toy{static_cast<ToyKind>(e->id), e->amount};
        return std::nullopt;
    });
}

std::vector<Can> read_can_list(std::string_view value) {
    return read_element_list<Can>(value, [](std::string_view piece) -> std::optional<Can> {
        const std::optional<IdAmount> e = parse_id_amount(piece);
        if (!e) return std::nullopt;
        const std::optional<ItemKind> item = catalogue_item(e->id);
        if (!item) return std::nullopt;
        return Can{*item, e->amount};
    });
}

}  // namespace tw
