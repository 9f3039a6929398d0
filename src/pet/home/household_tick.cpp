/*
 * Advances the household once per shell tick, in a fixed order: each pet's own tick with supplies
 * lent to it, pay accrual and payday, litter box and litter warnings, wet food spoiling, then each
 * relationship's score and its random friendly or hostile moments. Real seconds are scaled to game
 * seconds by the speed factor, and house time runs at a quarter of game time while in the tray.
 * Pay state (earned, pay_part, payday_in) is kept on the household and read again by the report
 * texts. The pet and relationship loops recheck indices against the current vector sizes rather
 * than only trusting counts taken earlier.
 */
#include "pet/home/household_tick.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/earnings.h"
#include "pet/events/answers.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

// Pay rates are per game day, so accrual divides by this.
constexpr double seconds_per_day = 86400;

// A pet walking, away, on an odd job or exploring is outside the house and cannot share a room
// with another pet.
bool is_out_of_house(const ActivityState& activity) {
    return std::holds_alternative<OnWalk>(activity) || std::holds_alternative<Away>(activity) ||
           std::holds_alternative<OnOddJob>(activity) ||
           std::holds_alternative<Exploring>(activity);
}

// Index of the first pet with the id, or none when no pet has it.
std::optional<size_t> pet_index(const Household& household, uint64_t id) {
    for (size_t i = 0; i < household.pets.size(); ++i) {
        if (household.pets[i].id == id) return i;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- pay

void pay(Household& household, double game_seconds) {
    const int64_t rate = daily_pay_rate(household.pets);
    // Pay accrues as the daily rate times the fraction of a day passed: a rate of 45 over 960 game
    // seconds adds 0.5.
    const double amount = static_cast<double>(rate) * game_seconds / seconds_per_day;
    household.earned += amount;
    // earned is the day's running total for the payday message. pay_part holds the fraction not
    // yet paid out, so whole units are paid as they build up: 0.5 plus 0.7 pays 1 and keeps 0.2.
    household.pay_part += amount;
    if (household.pay_part >= 1) {
        const double whole = std::floor(household.pay_part);
        household.pay_part -= whole;
        earn_money(household.supplies, round_dollars(whole));
    }
}

void payday(Household& household, double game_seconds, Lines& lines) {
    household.payday_in -= game_seconds;
    if (household.payday_in > 0) return;
    // Adding payday_every, rather than setting it, keeps any overshoot: passing zero by 10 seconds
    // makes the next payday 10 seconds sooner.
    household.payday_in += payday_every;

    std::vector<std::string> names;
    for (const Pet& pet : household.pets)
        names.push_back(pet.name);
    std::string text = fill("Payday! You earned {} today for taking care of {}.",
                            {money_text(round_dollars(household.earned)), join_and(names)});
    if (household.supplies.debt > 0) {
        text += fill(" You still owe the vet {}; it's paid off from your pay.",
                     {money_text(household.supplies.debt)});
    }
    text += fill(" You have {}.", {money_text(household.supplies.money)});
    lines.push_back(say(std::move(text)));
    // earned is cleared only after the message uses it. pay_part is left alone, so an unpaid
    // fraction carries into the next day.
    household.earned = 0;
}

// ---------------------------------------------------------------- the house

void keep_litter_box(Household& household, Lines& lines) {
    const bool has_cat = std::any_of(household.pets.begin(), household.pets.end(),
                                     [](const Pet& p) { return p.species == Species::cat; });
    if (!has_cat) return;

    // At 8 dirt the louder warning with the meow plays, even if the mild one already did. At 4 the
    // mild warning plays only when nothing has been said yet.
    if (household.box_dirt >= 8 && household.box_warned < 2) {
        household.box_warned = 2;
        lines.push_back(say("The litter box is too dirty to use! Press X to scoop it.",
                             SoundId::meow, litter_box_pan(household.box_room), true));
    } else if (household.box_dirt >= 4 && household.box_warned == 0) {
        household.box_warned = 1;
        lines.push_back(
            say("The litter box needs scooping. Press X to scoop it.", SoundId::none, 0, true));
    }

    const double litter = household.supplies.litter;
    if (household.litter_box && litter < 5 && !household.litter_warned) {
        household.litter_warned = 1;
        lines.push_back(
            say(litter < 1 ? "You're out of cat litter! Buy a bag at the pet store (U)."
                            : "You're running low on cat litter. Buy a bag at the pet store (U).",
                 SoundId::none, 0, true));
    }
    if (litter >= 5) household.litter_warned = 0;
}

void spoil_wet_food(Household& household, double house_seconds, Lines& lines) {
    std::vector<Can>& cans = household.supplies.cans;
    // Cans age by house seconds, so in the tray they spoil at a quarter of the game pace.
    for (Can& can : cans)
        can.spoils_in -= house_seconds;
    const size_t before = cans.size();
    std::erase_if(cans, [](const Can& can) { return can.spoils_in <= 0; });
    // The number spoiled is the drop in list size: one can gets its own sentence, more get the
    // count.
    const size_t spoiled = before - cans.size();
    if (spoiled == 1) {
        lines.push_back(say(
            "A can of wet cat food went bad, so you throw it out. Wet food doesn't keep long."));
    } else if (spoiled > 1) {
        lines.push_back(
            say(fill("{} cans of wet cat food went bad, so you throw them out. Wet "
                      "food doesn't keep long.",
                      {uint_text(spoiled)})));
    }
}

// ---------------------------------------------------------------- friendships

void friendly_moment(Household& household, Pet& a, Pet& b, Lines& lines) {
    // Half of the due friendly moments pass with nothing said.
    if (random_fraction(household.seed) >= 0.5f) return;
    // A dog whose answers wait stays at its mischief, so it neither wrestles
    // nor flops down with the other. The draw is made all the same, so the
    // moments after this one come as they would have.
    if (event_waits_for_answer(a.event.kind) || event_waits_for_answer(b.event.kind)) return;
    const char* text = nullptr;
    // The line is chosen by species pair, and any mixed pair gets the nose-touch line.
    if (a.species == Species::dog && b.species == Species::dog) {
        text = "{} and {} play-bow at each other and wrestle around, tails wagging.";
    } else if (a.species == Species::cat && b.species == Species::cat) {
        text = "{} and {} curl up together and wash each other's ears.";
    } else {
        text = "{} and {} touch noses, then flop down near each other. They're friends.";
    }
    lines.push_back(say(fill(text, {a.name, b.name}), SoundId::purr, pet_pan(a)));
    // Both pets gain fun 10 and attention 5, plus a small step of progress on the "others" issue.
    for (Pet* pet : {&a, &b}) {
        add_need(*pet, Need::fun, 10);
        add_need(*pet, Need::attention, 5);
        report_issue_progress(*pet, IssueKind::others, 0.05);
    }
}

// Where the pet that backs off from a scuffle goes; returns the phrase that
// tells it.
std::string run_off(Household& household, size_t index) {
    // The Lending is held for the whole function, so the moves below happen while this pet holds
    // the lent supplies.
    Lending lending(household, index);
    Pet& pet = household.pets[index];
    // A dog retreats to its own crate only if the door is open, it is not already in that room,
    // and it can reach the room. It then sits in the crate with 1200 of crate time left.
    if (pet.species == Species::dog && pet.crate_door_open && pet.room != pet.crate_room &&
        can_reach_room(pet, pet.crate_room)) {
        pet.room = pet.crate_room;
        pet.x = crate_spot(pet.crate_room);
        pet.activity = InCrate{0};
        pet.crate_line_in = 0;
        pet.crate_time_left = 1200;
        return fill("runs off to {} crate in {} to be alone for a while",
                    {her_his(pet.sex), room_name(pet.room)});
    }
    // Otherwise the refuges are tried in this fixed order, each with its own spot. The first that
    // is not the current room and can be reached wins, and the pet lies down idle for 120.
    static constexpr std::pair<Room, double> refuges[] = {
        {Room::bedroom, 0.45},      {Room::living_room, 0.58}, {Room::kitchen, 0.62},
        {Room::laundry_room, 0.45}, {Room::bathroom, 0.58},
    };
    for (const auto& [room, x] : refuges) {
        if (room == pet.room || !can_reach_room(pet, room)) continue;
        pet.room = room;
        pet.x = x;
        pet.activity = Idle{PetPose::lying_down};
        pet.idle_timer = 120;
        return fill("runs off to {}", {room_name(room)});
    }
    // Used when no crate or refuge room qualifies, and the pet stays where it is.
    return "backs off into a corner";
}

void hostile_moment(Household& household, size_t a_index, size_t b_index, Lines& lines) {
    Pet& a = household.pets[a_index];
    Pet& b = household.pets[b_index];
    // Both pets' "others" issue is revealed whether or not the moment becomes a scuffle.
    reveal_issue(a, IssueKind::others);
    reveal_issue(b, IssueKind::others);

    std::string text;
    SoundId sound = SoundId::hiss;
    // In a mixed pair the cat hisses and the other growls. The sound stays a hiss unless neither
    // pet is a cat.
    if (a.species == Species::cat && b.species == Species::cat) {
        text = fill("{} puffs up and hisses at {}. {1} flattens {} ears and hisses back.",
                    {a.name, b.name, her_his(b.sex)});
    } else if (a.species == Species::cat) {
        text = fill("{} arches {} back and hisses at {}, and {2} growls.",
                    {a.name, her_his(a.sex), b.name});
    } else if (b.species == Species::cat) {
        text = fill("{} growls at {}, and {1} arches {} back and hisses.",
                    {a.name, b.name, her_his(b.sex)});
    } else {
        text = fill("{} growls at {}. {1} growls right back.", {a.name, b.name});
        sound = SoundId::growl;
    }
    const float pan = pet_pan(a);

    // Draws of 0.3 and up, 70% of hostile moments, end at the warning line; the rest become a
    // scuffle.
    if (random_fraction(household.seed) >= 0.3f) {
        lines.push_back(say(std::move(text), sound, pan));
        return;
    }

    // A line with empty text that only plays the scuffle sound.
    lines.push_back(say("", SoundId::scuffle, pan));
    // The runner is the cat in a mixed pair, otherwise the lighter pet. With equal weights b runs,
    // because only a strictly lighter a replaces it.
    size_t runner = b_index;
    if (a.species != b.species) {
        runner = a.species == Species::cat ? a_index : b_index;
    } else if (current_weight(a) < current_weight(b)) {
        runner = a_index;
    }
    add_need(a, Need::attention, -10);
    add_need(b, Need::attention, -10);
    // The names are taken before the runner is moved, and the runner's own name is read back
    // through its index.
    const std::string a_name = a.name;
    const std::string b_name = b.name;
    const std::string phrase = run_off(household, runner);
    lines.push_back(say(fill("Uh oh! {} and {} get into a scuffle, fur flying! Nobody's hurt, "
                              "but {} {}. They don't get along yet: keeping them in different "
                              "rooms for a while helps (the door, a pet gate, or Move a pet, A).",
                              {a_name, b_name, household.pets[runner].name, phrase}),
                         SoundId::hiss, pan, true));
}

void tend_relationship(Household& household, size_t r, double dt, double house_seconds,
                       bool in_tray, Lines& lines) {
    // Scores grow on every tick, but moments happen only outside the tray and while both pets are
    // together.
    const std::optional<size_t> a_index = pet_index(household, household.rels[r].pet_a);
    const std::optional<size_t> b_index = pet_index(household, household.rels[r].pet_b);
    if (!a_index || !b_index) return;
    Pet& a = household.pets[*a_index];
    Pet& b = household.pets[*b_index];

    // Checking only a's room for the back yard is enough, because the rooms must also be equal.
    const bool together = !a.death && !b.death && !is_out_of_house(a.activity) &&
                          !is_out_of_house(b.activity) && a.room != Room::back_yard &&
                          a.room == b.room;
    const bool crated =
        std::holds_alternative<InCrate>(a.activity) || std::holds_alternative<InCrate>(b.activity);
    // The higher of the two "others" severities slows score growth and is what lets issue progress
    // be reported.
    const double severity =
        std::max(issue_severity(a, IssueKind::others), issue_severity(b, IssueKind::others));
    const double hours = house_seconds / 3600;

    if (together && severity > 0) {
        report_issue_progress(a, IssueKind::others, 0.04 * hours);
        report_issue_progress(b, IssueKind::others, 0.04 * hours);
    }

    {
        Relationship& rel = household.rels[r];
        const double old = rel.score;
        // Per hour the score gains 2 together or 0.75 apart, times (1 - 0.5 * severity): together
        // at severity 0.4 for half an hour gives 2 * 0.8 * 0.5 = 0.8. The score is capped at 100,
        // and only an upward crossing of 50 is announced.
        rel.score = std::min(100.0, old + (together ? 2.0 : 0.75) * (1 - 0.5 * severity) * hours);
        if (old < 50 && rel.score >= 50) {
            lines.push_back(
                say(fill("{} and {} are getting along now! They've warmed up to each other.",
                          {a.name, b.name})));
        }
    }

    if (in_tray || !together) return;
    Relationship& rel = household.rels[r];
    // The moment timer counts real seconds (dt), not game seconds, and it only runs while the pair
    // is together outside the tray.
    rel.next_moment -= dt;
    if (rel.next_moment > 0) return;
    // The check comes before the reset, so while either pet sleeps or is dying the timer stays at
    // or below zero and a moment comes on the first tick both are free.
    if (std::holds_alternative<Sleeping>(a.activity) ||
        std::holds_alternative<Sleeping>(b.activity) || a.dying || b.dying) {
        return;
    }
    // The next moment is set 4 to 12 minutes ahead for draws from 0 to 1: a draw of 0.5 gives (4 +
    // 4) * 60 = 480 seconds.
    rel.next_moment = (random_fraction(household.seed) * 8.0 + 4.0) * 60.0;

    // A pet shut in its crate can neither play nor quarrel with the other.
    if (crated) return;
    if (rel.score >= 50) {
        friendly_moment(household, a, b, lines);
        return;
    }
    hostile_moment(household, *a_index, *b_index, lines);
    // The run-off may have lent and returned supplies, but the pets and the
    // relationships stay where they were.
    Relationship& after = household.rels[r];
    // Each hostile moment costs half a point, never going below zero.
    after.score = std::max(after.score - 0.5, 0.0);
}

}  // namespace

// Dead pets add no entry and dying pets add 0. Needs are met only if all six listed needs are at
// 15 or more, and a NaN need fails through the negated test. With needs met, health 80 or more
// earns 30, 60 or more earns 20 and 35 or more earns 10; without them, only 10 at 35 or more.
std::vector<int64_t> pet_pay_values(const std::vector<Pet>& pets) {
    std::vector<int64_t> values;
    for (const Pet& pet : pets) {
        if (pet.death) continue;
        if (pet.dying) {
            values.push_back(0);
            continue;
        }
        bool needs_met = true;
        for (Need n :
             {Need::food, Need::water, Need::fun, Need::walk, Need::potty, Need::attention}) {
            if (!(pet.needs[static_cast<size_t>(n)] >= 15)) needs_met = false;
        }
        const double health = pet.health;
        int64_t value = 0;
        if (needs_met) {
            value = health >= 80 ? 30 : health >= 60 ? 20 : health >= 35 ? 10 : 0;
        } else {
            value = health >= 35 ? 10 : 0;
        }
        values.push_back(value);
    }
    return values;
}

// Values are sorted high to low. The best counts in full and the rest are summed with saturation
// and halved: 30, 20 and 10 give 30 + 15 = 45. No living pets gives 0.
int64_t daily_pay_rate(const std::vector<Pet>& pets) {
    std::vector<int64_t> values = pet_pay_values(pets);
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end(), std::greater<>());
    int64_t others = 0;
    for (size_t i = 1; i < values.size(); ++i)
        others = saturating_add(others, values[i]);
    return saturating_add(values[0], round_dollars(0.5 * static_cast<double>(others)));
}

Lines household_tick(Household& household, double dt, const TickContext& context) {
    Lines lines;
    if (household.pets.empty()) return lines;

    // The speed factor is floored at 0.1, so game time never stops or runs backwards.
    const double game_seconds = dt * std::max(static_cast<double>(context.speed_factor), 0.1);
    const double house_seconds = context.in_tray ? game_seconds * 0.25 : game_seconds;

    // The first pet's clock is copied to every pet so all share one time of day. A negative clock
    // on the first pet leaves each pet's clock as it was.
    const double clock = household.pets.front().clock;
    if (clock >= 0) {
        for (Pet& pet : household.pets)
            pet.clock = clock;
    }

    const size_t pet_count = household.pets.size();
    for (size_t j = 0; j < pet_count; ++j) {
        // The index is clamped to the current last pet in case the list shrinks during the loop.
        const size_t i = std::min(j, household.pets.size() - 1);
        Lines pet_lines;
        {
            // Supplies are lent only for the pet's own tick, and its lines are moved out after the
            // scope closes.
            Lending lending(household, i);
            pet_lines = tick_pet(household.pets[i], dt, context);
        }
        for (NarrationLine& l : pet_lines)
            lines.push_back(std::move(l));
    }

    // Pay is computed on game seconds, not house seconds, so it keeps full pace while in the tray.
    pay(household, game_seconds);
    payday(household, game_seconds, lines);
    keep_litter_box(household, lines);
    spoil_wet_food(household, house_seconds, lines);

    const size_t rel_count = household.rels.size();
    // The count is fixed beforehand, so relationships added during the loop wait for the next
    // tick, and the size check stops the loop early if the list shrinks.
    for (size_t r = 0; r < rel_count && r < household.rels.size(); ++r) {
        tend_relationship(household, r, dt, house_seconds, context.in_tray != 0, lines);
    }
    return lines;
}

}  // namespace tw
