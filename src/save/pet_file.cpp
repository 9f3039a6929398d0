/*
 * Turns a pet into the text of its file and back. write_pet_file writes one key line per stored
 * field in a fixed order and ends the text with a check line. parse_pet_file verifies that check
 * line and refuses the file only for a missing name or breed, unreadable needs or a failed
 * required number. It then builds a new pet as the base and runs table-driven key readers over it
 * in three groups, so an absent or damaged optional key leaves the new pet's value or a fallback.
 * The readers share only the pet they fill and the verified text, and some of them look at other
 * keys, so the tables' order matters.
 */
#include "save/pet_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "base/check_line.h"
#include "base/code_table.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "base/unicode.h"
#include "breeds/breeds.h"
#include "save/key_values.h"
#include "save/list_codecs.h"
#include "save/number_syntax.h"
#include "save/supplies_text.h"

namespace tw {

namespace {

// Row i is the save word of the illness whose code is i, and both illness_word and
// illness_from_word index by that code, so reordering the words changes what saved files mean.
constexpr auto illness_words = one_row_per_code<Illness, std::string_view>(
    {"tummy", "weak", "cough", "serious", "oldage", "hairballs", "wound"});

// A breed row past the table's end is written as the last row's name instead of being read out of
// bounds; the table must have at least one row, or size() - 1 would wrap.
std::string_view breed_row_name(Species species, uint64_t row) {
    const auto table = breed_table(species);
    return table[std::min<uint64_t>(row, table.size() - 1)].name;
}

// The value read, or the fallback when absent or unreadable.
template <size_t N>
std::span<const double> as_span(const std::array<double, N>& values) {
    return values;
}

// Seven needs are required. A need written as a number that isn't finite
// keeps the new pet's value rather than refusing the whole file.
bool read_needs(std::optional<std::string_view> value, std::array<double, need_count>& needs) {
    // An absent key refuses the needs; an empty value gives one empty piece, which doesn't parse,
    // so it refuses as well.
    if (!value) return false;
    std::vector<double> finite;
    std::vector<double> numbers;
    size_t start = 0;
    // Splits on every comma; running while start is at most the size makes a value ending in a
    // comma still visit its empty last piece. Pieces that don't parse are dropped, so later
    // numbers move up a slot.
    while (start <= value->size()) {
        size_t end = value->find(',', start);
        if (end == std::string_view::npos) end = value->size();
        const std::string_view piece = trim_white_space(value->substr(start, end - start));
        if (const std::optional<double> v = parse_float32_syntax(piece)) {
            numbers.push_back(*v);
            if (std::isfinite(*v)) finite.push_back(*v);
        }
        start = end + 1;
    }
    // Example with seven needs: "1,2,3,4,5,6,7,inf" gives eight numbers but seven finite ones,
    // which are taken as they stand; "1,2,inf,4,5,6,7" gives six finite ones but seven numbers, so
    // the loop below keeps the new pet's third need and takes the rest.
    if (finite.size() == needs.size()) {
        std::copy(finite.begin(), finite.end(), needs.begin());
        return true;
    }
    if (numbers.size() != needs.size()) return false;
    for (size_t i = 0; i < needs.size(); ++i) {
        if (std::isfinite(numbers[i])) needs[i] = numbers[i];
    }
    return true;
}

// Every activity other than sleeping and the back yard is written as "home"; read_doing maps the
// three words back.
std::string doing_word(const ActivityState& activity) {
    if (std::holds_alternative<Sleeping>(activity)) return "sleeping";
    if (std::holds_alternative<InYard>(activity)) return "outside";
    return "home";
}

}  // namespace

// A code past the word table gives an empty word.
std::string_view illness_word(Illness illness) {
    const auto index = static_cast<size_t>(illness);
    return index < std::size(illness_words) ? illness_words[index] : std::string_view{};
}

// The text is trimmed but then compared exactly, case included; any unknown word, an empty one
// too, is no illness.
Illness illness_from_word(std::string_view text) {
    text = trim_white_space(text);
    for (size_t i = 0; i < std::size(illness_words); ++i) {
        if (text == illness_words[i]) return static_cast<Illness>(i);
    }
    return Illness::none;
}

// The file must be readable and pass the full parse, check line included; any refusal gives no
// number, just as a missing file does.
std::optional<uint64_t> pet_in_file(const std::string& path) {
    const ReadFileResult file = read_file(path);
    if (!file.bytes) return std::nullopt;
    const ReadResult<Pet> pet = parse_pet_file(as_text(*file.bytes));
    if (!pet.ok()) return std::nullopt;
    return pet.value->id;
}

// Example: an intact file holding another pet gives false, a damaged file that exists gives true,
// and a missing file gives false.
bool may_hold_pet(const std::string& path, uint64_t id) {
    const std::optional<uint64_t> there = pet_in_file(path);
    return there ? *there == id : file_exists(path);
}

std::optional<uint64_t> find_breed_by_name(Species species, std::string_view text) {
    text = trim_white_space(text);
    // Only A to Z are folded, so every other character must match exactly.
    const auto fold = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    const auto table = breed_table(species);
    for (size_t row = 0; row < table.size(); ++row) {
        const std::string_view name = table[row].name;
        // The length test must come first, as this std::equal reads as many characters of the text
        // as the name has; the first matching row wins.
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(),
                       [&](char a, char b) { return fold(a) == fold(b); })) {
            return row;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<uint8_t, double>> parse_mess(std::string_view value) {
    const std::optional<SplitText> halves = split_once_comma(value);
    if (!halves) return std::nullopt;
    const std::optional<uint64_t> room = parse_trimmed_u64(halves->first);
    const std::optional<double> x = parse_trimmed_f32(halves->second);
    if (!room || !x) return std::nullopt;
    // The room is capped at last_room before narrowing, so a huge number never wraps into another
    // room; the place is taken as read, unclamped.
    return std::pair{static_cast<uint8_t>(std::min<uint64_t>(*room, last_room)), *x};
}

// The pet file keeps the likes and the jobs' waits by the codes' numbers.
static_assert(stored_at_their_numbers<Flavor>({Flavor::chicken, Flavor::beef, Flavor::lamb,
                                               Flavor::salmon, Flavor::bacon, Flavor::cheese,
                                               Flavor::peanut_butter, Flavor::sweet_potato,
                                               Flavor::tuna, Flavor::turkey}),
              "every flavour's like stays where the files keep it");
static_assert(stored_at_their_numbers<ToyKind>({ToyKind::squeaky_toy, ToyKind::tennis_ball,
                                                ToyKind::rope_toy, ToyKind::chew_bone,
                                                ToyKind::plush_duck, ToyKind::flying_disc,
                                                ToyKind::laser_pointer, ToyKind::feather_wand,
                                                ToyKind::catnip, ToyKind::crinkle_ball}),
              "every toy kind's like stays where the files keep it");
static_assert(stored_at_their_numbers<OddJob>({OddJob::walk_dog, OddJob::pet_sit_dog,
                                               OddJob::bathe_dog, OddJob::puppy_class,
                                               OddJob::hand_out_flyers, OddJob::feed_cat,
                                               OddJob::shelter_cat_room}),
              "every odd job's wait stays where the files keep it");

std::string write_pet_file(const Pet& pet, uint64_t save_number) {
    std::string text;
    // Only a capacity hint; a longer text still grows.
    text.reserve(2048);
    text += pet_file_header;
    text += '\n';
    // Each key goes through write_key_value_line in call order, so the order of the calls below is
    // the file's line order.
    const auto line = [&](std::string_view key, std::string_view value) {
        write_key_value_line(text, key, value);
    };
    const auto fixed = [](double value, int decimals) { return format_fixed(value, decimals); };

    line("name", pet.name);
    line("sex", pet.sex == Sex::girl ? "girl" : "boy");
    line("breed", breed_row_name(pet.species, pet.breed));
    line("breed2", pet.breed2 ? breed_row_name(pet.species, *pet.breed2) : std::string_view{});
    line("color", pet.color);
    line("age_days", fixed(pet.age_days, 4));
    line("adult_weight", fixed(pet.adult_weight, 2));
    line("extra_weight", fixed(pet.extra_weight, 3));
    line("needs", format_floats3(pet.needs));
    line("health", fixed(pet.health, 3));
    line("room", uint_text(static_cast<uint8_t>(pet.room)));
    line("x", fixed(pet.x, 3));
    line("doing", doing_word(pet.activity));
    // No mess writes an empty value, otherwise "room,x", the form parse_mess reads back.
    line("mess", pet.mess_room == no_room ? std::string()
                                          : uint_text(pet.mess_room) + "," + fixed(pet.mess_x, 3));
    line("warned", format_unsigned_list(pet.warned));
    line("last_vet", pet.last_vet);
    line("seed", uint_text(pet.seed));
    line("id", uint_text(pet.id));
    // The supplies are written in two runs split at SupplyKey::litter, the second after the
    // hairballs line, so their lines sit at two places in the file.
    write_supply_lines(text, pet.supplies, SupplyKey::money, SupplyKey::litter);
    line("earned", fixed(pet.earned, 4));
    line("pay_part", fixed(pet.pay_part, 4));
    line("payday_in", fixed(pet.payday_in, 1));
    line("low_food_warned", flag_text(pet.low_food_warned));
    line("flavor_likes", format_float_list(as_span(pet.flavor_likes), flavor_count, 3));
    line("toy_likes", format_float_list(as_span(pet.toy_likes), toy_kind_count, 3));
    line("skills", format_float_list(as_span(pet.skills), trick_count, 2));
    line("unpracticed", format_float_list(as_span(pet.unpracticed), trick_count, 0));
    line("treats_recent", fixed(pet.treats_recent, 3));
    line("better_food", flag_text(pet.better_food));
    // "word:days", as read_sick splits it at the colon; a healthy pet writes an empty value.
    line("sick", pet.sick == Illness::none
                     ? std::string()
                     : std::string(illness_word(pet.sick)) + ":" + fixed(pet.sick_for, 0));
    // Only a dying pet has a number here; read_dying finds no number in an empty value and leaves
    // the pet as it is.
    line("dying", pet.dying ? fixed(*pet.dying, 1) : std::string());
    line("checkup_in", fixed(pet.checkup_in, 0));
    line("reminded", uint_text(pet.reminded));
    line("lifespan", fixed(pet.lifespan, 2));
    line("starving", fixed(pet.starving, 0));
    line("hour_clock", fixed(pet.hour_clock, 0));
    line("grooming", format_float_list(as_span(pet.grooming), 3, 2));
    line("groom_warned", format_unsigned_list(pet.groom_warned));
    line("manners", fixed(pet.manners, 3));
    // Three comma-separated levels; read_show_levels also accepts just two.
    line("show_level", uint_text(pet.show_level[0]) + "," + uint_text(pet.show_level[1]) + "," +
                           uint_text(pet.show_level[2]));
    line("awards", format_award_entries(pet.awards));
    line("job_wait", format_float_list(as_span(pet.job_wait), odd_job_count, 0));
    line("clock", fixed(pet.clock, 0));
    line("species", pet.species == Species::dog ? "dog" : "cat");
    line("outdoor", flag_text(pet.outdoor));
    line("crate", uint_text(pet.crate_kind) + "," + fixed(pet.crate_comfort, 3));
    line("bond", fixed(pet.bond, 2));
    line("easygoing", fixed(pet.easygoing, 3));
    line("hairballs", fixed(pet.hairballs, 3));
    write_supply_lines(text, pet.supplies, SupplyKey::litter, SupplyKey::count);
    // "room,flag", both halves read back by read_crate_place.
    line("crate_place", uint_text(static_cast<uint8_t>(pet.crate_room)) + "," +
                            std::string(flag_text(pet.crate_door_open)));
    line("issues", format_issue_entries(pet.issues));
    // The save number is the last key line, and the check line follows it once every key line is
    // in the text.
    line(save_number_key, uint_text(save_number));
    append_check_line(text);
    return text;
}

namespace {

// What a key reader sees: its key's value (none when the key is absent) and
// the whole verified text, for the few readers that look at other keys too.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Built fresh for each key by read_keys; value and text are views into the verified text, so they
// last only while parse_pet_file holds it.
struct KeyRead {
    std::optional<std::string_view> value;
    std::string_view text;
    double fallback = 0;  // for a number that is absent or unreadable
    // The range a plain number is clamped to: unbounded on both sides unless the key's table row
    // narrows it.
    double low = -infinity;
    double high = infinity;

    // An absent key reads as an empty value, so readers treat the two alike.
    std::string_view or_empty() const { return value.value_or(std::string_view{}); }
    // None when the key is absent or its value doesn't parse, leaving the choice of fallback to
    // the caller.
    std::optional<double> number() const {
        return value ? parse_trimmed_f64(*value) : std::nullopt;
    }
};
using KeyReader = void (*)(Pet& pet, const KeyRead& read);

// One key of the pet file: the key, how its value lands in the pet, and
// for a plain number its fallback and the range it is held to.
struct PetKey {
    std::string_view key;
    KeyReader read;
    // With these defaults a row naming only a key and a reader gets fallback zero and no range.
    double fallback = 0;
    double low = -infinity;
    double high = infinity;
};

// The fallback is clamped too, so it must lie inside the range, and std::clamp needs low no higher
// than high. Example: payday_in "-5" gives 0, "1e9" gives payday_every, and an absent key gives
// payday_every.
template <auto Field>
void number(Pet& pet, const KeyRead& read) {
    pet.*Field = std::clamp(read.number().value_or(read.fallback), read.low, read.high);
}

template <auto Field>
void flag(Pet& pet, const KeyRead& read) {
    // Stored as 1 or 0, whatever the field's type.
    pet.*Field = flag_value(read.or_empty()) ? 1 : 0;
}

// Each slot keeps its own value; a piece that isn't a number leaves its
// slot as the new pet had it.
template <auto Field>
void float_slots(Pet& pet, const KeyRead& read) {
    fill_float_slots(read.or_empty(), pet.*Field);
}

// Exactly as many whole numbers as the field holds, else it is kept.
template <auto Field>
void unsigned_exact(Pet& pet, const KeyRead& read) {
    // Example: a field of three slots and a list of two numbers leaves all three slots as the new
    // pet had them.
    const std::vector<uint64_t> values = read_unsigned_list(read.or_empty());
    if (values.size() == (pet.*Field).size())
        std::copy(values.begin(), values.end(), (pet.*Field).begin());
}

template <auto Field>
void text_or_never(Pet& pet, const KeyRead& read) {
    // Only an absent key gives "never"; a present but empty value stays empty.
    pet.*Field = std::string(read.value.value_or("never"));
}

// Looks at the dying key itself, because read_doing runs before read_dying has set the pet's dying
// state.
bool is_dying(std::string_view text) {
    return read_optional_number(text, "dying").has_value();
}

// Only sleeping and the back yard survive a restart; everything else
// starts over at home. A dying pet stays where the game left it.
void read_doing(Pet& pet, const KeyRead& read) {
    // An absent key is neither "outside" nor "sleeping" and falls to the idle branch; "outside"
    // overrides the room and place read from the required keys.
    if (read.value == "outside") {
        pet.room = Room::back_yard;
        pet.x = 0.08;
        pet.activity = InYard{0, 1.0, 0.4, PetPose::sniffing, 0};
    } else if (read.value == "sleeping") {
        pet.activity = Sleeping{};
    } else {
        pet.activity = Idle{PetPose::standing};
        // A pet saved in the back yard without being outside is moved into the kitchen, unless it
        // is dying.
        if (pet.room == Room::back_yard && !is_dying(read.text)) {
            pet.room = Room::kitchen;
            pet.x = 0.9;
        }
    }
}

void read_mess(Pet& pet, const KeyRead& read) {
    if (const auto mess = parse_mess(read.or_empty())) {
        pet.mess_room = mess->first;
        pet.mess_x = mess->second;
    }
}

void read_seed(Pet& pet, const KeyRead& read) {
    const std::optional<uint64_t> seed = parse_u64_untrimmed(read.or_empty());
    // Setting the low bit makes every seed read from the file odd, so it is never zero: "10" reads
    // as 11. An unreadable or absent seed becomes 7.
    pet.seed = seed ? *seed | 1 : 7;
}

void read_id(Pet& pet, const KeyRead& read) {
    if (const std::optional<uint64_t> id = parse_trimmed_u64(read.or_empty())) {
        pet.id = *id;
    } else {
        // The fallback id is derived from the seed, which is why seed comes before id in
        // optional_keys.
        pet.id = xorshift_step(pet.seed);
    }
}

// Too few likes (a file from before toys and flavours were all there) roll
// both lists afresh; otherwise each slot keeps its own value and only a
// missing tail is filled.
void read_likes(Pet& pet, const KeyRead& read) {
    // This reader runs for the flavor_likes key and also handles toy_likes, which has no row of
    // its own; each count is of valid numbers in that key's value.
    const size_t flavours = count_valid_floats(read.text, "flavor_likes");
    const size_t toys = count_valid_floats(read.text, "toy_likes");
    if (flavours < first_flavor_count || toys < first_toy_kind_count) {
        roll_likes(pet);
        return;
    }
    const size_t flavour_pieces = fill_float_slots(read.or_empty(), pet.flavor_likes);
    const size_t toy_pieces =
        fill_float_slots(value_or_empty(read.text, "toy_likes"), pet.toy_likes);
    // The counts passed are of slots already read, capped at each list's size, so only slots past
    // them are filled.
    if (flavour_pieces < flavor_count || toy_pieces < toy_kind_count)
        regenerate_likes(pet, std::min(flavour_pieces, flavor_count),
                         std::min(toy_pieces, toy_kind_count));
}

void read_lifespan(Pet& pet, const KeyRead& read) {
    // Any readable number is kept unclamped; otherwise a lifespan is rolled, which may step the
    // seed.
    if (const std::optional<double> lifespan = read.number()) {
        pet.lifespan = *lifespan;
    } else {
        roll_lifespan(pet);
    }
}

// The household's supplies as they were; a file from before the pets
// carried them starts the pet off with the starter supplies.
void read_money(Pet& pet, const KeyRead& read) {
    // The money must read as a whole number; then every supply is read from the whole text and
    // money is set from this key. Otherwise the starter supplies replace them all and
    // starter_kit_notice is raised.
    if (const std::optional<int64_t> money = parse_trimmed_i64(read.or_empty())) {
        pet.supplies = read_supplies(read.text);
        pet.supplies.money = *money;
    } else {
        give_starter_supplies(pet);
        pet.starter_kit_notice = true;
    }
}

void read_sick(Pet& pet, const KeyRead& read) {
    // Without a colon the new pet's illness stays; an unknown word gives no illness and unreadable
    // days give 0. read_dying may still set weak afterwards.
    if (const auto sick = split_once_colon(read.or_empty())) {
        pet.sick = illness_from_word(sick->first);
        pet.sick_for = parse_trimmed_f32(sick->second).value_or(0);
    }
}

// A dying pet lies down, unless it is out in the back yard.
void read_dying(Pet& pet, const KeyRead& read) {
    // Runs after read_sick, so its weak default isn't overwritten, and after read_doing, so the
    // back-yard test sees the activity just read. The time is clamped to 0 through dying_time.
    const std::optional<double> dying = read.number();
    if (!dying) return;
    pet.dying = std::clamp(*dying, 0.0, dying_time);
    if (!std::holds_alternative<InYard>(pet.activity)) pet.activity = Idle{PetPose::lying_down};
    if (pet.sick == Illness::none) pet.sick = Illness::weak;
}

void read_reminded(Pet& pet, const KeyRead& read) {
    // Truncated and clamped first, so an out-of-range number ends at 0 or 255 before the cast; an
    // absent key gives 0.
    pet.reminded =
        static_cast<uint8_t>(std::clamp(std::trunc(read.number().value_or(0)), 0.0, 255.0));
}

void read_grooming(Pet& pet, const KeyRead& read) {
    // Only a value with exactly as many numbers as grooming slots is taken, each clamped to 0
    // through 100; otherwise every slot stays.
    if (read_exact_floats(read.or_empty(), pet.grooming)) {
        for (double& value : pet.grooming)
            value = std::clamp(value, 0.0, 100.0);
    }
}

void read_show_levels(Pet& pet, const KeyRead& read) {
    const std::vector<uint64_t> levels = read_unsigned_list(read.or_empty(), 255);
    // Fewer than two levels keeps all three as they were, two levels reset the third to 0, and
    // each level is capped at 3.
    if (levels.size() < 2) return;
    pet.show_level[0] = static_cast<uint8_t>(std::min<uint64_t>(levels[0], 3));
    pet.show_level[1] = static_cast<uint8_t>(std::min<uint64_t>(levels[1], 3));
    pet.show_level[2] =
        levels.size() >= 3 ? static_cast<uint8_t>(std::min<uint64_t>(levels[2], 3)) : 0;
}

void read_awards(Pet& pet, const KeyRead& read) {
    // The parsed list replaces the new pet's awards as a whole.
    pet.awards = read_element_list<Award>(read.or_empty(), parse_award_record);
}

void read_crate(Pet& pet, const KeyRead& read) {
    if (const auto crate = split_once_comma(read.or_empty())) {
        // Without a comma nothing changes; the kind is capped at last_crate_kind, and an
        // unreadable half becomes 0.
        pet.crate_kind = std::min(parse_trimmed_u8(crate->first).value_or(0), last_crate_kind);
        pet.crate_comfort = std::clamp(parse_trimmed_f32(crate->second).value_or(0), 0.0, 1.0);
    }
}

void read_crate_place(Pet& pet, const KeyRead& read) {
    const auto place = split_once_comma_trimmed(read.or_empty());
    if (!place) return;
    // A room past last_room is capped to it; if that is the back yard, the crate stays where the
    // new pet had it.
    if (const std::optional<uint64_t> crate_room = parse_u64_untrimmed(place->first)) {
        const auto room = static_cast<Room>(std::min<uint64_t>(*crate_room, last_room));
        // A crate never stands in the back yard.
        if (room != Room::back_yard) pet.crate_room = room;
    }
    // The door flag is read even when the room half is unreadable.
    pet.crate_door_open = flag_value(place->second, true) ? 1 : 0;
}

void read_job_wait(Pet& pet, const KeyRead& read) {
    // The clamp runs over every slot, including those the value left untouched.
    fill_float_slots(read.or_empty(), pet.job_wait);
    for (double& wait : pet.job_wait)
        wait = std::clamp(wait, 0.0, odd_job_rest);
}

void read_issues(Pet& pet, const KeyRead& read) {
    pet.issues = read_element_list<Issue>(read.or_empty(), parse_issue_record);
}

// The optional keys in the order they are read: the likes and the lifespan
// may step the pet's seed, so the order is part of the format.
constexpr PetKey optional_keys[] = {
    {"extra_weight", number<&Pet::extra_weight>, 0.0},
    {"doing", read_doing},
    {"mess", read_mess},
    {"warned", unsigned_exact<&Pet::warned>},
    {"last_vet", text_or_never<&Pet::last_vet>},
    {"seed", read_seed},
    {"id", read_id},
    {"flavor_likes", read_likes},
    {"lifespan", read_lifespan},
    {"money", read_money},
    {"earned", number<&Pet::earned>, 0.0},
    {"pay_part", number<&Pet::pay_part>, 0.0},
    // Each countdown is held to the span it runs through in play: a damaged
    // value then costs at most one event, never one on every tick.
    {"payday_in", number<&Pet::payday_in>, payday_every, 0.0, payday_every},
    {"low_food_warned", flag<&Pet::low_food_warned>},
    {"skills", float_slots<&Pet::skills>},
    {"unpracticed", float_slots<&Pet::unpracticed>},
    {"treats_recent", number<&Pet::treats_recent>, 0.0},
    {"better_food", flag<&Pet::better_food>},
    {"sick", read_sick},
    {"dying", read_dying},
    // An overdue checkup stays overdue however long ago it fell due.
    {"checkup_in", number<&Pet::checkup_in>, checkup_every, -infinity, checkup_every},
    {"reminded", read_reminded},
    {"starving", number<&Pet::starving>, 0.0},
    {"hour_clock", number<&Pet::hour_clock>, 0.0, 0.0, 3600.0},
    {"grooming", read_grooming},
    {"groom_warned", unsigned_exact<&Pet::groom_warned>},
    {"manners", number<&Pet::manners>, 0.0, 0.0, 1.0},
    {"show_level", read_show_levels},
    {"awards", read_awards},
    {"job_wait", read_job_wait},
    // Below zero the clock is not yet set; the first tick sets it.
    {"clock", number<&Pet::clock>, -1.0, -1.0, 86400.0},
};

// Read only when the file has a `species` line: a file from before cats had
// every pet a dog without a crate of its own, and kept no bond or temperament.
constexpr PetKey species_keys[] = {
    {"outdoor", flag<&Pet::outdoor>},
    {"crate", read_crate},
    {"bond", number<&Pet::bond>, 70.0, 0.0, 100.0},
    {"easygoing", number<&Pet::easygoing>, 0.5, 0.0, 1.0},
    {"hairballs", number<&Pet::hairballs>, 0.0, 0.0},
};

// Read after the species keys whether or not the file has a species line.
constexpr PetKey last_keys[] = {
    {"crate_place", read_crate_place},
    {"issues", read_issues},
};

// Each key is looked up in the whole text, and its reader is called even when the key is absent,
// with no value, so every reader decides what absence means.
void read_keys(Pet& pet, std::string_view text, std::span<const PetKey> keys) {
    for (const PetKey& key : keys)
        key.read(pet,
                 KeyRead{find_key_value(text, key.key), text, key.fallback, key.low, key.high});
}

// The required numbers, in the order their reasons are given.
struct RequiredKey {
    std::string_view key;
    double Pet::*field;
};
// The new pet's value of each field is passed along with its key to read_required_number.
constexpr RequiredKey required_keys[] = {
    {"age_days", &Pet::age_days},
    {"adult_weight", &Pet::adult_weight},
};

}  // namespace

ReadResult<Pet> parse_pet_file(std::string_view file_text) {
    const auto refuse = [](std::string reason) {
        return ReadResult<Pet>{std::nullopt, std::move(reason)};
    };

    // The check line is verified before any key is read; every key after this is read from the
    // verified text, not the raw file text.
    ReadResult<std::string> verified = verify_check_line(file_text);
    if (!verified.ok()) return refuse(std::move(verified.reason));
    const std::string_view text = *verified.value;

    const std::string_view name = trim_white_space(value_or_empty(text, "name"));
    if (name.empty()) return refuse("the name is missing");
    const std::optional<std::string_view> species_word = find_key_value(text, "species");
    // Only the exact word "cat" makes a cat; any other word, or no species line, makes a dog.
    const Species species = species_word == "cat" ? Species::cat : Species::dog;
    // The breed is looked up in the species' own table, so a name found only in the other species'
    // table refuses the file like a missing breed.
    const std::optional<std::string_view> breed_text = find_key_value(text, "breed");
    const std::optional<uint64_t> breed =
        breed_text ? find_breed_by_name(species, *breed_text) : std::nullopt;
    if (!breed) return refuse("the breed is missing");
    // An unknown second breed is dropped silently instead of refusing the file.
    const std::optional<std::string_view> breed2_text = find_key_value(text, "breed2");
    const std::optional<uint64_t> breed2 =
        breed2_text ? find_breed_by_name(species, *breed2_text) : std::nullopt;
    // Only "girl" gives a girl; any other value, or none, gives a boy.
    const Sex sex = find_key_value(text, "sex") == "girl" ? Sex::girl : Sex::boy;
    const std::string_view color = value_or_empty(text, "color");

    // The new pet supplies every value that no key below overwrites.
    Pet pet =
        new_pet(species, name, sex, *breed, breed2.has_value(), breed2.value_or(0), color, 1, 1);

    // The required values, in order; the first that fails is the reason.
    for (const RequiredKey& key : required_keys) {
        ReadResult<double> number = read_required_number(text, key.key, pet.*key.field);
        if (!number.ok()) return refuse(std::move(number.reason));
        pet.*key.field = *number.value;
    }
    if (!read_needs(find_key_value(text, "needs"), pet.needs))
        return refuse("the needs are missing");
    ReadResult<double> health = read_required_number(text, "health", pet.health);
    if (!health.ok()) return refuse(std::move(health.reason));
    pet.health = *health.value;
    // Example with last_room 5: 2.7 gives room 2, 7.9 gives 5, and -3 gives 0, as does NaN, which
    // fails the comparison.
    ReadResult<double> room = read_required_number(text, "room", static_cast<double>(pet.room));
    if (!room.ok()) return refuse(std::move(room.reason));
    // Cut to a whole room number; a negative value is the first room.
    pet.room = static_cast<Room>(
        *room.value > 0 ? std::min(std::trunc(*room.value), double{last_room}) : 0.0);
    ReadResult<double> x = read_required_number(text, "x", pet.x);
    if (!x.ok()) return refuse(std::move(x.reason));
    pet.x = std::clamp(*x.value, 0.0, 1.0);

    // The three groups always run in this order, whatever order the lines have in the file.
    read_keys(pet, text, optional_keys);
    // Only the line's presence counts here: a species line with any word reads the species keys.
    if (species_word) {
        read_keys(pet, text, species_keys);
    } else {
        pet.free_crate_notice = true;
        // Without a species line the bond is 80, not the bond key's fallback of 70, and
        // free_crate_notice is raised.
        pet.bond = 80;
        pet.easygoing = 0.5;
    }
    read_keys(pet, text, last_keys);
    return {std::move(pet), {}};
}

}  // namespace tw
