#pragma once
// The values that hold a list: elements joined with ";" (supplies, awards,
// issues, relationships) or numbers joined with ",". A list element that
// does not decode is dropped while the rest stays.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "pet/types.h"

namespace tw {

// ---------------------------------------------------------------- writing

// An empty list gives an empty value.
std::string format_food_entries(std::span<const FoodBag> food);        // "item:meals.3"
std::string format_toy_entries(std::span<const Toy> toys);             // "kind:condition.2"
std::string format_can_entries(std::span<const Can> cans);             // "item:spoils_in.0"
std::string format_treat_entries(std::span<const TreatStock> treats);  // "item:count"
// "kind:level:place:amount:special:year-month-day", kind "dog", "tricks", "cat".
std::string format_award_entries(std::span<const Award> awards);
// "kind:severity.3:revealed:progress", kind the issue's word.
std::string format_issue_entries(std::span<const Issue> issues);
// "pet_a:pet_b:score.2"; the time to the next moment is not kept.
std::string format_relationship_entries(std::span<const Relationship> rels);
std::string format_floats3(std::span<const double> values);
// The first `count` values, each with `precision` decimals.
std::string format_float_list(std::span<const double> values, size_t count, int precision);
std::string format_unsigned_list(std::span<const uint64_t> values);
// The pets' ids in their order, joined with ",".
std::string format_pet_ids(std::span<const Pet> pets);

// Save words.
std::string_view award_kind_word(ShowKind kind);   // "dog", "tricks", "cat"
std::string_view issue_kind_word(IssueKind kind);  // "shy" ... "leash"

// ---------------------------------------------------------------- reading

using SplitText = std::pair<std::string_view, std::string_view>;
std::optional<SplitText> split_once_colon(std::string_view value);
std::optional<SplitText> split_once_comma(std::string_view value);
std::optional<SplitText> split_once_comma_trimmed(std::string_view value);

// How many comma-separated pieces of the key's value are 32-bit floats.
size_t count_valid_floats(std::string_view text, std::string_view key);
// Replaces `out` only when exactly out.size() pieces are floats.
bool read_exact_floats(std::string_view value, std::span<double> out);
// Piece i, when it is a float, fills slot i; a piece that isn't, and slots
// past the last piece, keep what they had. Gives the number of pieces (0 for
// an empty value).
size_t fill_float_slots(std::string_view value, std::span<double> slots);
// The pieces that are unsigned integers no larger than `max`, in order.
std::vector<uint64_t> read_unsigned_list(std::string_view value, uint64_t max = UINT64_MAX);

// Splits at every ";" and keeps what the parser accepts, in order.
template <typename T, typename Parser>
std::vector<T> read_element_list(std::string_view value, Parser parse) {
    std::vector<T> out;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string_view::npos) end = value.size();
        if (std::optional<T> element = parse(value.substr(start, end - start))) {
            out.push_back(std::move(*element));
        }
        start = end + 1;
    }
    return out;
}

// Element parsers; each refuses a piece it can't decode.
struct IdAmount {
    uint64_t id = 0;
    double amount = 0;
};
std::optional<IdAmount> parse_id_amount(std::string_view piece);
// A treat's id and count; it refuses an id that names no catalogue row.
std::optional<TreatStock> parse_id_count(std::string_view piece);

// The catalogue row a stored number names; none for a number past the last.
std::optional<ItemKind> catalogue_item(uint64_t number);
std::optional<Award> parse_award_record(std::string_view piece);
std::optional<Issue> parse_issue_record(std::string_view piece);
// Exactly three parts; the score is held to 0..100 and the next moment is
// 120 seconds away, as for a pair that has just met.
std::optional<Relationship> parse_relationship(std::string_view piece);
std::vector<Relationship> read_relationship_list(std::string_view value);

// Food bags, treats and cans whose id names no catalogue row are refused
// with the pieces that can't be decoded.
std::vector<FoodBag> read_food_list(std::string_view value);
std::vector<TreatStock> read_treat_list(std::string_view value);
std::vector<Toy> read_toy_list(std::string_view value);
std::vector<Can> read_can_list(std::string_view value);

}  // namespace tw
