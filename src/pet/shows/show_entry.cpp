/*
 * Prices a show, lists the shows the pet can enter, and starts the trip to one. Fees and prizes
 * come from fixed per-level tables, indexed through show_level_index so any level byte lands in
 * range. show_choices builds the menu from the pet's per-kind levels and today's special show.
 * enter_show checks the pet and the money in a set order, then takes the fee, uses up any special
 * show and rolls the rivals. roll_show_rivals fills pet.show_day.rivals from the pet's seed, so
 * every draw advances that seed.
 */
#include "pet/shows/show_entry.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/carrier.h"
#include "pet/illness.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/shows/show_tables.h"
#include "pet/shows/show_title.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// One fee per level, from neighborhood to national; a town show costs 10.
constexpr std::array<int64_t, 4> show_fees{5, 10, 20, 40};
// Rows are levels and columns are places 1 to 3; show_prize doubles them at a special show.
constexpr std::array<std::array<int64_t, 3>, 4> show_prizes{{
    {40, 20, 10},
    {80, 40, 20},
    {160, 80, 40},
    {320, 160, 80},
}};
// The centre of a rival's score at each level; roll_show_rivals spreads it by up to 12 either way.
constexpr std::array<double, 4> rival_base_scores{40, 55, 68, 80};

constexpr std::array<std::string_view, 16> dog_rival_names{
    "Bella", "Max",  "Lucy", "Charlie", "Daisy", "Rocky",   "Sadie", "Duke",
    "Molly", "Bear", "Zoe",  "Tucker",  "Rosie", "Bentley", "Penny", "Murphy"};
constexpr std::array<std::string_view, 16> cat_rival_names{
    "Mittens", "Shadow", "Tiger", "Luna",   "Oliver", "Cleo",  "Smokey", "Pumpkin",
    "Simba",   "Nala",   "Oreo",  "Ginger", "Felix",  "Misty", "Pepper", "Willow"};

}  // namespace

int64_t show_fee(ShowLevel level) {
    return show_fees[show_level_index(level)];
}

// Place 2 at a special town show reads row 1, column 1, which is 40, and doubles it to 80. Place 0
// or 4 returns 0 before the table is touched.
int64_t show_prize(ShowLevel level, uint8_t place, uint8_t special) {
    if (place < 1 || place > 3) return 0;
    const int64_t prize = show_prizes[show_level_index(level)][place - 1];
    return special ? prize * 2 : prize;
}

std::string show_catalogue_line(const Show& show) {
    const std::string title = show_title(show);
    // A special show's name keeps the title in lower case after "Special ", while a plain one
    // capitalizes the title itself.
    const std::string name = show.special ? fill("Special {}", {title}) : capitalize_first(title);
    return fill("{}: entry {}, first prize {}{}",
                {name, money_text(show_fee(show.level)),
                 money_text(show_prize(show.level, 1, show.special)),
                 show.special ? " (double prizes, today only)" : ""});
}

std::vector<ShowChoice> show_choices(const Pet& pet) {
    std::vector<ShowChoice> choices;
    // Each entry takes the level the pet has reached in that kind, clamped by show_level_index.
    const auto add = [&](uint8_t special, ShowKind kind) {
        const Show show{special, kind, show_level_index(pet.show_level[show_kind_index(kind)])};
        choices.push_back({show, show_catalogue_line(show)});
    };
    // Any value that names no kind means there is no special show today.
    if (static_cast<uint8_t>(pet.special_show.kind) < show_kind_count)
        add(1, pet.special_show.kind);
    // Dogs are offered two plain shows and cats one, after any special show.
    if (pet.species == Species::dog) {
        add(0, ShowKind::dog_show);
        add(0, ShowKind::trick_contest);
    } else {
        add(0, ShowKind::cat_show);
    }
    return choices;
}

Lines enter_show(Pet& pet, const Show& asked) {
    // The show is clamped before anything else, so the fee, the title and the away state all see a
    // kind, level and flag that lie inside the tables.
    const Show show = checked_show(asked);
    if (auto refusal = busy_reason(pet, ActionWord::show)) return {std::move(*refusal)};
    if (auto refusal = too_sick_guard(pet)) return std::move(*refusal);
    // Old age alone does not keep the pet home; any other illness does, once too_sick_guard has
    // had its turn.
    if (pet.sick != Illness::none && pet.sick != Illness::oldage) {
        return {say(fill("{} {} and doesn't feel up to a show right now.",
                         {pet.name, illness_info(pet.sick).state}))};
    }
    if (show.kind == ShowKind::trick_contest && known_tricks(pet).empty()) {
        return {
            say(fill("{} doesn't know any tricks yet. Teach {} one first (R), then enter a "
                     "trick contest.",
                     {pet.name, her_him(pet.sex)}))};
    }
    if (need(pet, Need::energy) < 20) {
        return {say(fill("{} is too tired for a show right now. Let {} rest first.",
                         {pet.name, her_him(pet.sex)}))};
    }
    // Money is checked last, so the player hears about the fee only when nothing else stands in
    // the way.
    const int64_t fee = show_fee(show.level);
    if (pet.supplies.money < fee) {
        return {
            say(fill("The entry fee is {}, and you have {}. Good care earns more every day, "
                     "and odd jobs (J) help too.",
                     {money_text(fee), money_text(pet.supplies.money)}))};
    }

    Lines lines;
    wake_pet(pet, lines);
    // The fee has already been checked against the money, so saturating_sub only guards the
    // arithmetic.
    pet.supplies.money = saturating_sub(pet.supplies.money, fee);
    // Using up the special show here takes it out of show_choices and out of pet_summary's notice.
    if (show.special) {
        pet.special_show.kind = ShowKind::none;
        pet.special_show.left = 0;
    }
    roll_show_rivals(pet, show.level);
    // The last show's contest tallies and done flag are reset, so the new show starts from zero.
    pet.show_day.contest_hits = 0;
    pet.show_day.contest_tries = 0;
    pet.show_day.done = false;
    const std::string carrier =
        pet.species == Species::cat ? put_in_carrier(pet) + " " : std::string();
    lines.push_back(say(fill("{}You and {} head off to the {}{}. You pay the {} entry fee; you "
                             "have {} left.",
                             {carrier, pet.name, show.special ? "special " : "", show_title(show),
                              money_text(fee), money_text(pet.supplies.money)}),
                        SoundId::door, front_door_pan));
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = away_for_show(show, 45, 0);
    return lines;
}

void roll_show_rivals(Pet& pet, ShowLevel level) {
    pet.show_day.rivals.clear();
    const double base = rival_base_scores[show_level_index(level)];
    const auto& names = pet.species == Species::dog ? dog_rival_names : cat_rival_names;
    const std::span<const BreedTraits> breeds = breed_table(pet.species);
    // Names are redrawn until one is free. The pet's name and at most three earlier rivals are
    // excluded, so at least twelve of the sixteen names remain on every draw.
    while (pet.show_day.rivals.size() < 4) {
        std::string_view name;
        for (;;) {
            name = names[random_below(pet.seed, names.size())];
            const bool taken =
                name == pet.name ||
                std::any_of(pet.show_day.rivals.begin(), pet.show_day.rivals.end(),
                            [&](const ShowRival& rival) { return rival.name == name; });
            if (!taken) break;
        }
        ShowRival rival;
        rival.name = std::string(name);
        rival.breed = random_below(pet.seed, breeds.size());
        const auto& colors = breeds[rival.breed].colors;
        rival.color = std::string(colors[random_below(pet.seed, colors.size())]);
        const double u = random_fraction(pet.seed);
        // The score is the base plus or minus 12, clamped to 5..99. At a neighborhood show (base
        // 40), u = 0.25 gives 40 + 6 - 12 = 34.
        rival.score = std::clamp(base + 24.0 * u - 12.0, 5.0, 99.0);
        rival.species = pet.species;
        pet.show_day.rivals.push_back(std::move(rival));
    }
}

std::string rival_label(const ShowRival& rival) {
    const std::span<const BreedTraits> breeds = breed_table(rival.species);
    // A stored breed index past the table's end reads as the table's last breed.
    const size_t row = std::min<uint64_t>(rival.breed, breeds.size() - 1);
    return fill("{} the {}", {rival.name, breeds[row].name});
}

}  // namespace tw
