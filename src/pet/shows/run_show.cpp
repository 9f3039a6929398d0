/*
 * Runs a show day from arrival to the trip home: advance_show is called each tick with the time
 * left and the steps told so far, and tells every step whose time has passed, catching up several
 * in one tick. Steps 2 to 4 are trick turns in a trick contest, or grooming, ring walk or
 * handling, and health in the other shows; step 5 names the remaining rivals, and step 6 scores
 * the pet against its four rivals, places it, pays any prize, records the award and may raise its
 * show level. The pet's show-day record carries the rivals, contest counters and place between
 * steps.
 */
#include "pet/shows/run_show.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/code_table.h"
#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/earnings.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/shows/show_tables.h"
#include "pet/shows/show_entry.h"
#include "pet/shows/show_title.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Seconds since the arrival at which steps 1 to 6 run.
constexpr std::array<double, 6> step_times{4, 11, 18, 25, 32, 39};
// Judging runs at 39 seconds, so the pet comes home 6 seconds after the winners are called.
constexpr double show_length = 45;

// One tip per show kind in code order, told when the pet places fourth or fifth.
constexpr auto show_tips = one_row_per_code<ShowKind, std::string_view>({
    "Brushing, nail trims, baths and training all help in the ring.",
    "Learning more tricks, and practicing them, will help.",
    "Brushing, nail trims, and lots of time together (so it stays calm when handled) all help.",
});

std::string_view species_plural(const Pet& pet) {
    return pet.species == Species::dog ? "dogs" : "cats";
}

// Grooming, 0..1: coat, nails and bath together.
double grooming_share(const Pet& pet) {
    // Coat, nails and bath each out of 100, so 90, 60 and 30 give 0.6.
    return (pet.grooming[0] + pet.grooming[1] + pet.grooming[2]) / 300;
}

// How well a dog walks the ring, 0..1: its breed's trainability (less for a
// puppy) and everything it has learned.
double obedience(const Pet& pet) {
    double t = breed_traits(pet).trainability;
    // A dog under a year old has only 60% of its breed's trainability.
    if (pet.age_days < 365) t *= 0.6;
    const double skills = std::accumulate(pet.skills.begin(), pet.skills.end(), 0.0);
    // Learning fills at most half the gap left by trainability: t 0.6 with skills adding to 450
    // gives 0.6 + 0.4 × 0.5 × 0.5 = 0.7.
    return std::clamp(t + (1 - t) * 0.5 * (skills / 900), 0.0, 1.0);
}

// How calmly a cat lets the judge handle it, 0..1.
double handling(const Pet& pet) {
    // With crate_kind 1, bond 80 and calmness 0.5: 0.03 + 0.28 + 0.3 = 0.61, the middle band of
    // judge_handles.
    return std::clamp(
        pet.crate_kind * 0.03 + pet.bond * 0.35 / 100 + breed_traits(pet).calmness * 0.6, 0.0, 1.0);
}

// Health as the judge sees it, 0..1: an illness other than old age counts
// against it without changing it.
double health_share(const Pet& pet) {
    const bool ill = pet.sick != Illness::none && pet.sick != Illness::oldage;
    // Health 90 with any illness but old age gives 0.6; pet.health itself is left alone.
    return std::clamp(pet.health / 100 - (ill ? 0.3 : 0.0), 0.0, 1.0);
}

double contest_score(const Pet& pet) {
    const std::vector<Trick> known = known_tricks(pet);
    // A pet that knows no trick scores 0 before the random spread in judging.
    if (known.empty()) return 0;
    double sum = 0;
    for (Trick t : known)
        sum += pet.skills[static_cast<size_t>(t)];
    const double n = static_cast<double>(known.size());
    // c counts today's hits from contest_turn; before any try it is a flat 0.1.
    const double c =
        pet.show_day.contest_tries == 0
            ? 0.1
            : 0.2 * pet.show_day.contest_hits / static_cast<double>(pet.show_day.contest_tries);
    // Average skill, breadth and today's hits: 3 tricks averaging 60 with 2 hits in 3 tries give
    // (0.21 + 0.15 + 0.133) × 100 ≈ 49.
    return (0.35 * (sum / n) / 100 + 0.45 * n / 9 + c) * 100;
}

void arrival(const Pet& pet, const Show& show, Lines& lines) {
    // Five entrants are the pet and its four rivals; rivals[0] is named here and the other three
    // at step 5.
    lines.push_back(say(
        fill("You're at the {}. {} {} are entered today, and the crowd is "
             "cheering. First up: {}.",
             {show_title(show), "5", species_plural(pet), rival_label(pet.show_day.rivals[0])})));
}

void contest_turn(Pet& pet, size_t k, Lines& lines) {
    const std::vector<Trick> best = best_tricks(pet);
    // Turn k shows the k-th trick of best_tricks, so only as many turns as the pet has tricks show
    // one.
    if (k <= best.size()) {
        const Trick t = best[k - 1];
        const auto i = static_cast<size_t>(t);
        // Both counters stop at 255 instead of wrapping.
        if (pet.show_day.contest_tries < 255) ++pet.show_day.contest_tries;
        pet.unpracticed[i] = 0;
        const double u = random_fraction(pet.seed);
        // The success chance rises with skill: 50 gives 0.65, and it never passes 0.98.
        const double p = std::min(pet.skills[i] * 0.7 / 100 + 0.3, 0.98);
        // The judge's commands are the same for every entrant.
        const std::string command(trick_command(Species::dog, t));
        if (u < p) {
            if (pet.show_day.contest_hits < 255) ++pet.show_day.contest_hits;
            const SoundId sound = t == Trick::fetch   ? SoundId::pawsteps
                                  : t == Trick::speak ? SoundId::bark
                                                      : SoundId::happy_yip;
            lines.push_back(say(fill("You say \"{}\" {} The crowd claps and cheers!",
                                     {command, trick_performance_line(pet, t)}),
                                sound));
        } else {
            lines.push_back(
                say(fill("You say \"{}\" {} wags at the crowd and forgets what to do. "
                         "A few people laugh kindly.",
                         {command, pet.name})));
        }
    } else if (k == 2 && best.size() == 1) {
        lines.push_back(
            say(fill("{} only knows one trick, so {} takes a bow while the judge "
                     "writes notes.",
                     {pet.name, she_he(pet.sex)})));
    }
}

void look_over(const Pet& pet, ShowKind kind, Lines& lines) {
    const double g = grooming_share(pet);
    const std::string_view him = her_him(pet.sex);
    const std::string_view his = her_his(pet.sex);
    // Dogs and cats get the same grooming bands at 0.8 and 0.5, each with its own words and sound.
    if (kind == ShowKind::dog_show) {
        std::string text;
        if (g >= 0.8) {
            text = fill(
                "Now it's {}'s turn. The judge looks {} over: a shiny coat, neat nails, "
                "and clean as a whistle. The judge nods.",
                {pet.name, him});
        } else if (g >= 0.5) {
            text = fill(
                "Now it's {}'s turn. The judge looks {} over and says {} grooming is "
                "pretty good.",
                {pet.name, him, his});
        } else {
            text = fill(
                "Now it's {}'s turn. The judge looks {} over and frowns a little at {} "
                "coat and nails.",
                {pet.name, him, his});
        }
        lines.push_back(say(std::move(text), SoundId::sniff));
        return;
    }
    std::string text;
    if (g >= 0.8) {
        text = fill(
            "Now it's {}'s turn. The judge looks {} over: {}, neat claws, bright eyes. "
            "The judge nods.",
            {pet.name, him, breed_traits(pet).hairless ? "smooth skin" : "soft, clean fur"});
    } else if (g >= 0.5) {
        text =
            fill("Now it's {}'s turn. The judge looks {} over and says {} grooming is pretty good.",
                 {pet.name, him, his});
    } else {
        text = fill(
            "Now it's {}'s turn. The judge looks {} over and frowns a little at {} coat "
            "and claws.",
            {pet.name, him, his});
    }
    lines.push_back(say(std::move(text), SoundId::purr));
}

void ring_walk(const Pet& pet, Lines& lines) {
    const double o = obedience(pet);
    // Bands at 0.75 and 0.5 of obedience.
    const char* text = o >= 0.75  ? "You walk {} around the ring. {} trots right beside you and "
                                    "stops the moment you stop."
                       : o >= 0.5 ? "You walk {} around the ring. {} does well, with only a "
                                    "sniff or two at the floor."
                                  : "You walk {} around the ring. {} pulls on the leash and "
                                    "stops to sniff the ground.";
    lines.push_back(say(fill(text, {pet.name, she_he_cap(pet.sex)}), SoundId::tags_jingle));
}

void judge_handles(const Pet& pet, Lines& lines) {
    const double h = handling(pet);
    const std::initializer_list<std::string_view> values{pet.name, her_him(pet.sex),
                                                         she_he_cap(pet.sex)};
    // Bands at 0.7 and 0.45 of handling; each picks its own sound.
    if (h >= 0.7) {
        lines.push_back(say(fill("The judge lifts {} up high to look at {}. {} stays perfectly "
                                 "calm and even purrs.",
                                 values),
                            SoundId::purr));
    } else if (h >= 0.45) {
        lines.push_back(say(fill("The judge lifts {} up to look at {}. {} wiggles a little, but "
                                 "stays polite.",
                                 values),
                            SoundId::meow));
    } else {
        lines.push_back(say(fill("The judge lifts {} up to look at {}. {} squirms and lets out a "
                                 "grumpy hiss.",
                                 values),
                            SoundId::hiss));
    }
}

void health_check(const Pet& pet, ShowKind kind, Lines& lines) {
    const bool dog = kind == ShowKind::dog_show;
    const char* text = nullptr;
    // The words go by raw health, so an illness lowers the score in health_share without changing
    // this line.
    if (pet.health >= 80) {
        text = dog ? "The judge checks {}'s teeth, eyes and legs. \"A very healthy dog,\" the "
                     "judge says."
                   : "The judge checks {}'s teeth, ears and eyes. \"A very healthy cat,\" the "
                     "judge says.";
    } else if (pet.health >= 50) {
        text = dog ? "The judge checks {}'s teeth, eyes and legs, and makes a note."
                   : "The judge checks {}'s teeth, ears and eyes, and makes a note.";
    } else {
        text = dog ? "The judge checks {}'s teeth, eyes and legs, and looks a little worried."
                   : "The judge checks {}'s teeth, ears and eyes, and looks a little worried.";
    }
    lines.push_back(say(fill(text, {pet.name})));
}

void others_turns(const Pet& pet, Lines& lines) {
    // Rivals 1 to 3, the ones arrival didn't name.
    const std::string others = fill(
        "{}, {} and {}", {rival_label(pet.show_day.rivals[1]), rival_label(pet.show_day.rivals[2]),
                          rival_label(pet.show_day.rivals[3])});
    lines.push_back(say(fill("The other {} take their turns: {}. The crowd claps for each one.",
                             {species_plural(pet), others})));
}

void judging(Pet& pet, const Show& show, uint16_t year, uint16_t month, uint16_t day,
             Lines& lines) {
    double score = 0;
    if (show.kind == ShowKind::trick_contest) {
        score = contest_score(pet);
        // A trick contest score spreads 4 either way; the other shows spread 6.
        score = score - 4 + 8.0 * random_fraction(pet.seed);
    } else {
        const double third = show.kind == ShowKind::dog_show ? obedience(pet) : handling(pet);
        // The weights 0.4, 0.35 and 0.25 sum to 1, so with each share in 0..1 the score before the
        // spread is in 0..100.
        score = (0.4 * grooming_share(pet) + 0.35 * health_share(pet) + 0.25 * third) * 100;
        score = score - 6 + 12.0 * random_fraction(pet.seed);
    }

    // Rivals go in before the pet, and the sort keeps equal scores in order, so the pet loses any
    // tie.
    std::vector<ShowScore> entries;
    for (size_t i = 0; i < 4; ++i)
        entries.push_back({false, i, pet.show_day.rivals[i].score});
    entries.push_back({true, 0, score});
    sort_show_scores(entries);
    const auto label = [&](const ShowScore& entry) {
        return entry.is_pet ? pet.name : rival_label(pet.show_day.rivals[entry.rival]);
    };
    uint8_t place = 1;
    // The pet's entry is always among the five, so the search stops by place 5.
    while (!entries[place - 1].is_pet)
        ++place;
    lines.push_back(
        say(fill("The judge calls the winners. Third place: {}. Second place: {}. And "
                 "first place goes to... {}!",
                 {label(entries[2]), label(entries[1]), label(entries[0])})));

    // done stays set until the pet comes home, where advance_show clears it.
    pet.show_day.done = true;
    pet.show_day.place = place;
    add_need(pet, Need::fun, 10);
    add_need(pet, Need::energy, -10);
    add_need(pet, Need::attention, 10);

    const size_t kind = show_kind_index(show.kind);
    // Fourth or fifth place wins nothing and records no award.
    if (place > 3) {
        lines.push_back(say(fill("{} came in {}. No ribbon this time, but {} had fun. {}",
                                 {pet.name, place == 4 ? "fourth place" : "fifth place",
                                  she_he(pet.sex), show_tips[kind]})));
        return;
    }
    const int64_t prize = show_prize(show.level, place, show.special);
    earn_money(pet.supplies, prize);
    // Appended at the end, which is why trophy_case_text walks the list backwards for newest
    // first.
    pet.awards.push_back(
        Award{prize, year, month, day, show.level, place, show.kind, show.special});

    static constexpr std::array<std::string_view, 3> place_words{"First place", "Second place",
                                                                 "Third place"};
    // The same words award_line later gives the stored award.
    const std::string_view prize_word = place == 1   ? (show.level > 1 ? "trophy" : "blue ribbon")
                                        : place == 2 ? "red ribbon"
                                                     : "yellow ribbon";
    std::string text = fill("{} for {}! You win {} and a {}. You have {}.",
                            {place_words[place - 1], pet.name, money_text(prize), prize_word,
                             money_text(pet.supplies.money)});
    if (place == 1) {
        // A pet never climbs past national: the comparison treats a national
        // show as a state one, so the level stored is at most 3.
        const ShowLevel compared = std::min<ShowLevel>(show.level, 2);
        // A win moves the pet up only at or above its current level: at level 2 a state win moves
        // it to 3 while a level-1 win does nothing, and at level 3 a national win fails the test
        // and gives the champion line.
        if (pet.show_level[kind] <= compared) {
            pet.show_level[kind] = static_cast<uint8_t>(compared + 1);
            text +=
                fill(" {} moves up to the {} {}s!",
                     {pet.name, show_level_text(pet.show_level[kind]), show_kind_text(show.kind)});
        } else if (show.level >= 3) {
            text += fill(" {} is a national champion!", {pet.name});
        }
    }
    text += " The trophy list has it (Trophies and ribbons, in the Things to do list).";
    lines.push_back(say(std::move(text), SoundId::happy_yip));
}

}  // namespace

void sort_show_scores(std::vector<ShowScore>& scores) {
    // Insertion sort, highest first; the strict > keeps equal scores in the order they came.
    for (size_t i = 1; i < scores.size(); ++i) {
        for (size_t j = i; j > 0 && scores[j].score > scores[j - 1].score; --j)
            std::swap(scores[j], scores[j - 1]);
    }
}

void advance_show(Pet& pet, const Show& at, double time_left, uint8_t step, uint16_t year,
                  uint16_t month, uint16_t day, Lines& lines) {
    const Show show = checked_show(at);
    // The rivals are not saved; a show without its four gets new ones rather
    // than naming rivals that aren't there.
    if (pet.show_day.rivals.size() < 4) roll_show_rivals(pet, show.level);

    const double elapsed = show_length - time_left;
    // A step past 6 is treated as 6, so no step runs again.
    if (step > 6) step = 6;
    // Several steps can run in one tick: with 20 seconds elapsed and step 1, steps 2 and 3 (at 11
    // and 18) both run.
    while (step < 6 && elapsed >= step_times[step]) {
        ++step;
        switch (step) {
            case 1:
                arrival(pet, show, lines);
                break;
            case 2:
            case 3:
            case 4:
                if (show.kind == ShowKind::trick_contest) {
                    // step - 1 gives turns 1 to 3 for steps 2 to 4.
                    contest_turn(pet, step - 1u, lines);
                } else if (step == 2) {
                    look_over(pet, show.kind, lines);
                } else if (step == 3) {
                    if (show.kind == ShowKind::dog_show) {
                        ring_walk(pet, lines);
                    } else {
                        judge_handles(pet, lines);
                    }
                } else {
                    health_check(pet, show.kind, lines);
                }
                break;
            case 5:
                others_turns(pet, lines);
                break;
            // Only step 6 reaches here, since the loop stops at 6.
            default:
                judging(pet, show, year, month, day, lines);
                break;
        }
    }
    if (time_left > 0) {
        pet.activity = away_for_show(show, time_left, step);
        return;
    }
    // Back in at the front door, at x 0.84, where front_door_pan sounds.
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
    pet.show_day.done = false;
    lines.push_back(
        say(fill("You bring {} back home.", {pet.name}), SoundId::door, front_door_pan));
}

}  // namespace tw
