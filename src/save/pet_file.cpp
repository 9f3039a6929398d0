#include "save/pet_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"

namespace tw {

namespace {

constexpr std::string_view illness_words[] = {"tummy",  "weak",      "cough", "serious",
                                              "oldage", "hairballs", "wound"};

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
    if (!value) return false;
    std::vector<double> finite;
    std::vector<double> numbers;
    size_t start = 0;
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

std::string doing_word(const ActivityState& activity) {
    if (std::holds_alternative<Sleeping>(activity)) return "sleeping";
    if (std::holds_alternative<InYard>(activity)) return "outside";
    return "home";
}

}  // namespace

std::string_view illness_word(Illness illness) {
    const auto index = static_cast<size_t>(illness);
    return index < std::size(illness_words) ? illness_words[index] : std::string_view{};
}

Illness illness_from_word(std::string_view text) {
    text = trim_white_space(text);
    for (size_t i = 0; i < std::size(illness_words); ++i) {
        if (text == illness_words[i]) return static_cast<Illness>(i);
    }
    return Illness::none;
}

std::optional<uint64_t> find_breed_by_name(Species species, std::string_view text) {
    text = trim_white_space(text);
    const auto fold = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    const auto table = breed_table(species);
    for (size_t row = 0; row < table.size(); ++row) {
        const std::string_view name = table[row].name;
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
    return std::pair{static_cast<uint8_t>(std::min<uint64_t>(*room, 5)), *x};
}

void regenerate_likes(Pet& pet, size_t flavours_read, size_t toys_read) {
    uint64_t s = (pet.seed & ~uint64_t{1}) ^ 0x5851f42d4c957f2dULL;
    if (flavours_read <= 9) {
        pet.flavor_likes[flavours_read] = 2.0f * random_fraction(s) - 1.0f;
        if (flavours_read != 9)
            pet.flavor_likes[flavours_read + 1] = 2.0f * random_fraction(s) - 1.0f;
    }
    for (size_t t = toys_read; t <= 9; ++t)
        pet.toy_likes[t] = 1.8f * random_fraction(s) - 0.8f;
    if (flavours_read == 8 && pet.species == Species::cat) {
        constexpr size_t tuna = 8;
        pet.flavor_likes[tuna] = std::min(static_cast<float>(pet.flavor_likes[tuna]) + 0.4f, 1.0f);
    }
}

std::string write_pet_file(const Pet& pet) {
    std::string text;
    text.reserve(2048);
    text += pet_file_header;
    text += '\n';
    const auto line = [&](std::string_view key, std::string_view value) {
        write_key_value_line(text, key, value);
    };
    const auto fixed = [](double value, int decimals) { return format_fixed(value, decimals); };
    const Supplies& supplies = pet.supplies;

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
    line("mess", pet.mess_room == no_room ? std::string()
                                          : uint_text(pet.mess_room) + "," + fixed(pet.mess_x, 3));
    line("warned", format_unsigned_list(pet.warned));
    line("last_vet", pet.last_vet);
    line("seed", uint_text(pet.seed));
    line("id", uint_text(pet.id));
    line("money", int_text(supplies.money));
    line("debt", int_text(supplies.debt));
    line("food", format_food_entries(supplies.food));
    line("treats", format_treat_entries(supplies.treats));
    line("toys", format_toy_entries(supplies.toys));
    line("earned", fixed(pet.earned, 4));
    line("pay_part", fixed(pet.pay_part, 4));
    line("payday_in", fixed(pet.payday_in, 1));
    line("low_food_warned", uint_text(pet.low_food_warned));
    line("flavor_likes", format_float_list(as_span(pet.flavor_likes), 10, 3));
    line("toy_likes", format_float_list(as_span(pet.toy_likes), 10, 3));
    line("skills", format_float_list(as_span(pet.skills), trick_count, 2));
    line("unpracticed", format_float_list(as_span(pet.unpracticed), trick_count, 0));
    line("treats_recent", fixed(pet.treats_recent, 3));
    line("better_food", uint_text(pet.better_food));
    line("sick", pet.sick == Illness::none
                     ? std::string()
                     : std::string(illness_word(pet.sick)) + ":" + fixed(pet.sick_for, 0));
    line("dying", pet.dying ? fixed(*pet.dying, 1) : std::string());
    line("checkup_in", fixed(pet.checkup_in, 0));
    line("reminded", uint_text(pet.reminded));
    line("lifespan", fixed(pet.lifespan, 2));
    line("starving", fixed(pet.starving, 0));
    line("hour_clock", fixed(pet.hour_clock, 0));
    line("grooming", format_float_list(as_span(pet.grooming), 3, 2));
    line("groom_warned", format_unsigned_list(pet.groom_warned));
    line("manners", fixed(pet.manners, 3));
    line("show_level", uint_text(pet.show_level[0]) + "," + uint_text(pet.show_level[1]) + "," +
                           uint_text(pet.show_level[2]));
    line("awards", format_award_entries(pet.awards));
    line("job_wait", format_float_list(as_span(pet.job_wait), odd_job_count, 0));
    line("clock", fixed(pet.clock, 0));
    line("species", pet.species == Species::dog ? "dog" : "cat");
    line("outdoor", uint_text(pet.outdoor));
    line("crate", uint_text(pet.crate_kind) + "," + fixed(pet.crate_comfort, 3));
    line("bond", fixed(pet.bond, 2));
    line("easygoing", fixed(pet.easygoing, 3));
    line("hairballs", fixed(pet.hairballs, 3));
    line("litter", fixed(supplies.litter, 2));
    line("cans", format_can_entries(supplies.cans));
    line("crate_place",
         uint_text(static_cast<uint8_t>(pet.crate_room)) + "," + uint_text(pet.crate_door_open));
    line("issues", format_issue_entries(pet.issues));
    append_check_line(text);
    return text;
}

ReadResult<Pet> parse_pet_file(std::string_view file_text) {
    const auto refuse = [](std::string reason) {
        return ReadResult<Pet>{std::nullopt, std::move(reason)};
    };

    ReadResult<std::string> verified = verify_check_line(file_text);
    if (!verified.ok()) return refuse(std::move(verified.reason));
    const std::string_view text = *verified.value;

    const std::string_view name = trim_white_space(value_or_empty(text, "name"));
    if (name.empty()) return refuse("the name is missing");
    const std::optional<std::string_view> species_word = find_key_value(text, "species");
    const Species species = species_word == "cat" ? Species::cat : Species::dog;
    const std::optional<std::string_view> breed_text = find_key_value(text, "breed");
    const std::optional<uint64_t> breed =
        breed_text ? find_breed_by_name(species, *breed_text) : std::nullopt;
    if (!breed) return refuse("the breed is missing");
    const std::optional<std::string_view> breed2_text = find_key_value(text, "breed2");
    const std::optional<uint64_t> breed2 =
        breed2_text ? find_breed_by_name(species, *breed2_text) : std::nullopt;
    const Sex sex = find_key_value(text, "sex") == "girl" ? Sex::girl : Sex::boy;
    const std::string_view color = value_or_empty(text, "color");

    Pet pet =
        new_pet(species, name, sex, *breed, breed2.has_value(), breed2.value_or(0), color, 1, 1);

    // The required values, in order; the first that fails is the reason.
    for (const auto& [key, field] :
         {std::pair<std::string_view, double*>{"age_days", &pet.age_days},
          {"adult_weight", &pet.adult_weight}}) {
        ReadResult<double> number = read_required_number(text, key, *field);
        if (!number.ok()) return refuse(std::move(number.reason));
        *field = *number.value;
    }
    pet.extra_weight = optional_number(text, "extra_weight", 0);
    if (!read_needs(find_key_value(text, "needs"), pet.needs))
        return refuse("the needs are missing");
    ReadResult<double> health = read_required_number(text, "health", pet.health);
    if (!health.ok()) return refuse(std::move(health.reason));
    pet.health = *health.value;
    ReadResult<double> room = read_required_number(text, "room", static_cast<double>(pet.room));
    if (!room.ok()) return refuse(std::move(room.reason));
    // Cut to a whole room number; a negative value is the first room.
    pet.room = static_cast<Room>(*room.value > 0 ? std::min(std::trunc(*room.value), 5.0) : 0.0);
    ReadResult<double> x = read_required_number(text, "x", pet.x);
    if (!x.ok()) return refuse(std::move(x.reason));
    pet.x = std::clamp(*x.value, 0.0, 1.0);

    // Only sleeping and the back yard survive a restart; everything else
    // starts over at home.
    const std::optional<std::string_view> doing = find_key_value(text, "doing");
    if (doing == "outside") {
        pet.room = Room::back_yard;
        pet.x = 0.08;
        pet.activity = InYard{0, 1.0, 0.4, static_cast<uint8_t>(PetPose::sniffing), 0};
    } else if (doing == "sleeping") {
        pet.activity = Sleeping{};
    } else {
        pet.activity = Idle{static_cast<uint8_t>(PetPose::standing)};
        if (pet.room == Room::back_yard) {
            pet.room = Room::kitchen;
            pet.x = 0.9;
        }
    }

    if (const auto mess = parse_mess(value_or_empty(text, "mess"))) {
        pet.mess_room = mess->first;
        pet.mess_x = mess->second;
    }
    const std::vector<uint64_t> warned = read_unsigned_list(value_or_empty(text, "warned"));
    if (warned.size() == pet.warned.size())
        std::copy(warned.begin(), warned.end(), pet.warned.begin());
    pet.last_vet = std::string(find_key_value(text, "last_vet").value_or("never"));

    const std::optional<uint64_t> seed = parse_u64_untrimmed(value_or_empty(text, "seed"));
    pet.seed = seed ? *seed | 1 : 7;
    if (const std::optional<uint64_t> id = parse_trimmed_u64(value_or_empty(text, "id"))) {
        pet.id = *id;
    } else {
        pet.id = xorshift_step(pet.seed);
    }

    const size_t flavours = count_valid_floats(text, "flavor_likes");
    const size_t toys = count_valid_floats(text, "toy_likes");
    if (flavours < 8 || toys < 6) {
        roll_likes(pet);
    } else {
        fill_floats_in_order(value_or_empty(text, "flavor_likes"), pet.flavor_likes);
        fill_floats_in_order(value_or_empty(text, "toy_likes"), pet.toy_likes);
        if (flavours < 10 || toys < 10) {
            regenerate_likes(pet, std::min<size_t>(flavours, 10), std::min<size_t>(toys, 10));
        }
    }

    if (const std::optional<double> lifespan = read_optional_number(text, "lifespan")) {
        pet.lifespan = *lifespan;
    } else {
        roll_lifespan(pet);
    }

    if (const std::optional<int64_t> money = parse_trimmed_i64(value_or_empty(text, "money"))) {
        pet.supplies = read_supplies(text);
        pet.supplies.money = *money;
    } else {
        // A file from before the pets carried supplies: start them off.
        give_starter_supplies(pet);
        pet.starter_kit_notice = 1;
    }

    pet.earned = optional_number(text, "earned", 0);
    pet.pay_part = optional_number(text, "pay_part", 0);
    // Each countdown is held to the span it runs through in play: a damaged
    // value then costs at most one event, never one on every tick.
    pet.payday_in = std::clamp(optional_number(text, "payday_in", payday_every), 0.0, payday_every);
    pet.low_food_warned = read_flag(text, "low_food_warned");
    read_exact_floats(value_or_empty(text, "skills"), pet.skills);
    read_exact_floats(value_or_empty(text, "unpracticed"), pet.unpracticed);
    pet.treats_recent = optional_number(text, "treats_recent", 0);
    pet.better_food = read_flag(text, "better_food");

    if (const auto sick = split_once_colon(value_or_empty(text, "sick"))) {
        pet.sick = illness_from_word(sick->first);
        pet.sick_for = parse_trimmed_f32(sick->second).value_or(0);
    }
    if (const std::optional<double> dying = read_optional_number(text, "dying")) {
        pet.dying = std::clamp(*dying, 0.0, dying_time);
        pet.activity = Idle{static_cast<uint8_t>(PetPose::lying_down)};
        if (pet.sick == Illness::none) pet.sick = Illness::weak;
    }

    // An overdue checkup stays overdue however long ago it fell due.
    pet.checkup_in = std::min(optional_number(text, "checkup_in", checkup_every), checkup_every);
    pet.reminded = static_cast<uint8_t>(
        std::clamp(std::trunc(optional_number(text, "reminded", 0)), 0.0, 255.0));
    pet.starving = optional_number(text, "starving", 0);
    pet.hour_clock = std::clamp(optional_number(text, "hour_clock", 0), 0.0, 3600.0);
    if (read_exact_floats(value_or_empty(text, "grooming"), pet.grooming)) {
        for (double& value : pet.grooming)
            value = std::clamp(value, 0.0, 100.0);
    }
    const std::vector<uint64_t> groom_warned =
        read_unsigned_list(value_or_empty(text, "groom_warned"));
    if (groom_warned.size() == pet.groom_warned.size()) {
        std::copy(groom_warned.begin(), groom_warned.end(), pet.groom_warned.begin());
    }
    pet.manners = std::clamp(optional_number(text, "manners", 0), 0.0, 1.0);
    const std::vector<uint64_t> levels =
        read_unsigned_list(value_or_empty(text, "show_level"), 255);
    if (levels.size() >= 2) {
        pet.show_level[0] = static_cast<uint8_t>(std::min<uint64_t>(levels[0], 3));
        pet.show_level[1] = static_cast<uint8_t>(std::min<uint64_t>(levels[1], 3));
        pet.show_level[2] =
            levels.size() >= 3 ? static_cast<uint8_t>(std::min<uint64_t>(levels[2], 3)) : 0;
    }
    pet.awards = read_element_list<Award>(value_or_empty(text, "awards"), parse_award_record);
    fill_floats_in_order(value_or_empty(text, "job_wait"), pet.job_wait);
    for (double& wait : pet.job_wait)
        wait = std::clamp(wait, 0.0, odd_job_rest);
    // Below zero the clock is not yet set; the first tick sets it.
    pet.clock = std::clamp(optional_number(text, "clock", -1), -1.0, 86400.0);

    if (!species_word) {
        // A file from before cats: every such pet was a dog without a crate
        // of its own, and bond and temperament were not yet kept.
        pet.free_crate_notice = 1;
        pet.bond = 80;
        pet.easygoing = 0.5;
    } else {
        pet.outdoor = read_flag(text, "outdoor");
        if (const auto crate = split_once_comma(value_or_empty(text, "crate"))) {
            pet.crate_kind = std::min<uint8_t>(parse_trimmed_u8(crate->first).value_or(0), 3);
            pet.crate_comfort = std::clamp(parse_trimmed_f32(crate->second).value_or(0), 0.0, 1.0);
        }
        pet.bond = std::clamp(optional_number(text, "bond", 70), 0.0, 100.0);
        pet.easygoing = std::clamp(optional_number(text, "easygoing", 0.5), 0.0, 1.0);
        pet.hairballs = std::max(optional_number(text, "hairballs", 0), 0.0);
    }

    if (const auto place = split_once_comma_trimmed(value_or_empty(text, "crate_place"))) {
        if (const std::optional<uint64_t> crate_room = parse_u64_untrimmed(place->first)) {
            const auto room_value = static_cast<Room>(std::min<uint64_t>(*crate_room, 5));
            // A crate never stands in the back yard.
            if (room_value != Room::back_yard) pet.crate_room = room_value;
        }
        pet.crate_door_open = place->second == "0" ? 0 : 1;
    }

    pet.issues = read_element_list<Issue>(value_or_empty(text, "issues"), parse_issue_record);
    return {std::move(pet), {}};
}

}  // namespace tw
