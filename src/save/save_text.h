#pragma once
// The text layout shared by the household file and the pet files: a header
// line, one "key=value" line per stored field, and a last line "check=" with
// the 64-bit FNV-1a digest of every byte before it. Here are the line writer,
// the check line, the number syntax, the key lookup, the forgiving value
// readers and the codecs of the list elements.
//
// Readers never fail loudly: an unreadable optional value counts as absent,
// and a list element that does not decode is dropped while the rest stays.
// A number that is not finite (nan, inf, or too large for its width) counts
// as unreadable everywhere.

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

#include "base/unicode.h"  // trim_white_space

namespace tw {

// A reader's result: the value, or one short reason why the text was refused.
template <typename T>
struct ReadResult {
    std::optional<T> value;
    std::string reason;  // set exactly when `value` is empty

    bool ok() const { return value.has_value(); }
};

// ---------------------------------------------------------------- syntax

// Unsigned integers: an optional "+", then ASCII digits only, fitting the
// width. Signed: an optional "+" or "-". Nothing may stand around the digits
// except in the trimmed forms.
std::optional<uint64_t> parse_u64_untrimmed(std::string_view text);
std::optional<uint64_t> parse_trimmed_u64(std::string_view text);
std::optional<uint32_t> parse_trimmed_u32(std::string_view text);
std::optional<uint16_t> parse_trimmed_u16(std::string_view text);
std::optional<uint8_t> parse_trimmed_u8(std::string_view text);
std::optional<int64_t> parse_trimmed_i64(std::string_view text);

// Floats: an optional sign, digits with an optional "." and fraction (at
// least one digit), an optional exponent; correctly rounded. The words inf,
// infinity and nan are valid syntax but never a usable number, so they read
// as nothing, as does a value too large for the width. A value too small for
// the width reads as zero. The f32 forms check the 32-bit range but return
// the value as read at 64 bits, since the game keeps such fields as double.
std::optional<double> parse_f64(std::string_view text);
// The float syntax alone, untrimmed: the words and a value past the width's
// range give an infinity or NaN, for the few readers that treat a number that
// isn't finite differently from text that isn't a number at all.
std::optional<double> parse_float_syntax(std::string_view text);
std::optional<double> parse_float32_syntax(std::string_view text);
std::optional<double> parse_f32(std::string_view text);
std::optional<double> parse_trimmed_f64(std::string_view text);
std::optional<double> parse_trimmed_f32(std::string_view text);

// Cut toward zero and held to the 64-bit range; NaN gives 0.
int64_t truncate_to_i64(double value);

// ---------------------------------------------------------------- writing

// Fixed notation with exactly `decimals` digits after the point (none and no
// point for 0). NaN is written "NaN", an infinity "inf" or "-inf"; readers
// take both as unreadable and use the key's fallback.
std::string format_fixed(double value, int decimals);

// Appends the key, "=", the value and LF. LF and CR inside the value become
// spaces: a line can never break, and the check line still verifies after
// CR LF line ends are turned back into LF. Bytes that aren't UTF-8 become
// U+FFFD, since a reader refuses such a file.
void write_key_value_line(std::string& text, std::string_view key, std::string_view value);

// Appends "check=", the digest of every byte so far as 16 lower-case
// hexadecimal digits, and LF.
void append_check_line(std::string& text);

// The element codecs' texts, joined with ";" (element lists) or "," (number
// lists); an empty list gives an empty value.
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

inline constexpr std::string_view no_check_line_reason = "it has no check line";
inline constexpr std::string_view damaged_reason = "it was damaged";

// Every CR LF becomes LF; a CR not followed by LF stays.
std::string normalize_line_ends(std::string_view text);

// Position of the last "check=" anywhere in the text.
std::optional<size_t> find_check_line(std::string_view text);

// Normalises the line ends and checks the digest; gives the normalised text
// or "it has no check line" / "it was damaged". A text that is not valid
// UTF-8 could not be read as text at all, so it reads like an empty one.
ReadResult<std::string> verify_check_line(std::string_view text);

// The value of the first line that starts with the key and "=", exactly as
// stored; a CR just before the line's LF is not part of it.
std::optional<std::string_view> find_key_value(std::string_view text, std::string_view key);

// Trimmed float at 64 bits; absent or not a number gives "{key} is missing".
// A number that isn't finite gives the fallback instead: the file stays
// readable, and the field takes the value a new pet would have.
ReadResult<double> read_required_number(std::string_view text, std::string_view key,
                                        double fallback);
std::optional<double> read_optional_number(std::string_view text, std::string_view key);
// Flags: a value that is a whole number (untrimmed) is set when it isn't 0;
// anything else, and an absent key, gives the fallback. Written as 0 or 1.
bool read_flag(std::string_view text, std::string_view key, bool fallback = false);
bool flag_value(std::string_view value, bool fallback = false);
std::string_view flag_text(uint8_t flag);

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
std::optional<TreatStock> parse_id_count(std::string_view piece);
std::optional<Award> parse_award_record(std::string_view piece);
std::optional<Issue> parse_issue_record(std::string_view piece);
// Exactly three parts; the score is held to 0..100 and the next moment is
// 120 seconds away, as for a pair that has just met.
std::optional<Relationship> parse_relationship(std::string_view piece);
std::vector<Relationship> read_relationship_list(std::string_view value);

std::vector<FoodBag> read_food_list(std::string_view value);
std::vector<TreatStock> read_treat_list(std::string_view value);
std::vector<Toy> read_toy_list(std::string_view value);
std::vector<Can> read_can_list(std::string_view value);

// Supplies filters: only what the catalogue row can be.
void keep_food_items(std::vector<FoodBag>& food);
void keep_treat_items(std::vector<TreatStock>& treats);  // also drops a count of 0
void keep_can_items(std::vector<Can>& cans);
void keep_toy_kinds(std::vector<Toy>& toys);

// Every file of one save carries the same number under this key, its last;
// files written before there were save numbers read as 0, which fits any
// save.
inline constexpr std::string_view save_number_key = "save_number";
uint64_t read_save_number(std::string_view text);

// A key's value, or the empty text when the key is missing.
std::string_view value_or_empty(std::string_view text, std::string_view key);

// A key's number, or the fallback when it is missing or unreadable.
double optional_number(std::string_view text, std::string_view key, double fallback);

// Whole dollars, read exactly as a 64-bit integer; a number with a fraction
// is cut toward zero and held to the 64-bit range; anything else is 0.
int64_t read_whole_dollars(std::string_view text, std::string_view key);

// The seven supplies keys shared by the household and pet files; malformed
// list elements and unknown items are dropped, and a can's time until it
// spoils is held to the three days a new one keeps.
Supplies read_supplies(std::string_view text);

// The supplies keys in the order both files write them. The pet file writes
// litter and cans, which came with the cats, further down than the rest.
enum class SupplyKey : uint8_t { money, debt, food, treats, toys, litter, cans, count };

// Appends the supplies keys from `first` up to, not including, `end`.
void write_supply_lines(std::string& text, const Supplies& supplies, SupplyKey first,
                        SupplyKey end);

}  // namespace tw
