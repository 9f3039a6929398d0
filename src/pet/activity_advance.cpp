/*
 * Moves a pet's current activity on by one step of pet time and says what happens.
 * advance_activity picks the step by the alternative held in pet.activity; each step counts its
 * timers down, pushes narration and sound cues onto `lines`, and either writes its updated state
 * back or ends the activity. Ending applies the activity's effects on needs, issues, toys or
 * illness and nearly always returns the pet to Idle through set_idle. The idle step then chooses
 * the next goal through set_activity_goal, which leads to a Moving state whose arrival calls
 * begin_activity. All random draws come from pet.seed, so the order of draws within a step decides
 * the outcome for a given seed.
 */
#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/activity_advance.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/cats/cat_commands.h"
#include "pet/cats/pet_door.h"
#include "pet/crate.h"
#include "pet/events/answers.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_course.h"
#include "pet/shows/run_show.h"
#include "pet/store.h"
#include "pet/tick.h"
#include "pet/tick_behaviours.h"
#include "pet/tricks.h"
#include "pet/vet.h"
#include "pet/walk_narration.h"

namespace tw {

namespace {

// Age is counted in days; seniors walk and pace the yard more slowly.
bool is_senior(const Pet& pet) {
    return pet.age_days >= 2920;
}

// Wraps a trick's command or name in double quotes for the practice lines.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A dog whose mischief waits for the player's answer stays at it until the
// answer comes or the event is over: the answers are for a dog still at it.
// The event lasts its time in real seconds while the dog's pose and idle
// timer run in the dog's own time, so at a higher game speed they would end
// long before it.
bool at_mischief(const Pet& pet) {
    // Used to hold off idle choices, bedtime, the crate and the end of a Busy state while a
    // waiting event runs.
    return event_waits_for_answer(pet.event.kind);
}

// Moves x toward a place by at most `step`, never past it.
double move_toward(double x, double target, double step) {
    // Lands exactly on the target when it is within one step, so the arrival tests that follow see
    // equality; e.g. x 0.50, target 0.52, step 0.03 gives 0.52, not 0.53.
    if (std::abs(target - x) <= step) return target;
    return x < target ? x + step : x - step;
}

// ---------------------------------------------------------------- moving

void advance_moving(Pet& pet, Moving moving, double dt, Lines& lines) {
    // Speed is a fraction of the room's width per pet second: dt 1 while running gives 0.7, or
    // 0.49 for a senior.
    double step = dt * (moving.running ? 0.7 : 0.3);
    if (is_senior(pet)) step *= 0.7;
    // In another room the pet first heads for the doorway that leads toward it, one room per tick;
    // only in the target room does it walk to target_x.
    if (moving.target_room != pet.room) {
        // A room that can't be reached, or has no path, drops the goal and leaves the pet standing
        // idle instead of walking forever.
        if (!can_reach_room(pet, moving.target_room)) {
            set_idle(pet, PetPose::standing, 20);
            return;
        }
        const auto path = room_path(pet.room, moving.target_room);
        if (path.empty()) {
            set_idle(pet, PetPose::standing, 20);
            return;
        }
        const PathStep& next = path.front();
        const Doorway& door = next.doorway;
        // A doorway has one x position in each of the rooms it joins; this picks the side of the
        // room the pet is in.
        const double door_here = door.room_a == pet.room ? door.door_x_a : door.door_x_b;
        if (step >= std::abs(door_here - pet.x)) {
            // On reaching the doorway the pet appears at the same doorway's x in the next room,
            // clamped away from the edges so it stays on screen.
            const double door_there = door.room_a == next.room ? door.door_x_a : door.door_x_b;
            pet.room = next.room;
            pet.x = std::clamp(door_there, 0.02, 0.98);
        } else {
            pet.x = move_toward(pet.x, door_here, step);
        }
        // Any step left over after reaching a doorway is dropped; the walk goes on next tick.
        return;
    }
    if (step >= std::abs(moving.target_x - pet.x)) {
        pet.x = moving.target_x;
        // The goal starts in the same tick the pet arrives; begin_activity replaces the Moving
        // state.
        begin_activity(pet, moving.goal, lines);
    } else {
        pet.x = move_toward(pet.x, moving.target_x, step);
    }
}

// ---------------------------------------------------------------- meals

void end_eating(Pet& pet, Lines& lines) {
    double& food = need(pet, Need::food);
    // meal_stop is how much food the meal was meant to give; 100 or more fills the bowl's worth in
    // full. E.g. food 30 with meal_stop 60 ends at 90, while any meal_stop of 100 sets food to 100
    // whatever it was.
    food = pet.meal_stop >= 100 ? 100 : std::clamp(food + pet.meal_stop, 0.0, 100.0);
    add_need(pet, Need::water, -5);
    add_need(pet, Need::potty, -10);
    // The new-food case is tested first, so it wins even over a full meal.
    if (pet.new_food_meal) {
        lines.push_back(say(fill("{} finishes eating, still grumbling a little.", {pet.name})));
    } else if (pet.meal_stop >= 100) {
        lines.push_back(say(fill("{} finishes eating and licks the bowl clean.", {pet.name})));
    } else {
        lines.push_back(say(fill("{} walks away from the bowl, still a bit hungry.", {pet.name})));
    }
    // Only a meal of new food can upset the stomach, and only when the pet isn't already ill; the
    // draw happens only when both hold.
    if (pet.new_food_meal && pet.sick == Illness::none && random_fraction(pet.seed) < 0.25f) {
        fall_ill(pet, Illness::tummy, "the food that didn't agree with", lines);
    }
    // meal_stop and new_food_meal are reset here so the next meal starts from a full, familiar
    // meal unless its starter says otherwise.
    pet.meal_stop = 100;
    pet.new_food_meal = false;
    set_idle(pet, PetPose::standing, 20);
}

void end_drinking(Pet& pet, Lines& lines) {
    need(pet, Need::water) = 100;
    add_need(pet, Need::potty, -15);
    lines.push_back(say(fill("{} has a good long drink.", {pet.name})));
    set_idle(pet, PetPose::standing, 20);
}

// ---------------------------------------------------------------- play

void end_playing(Pet& pet, const Playing& play, Lines& lines) {
    // A toy fills fun in full; playing without one adds 70, clamped by add_need.
    if (play.with_toy) {
        need(pet, Need::fun) = 100;
    } else {
        add_need(pet, Need::fun, 70);
    }
    add_need(pet, Need::water, -10);
    add_need(pet, Need::energy, -8);
    add_need(pet, Need::attention, 10);
    report_issue_progress(pet, IssueKind::noisy, 0.04);
    // Play counts toward the chewing issue more strongly with a toy, or for any cat.
    report_issue_progress(pet, IssueKind::chews,
                          play.with_toy || pet.species == Species::cat ? 0.03 : 0.01);
    if (pet.species == Species::cat) {
        lines.push_back(
            say(fill("{} stretches out on the floor, purring. What a good game!", {pet.name}),
                SoundId::purr, pet_pan(pet)));
    } else {
        lines.push_back(say(fill("{} flops down, panting happily. What a good game!", {pet.name}),
                            SoundId::panting, pet_pan(pet)));
    }
    // The pet is set idle before the toy is worn, so the toy code below can return early without
    // leaving the pet in Playing.
    set_idle(pet, PetPose::lying_down, 40);

    auto& toys = pet.supplies.toys;
    // The toy index is checked against the list because toys can be removed between the start of
    // play and its end.
    if (!play.with_toy || play.toy >= toys.size()) return;
    Toy& toy = toys[play.toy];
    const ToyKind kind = toy.kind;
    const ToyLook& look = toy_look(kind);
    // Catnip always loses 10 condition per game; other toys lose their look's wear scaled by a
    // random factor drawn here.
    const double wear = kind == ToyKind::catnip
                            ? 10.0
                            : (random_fraction(pet.seed) * 0.59999996f + 0.7f) * look.wear;
    double& like = pet.toy_likes[toy_slot(kind)];
    // Each game lowers the pet's liking of this toy kind a little, never below -1.
    like = std::max(like - 0.005, -1.0);
    const double condition = toy.condition - wear;
    // At 0.01 or less the toy is used up: it is erased by index and the player is told, with the
    // store hint matching the kind and species.
    if (condition <= 0.01) {
        std::string text;
        if (kind == ToyKind::laser_pointer) {
            text =
                "The laser pointer's battery has run out for good. The pet store has another (U).";
        } else if (kind == ToyKind::catnip) {
            text = "That was the last of the catnip. The pet store has more (U).";
        } else if (pet.species == Species::dog) {
            text = fill(
                "{} has chewed the {} to pieces! You throw it away. You can buy another at "
                "the pet store (U).",
                {pet.name, look.name});
        } else {
            text = fill(
                "{} has worn out the {}. You throw it away. You can buy another at the pet "
                "store (U).",
                {pet.name, look.name});
        }
        toys.erase(toys.begin() + static_cast<std::ptrdiff_t>(play.toy));
        lines.push_back(say(std::move(text)));
        return;
    }
    // The worn-out warning fires only on the game that takes condition from 35 or more to below
    // 35, so it is heard once per toy; catnip never gets it.
    if (kind != ToyKind::catnip && toy.condition >= 35 && condition < 35) {
        lines.push_back(say(fill("The {} is getting pretty worn out.", {look.name})));
    }
    toy.condition = condition;
}

void advance_playing(Pet& pet, Playing play, double dt, Lines& lines) {
    play.sound_in -= dt;
    // A cue plays whenever its countdown runs out, then a new countdown is drawn; the first draw
    // picks the squeak for squeaky toys, and the second draw happens only when no squeak was
    // chosen.
    if (play.sound_in <= 0) {
        // Same bounds check as in end_playing, since the toy may have been removed mid-game.
        const bool squeaks = play.with_toy && play.toy < pet.supplies.toys.size() &&
                             toy_look(pet.supplies.toys[play.toy].kind).squeaks;
        SoundId sound = SoundId::tags_jingle;
        if (squeaks && random_fraction(pet.seed) < 0.75f) {
            sound = SoundId::squeaky_toy;
        } else if (random_fraction(pet.seed) < 0.5f) {
            sound = SoundId::happy_yip;
        }
        lines.push_back(cue(sound, pet_pan(pet)));
        play.sound_in = random_fraction(pet.seed) * 1.5999999f + 1.2f;
    }
    play.time_left -= dt;
    // The state was taken by copy, so it has to be written back while the game goes on.
    if (play.time_left > 0) {
        pet.activity = play;
        return;
    }
    end_playing(pet, play, lines);
}

// ---------------------------------------------------------------- sleep

void advance_sleeping(Pet& pet, uint32_t hour, Lines& lines) {
    // A sleeping pet wakes only by day and only once energy is at least 90; otherwise nothing
    // changes.
    if (!is_daytime(hour) || need(pet, Need::energy) < 90) return;
    // Before hour 10 the wake-up is greeted as morning; later it is a nap ending.
    if (hour >= 10) {
        lines.push_back(
            say(fill("{} wakes up from {} nap and stretches.", {pet.name, her_his(pet.sex)}),
                SoundId::yawn, pet_pan(pet)));
    } else {
        lines.push_back(say(fill("Good morning! {} wakes up and stretches.", {pet.name}),
                            SoundId::yawn, pet_pan(pet)));
    }
    set_idle(pet, PetPose::standing, 15);
}

// ---------------------------------------------------------------- back yard

void advance_in_yard(Pet& pet, InYard yard, double dt, Lines& lines) {
    const double pace = is_senior(pet) ? 0.21 : 0.3;
    // The pet walks toward target_x at a slower pace when senior; within 0.005 it counts as there,
    // and no new choice is made while walking.
    if (std::abs(pet.x - yard.target_x) > 0.005)
        pet.x = move_toward(pet.x, yard.target_x, dt * pace);
    const bool walking = std::abs(pet.x - yard.target_x) > 0.005;
    // elapsed counts the whole time outside; next_in counts down to the next choice of what to do.
    yard.elapsed += dt;
    yard.next_in -= dt;

    bool due = false;
    if (pet.species == Species::cat) {
        // A cat that has been out at least 60 seconds and is standing still leaves through the pet
        // door; the state is stored first because that call works from pet.activity.
        if (!walking && yard.elapsed >= 60 && yard.next_in <= 0) {
            pet.activity = yard;
            cat_uses_pet_door(pet, lines);
            return;
        }
        due = !walking && yard.next_in <= 0;
    } else {
        // A dog at its mischief makes no new yard choices until the event is over.
        due = !walking && yard.next_in <= 0 && !at_mischief(pet);
    }

    if (due) {
        // The first choice made after 8 seconds outside is the potty chance, taken once per visit;
        // the pet goes only if the potty need is below 90.
        if (!yard.potty_done && yard.elapsed >= 8) {
            const bool goes = need(pet, Need::potty) < 90;
            if (pet.species == Species::cat) {
                if (goes) {
                    need(pet, Need::potty) = 100;
                    lines.push_back(say(fill("{} digs a little hole in the garden, goes potty, and "
                                             "covers it up.",
                                             {pet.name}),
                                        SoundId::litter, pet_pan(pet)));
                    yard.pose = PetPose::potty;
                } else {
                    lines.push_back(say(fill("{} sniffs around the yard, tail up.", {pet.name}),
                                        SoundId::sniff, pet_pan(pet)));
                    yard.pose = PetPose::sniffing;
                }
            } else {
                if (goes) {
                    need(pet, Need::potty) = 100;
                    lines.push_back(say(fill("{} squats and goes potty on the grass. Good {}!",
                                             {pet.name, girl_boy(pet)}),
                                        SoundId::potty, pet_pan(pet)));
                    report_issue_progress(pet, IssueKind::potty, 0.07);
                    yard.pose = PetPose::potty;
                } else {
                    lines.push_back(say(fill("{} sniffs around the yard.", {pet.name}),
                                        SoundId::sniff, pet_pan(pet)));
                    yard.pose = PetPose::sniffing;
                }
                // Every dog gets some walk need from its first sniff or potty in the yard, cats
                // get none.
                add_need(pet, Need::walk, 5);
            }
            yard.next_in = 4;
            yard.potty_done = 1;
        } else if (yard.elapsed >= 60) {
            yard.pose = PetPose::waiting_by_door;
            if (std::abs(pet.x - 0.08) > 0.01) {
                yard.target_x = 0.08;
                yard.next_in = 0;
            } else {
                lines.push_back(
                    say(fill("{} is scratching at the back door to come in.", {pet.name}),
                        SoundId::scratch_door, pet_pan(pet), true));
                yard.next_in = 60;
            }
        } else {
            // With no potty step or wish to come in due, a single draw splits among walking
            // somewhere, sniffing in place, lying down and standing, each with its own length of
            // time.
            const float u1 = random_fraction(pet.seed);
            if (u1 < 0.5f) {
                yard.target_x = random_fraction(pet.seed) * 0.7 + 0.2;
                yard.next_in = random_fraction(pet.seed) * 4.0 + 4.0;
                yard.pose = PetPose::sniffing;
            } else if (u1 < 0.75f) {
                lines.push_back(cue(SoundId::sniff, pet_pan(pet)));
                yard.next_in = random_fraction(pet.seed) * 2.0 + 3.0;
                yard.pose = PetPose::sniffing;
            } else if (u1 < 0.9f) {
                yard.next_in = random_fraction(pet.seed) * 7.0 + 8.0;
                yard.pose = PetPose::lying_down;
            } else {
                yard.next_in = random_fraction(pet.seed) * 3.0 + 3.0;
                yard.pose = PetPose::standing;
            }
        }
    }
    pet.activity = yard;
    // Time outside adds fun slowly: 100 points over 7200 seconds of pet time, i.e. 1 point per 72
    // seconds.
    add_need(pet, Need::fun, dt * 100 / 7200);
}

// ---------------------------------------------------------------- walks

struct WalkValues {
    // One row per walk kind: need gains and costs, leash issue progress, and the time left below
    // which the dog goes potty on the way.
    double walk_gain, fun_gain, energy_cost, water_cost, leash_progress, potty_below;
};

const WalkValues& walk_values(WalkKind kind) {
    static constexpr WalkValues values[3] = {
        {40, 15, 8, 12, 0.05, 30},
        {75, 25, 15, 20, 0.08, 60},
        {100, 35, 25, 30, 0.1, 90},
    };
    // Kinds past the third are clamped to the last row, so any value yields a row.
    return values[std::min<size_t>(static_cast<size_t>(kind), 2)];
}

void end_walk(Pet& pet, const OnWalk& walk, Lines& lines) {
    const WalkValues& values = walk_values(walk.walk);
    const Issue* leash = first_issue(pet, IssueKind::leash);
    // A leash issue's severity lowers the walk gained and raises the energy spent; e.g. severity
    // 0.4 with a walk gain of 75 adds 67.5 walk and costs 15 + 4 = 19 energy.
    const double l = leash ? leash->severity : 0;
    add_need(pet, Need::walk, (1 - 0.25 * l) * values.walk_gain);
    add_need(pet, Need::water, -values.water_cost);
    add_need(pet, Need::fun, values.fun_gain);
    add_need(pet, Need::energy, -(values.energy_cost + 10 * l));
    add_need(pet, Need::attention, 10);
    // A dog that didn't go on the walk is treated as having gone by the time it's home.
    if (!walk.potty_done) need(pet, Need::potty) = 100;
    // Walking burns off extra weight in proportion to the walk and the adult weight, never below
    // zero; a walk gain of 100 removes 0.006 of the adult weight.
    pet.extra_weight =
        std::max(pet.extra_weight - values.walk_gain / 50 * pet.adult_weight * 0.003, 0.0);
    // The walk ends at the front door of the living room whatever room the walk started from.
    pet.room = Room::living_room;
    pet.x = 0.84;
    set_idle(pet, PetPose::standing, 20);
    // The pulling remark appears only for a leash issue the player has seen, at severity 0.3 or
    // more.
    const bool pulled = leash && leash->revealed && l >= 0.3;
    lines.push_back(
        say(fill("You're back home. {} is happy and {}.{}",
                 {pet.name, walk.walk == WalkKind::long_walk ? "nice and tired" : "a little tired",
                  pulled ? " All that pulling on the leash wore you both out a bit." : ""}),
            SoundId::door, front_door_pan));
    report_issue_progress(pet, IssueKind::leash, values.leash_progress);
    report_issue_progress(pet, IssueKind::noisy, 0.06);
}

void advance_walk(Pet& pet, OnWalk walk, double dt, Lines& lines) {
    // pose_for only counts down to zero here; it is used elsewhere to decide how long the walk
    // pose shows.
    walk.pose_for = std::max(walk.pose_for - dt, 0.0);
    walk.time_left -= dt;
    // Time running out ends the walk before any line is drawn, so no narration comes in the walk's
    // last tick.
    if (walk.time_left <= 0) {
        end_walk(pet, walk, lines);
        return;
    }
    walk.line_in -= dt;
    if (walk.line_in <= 0) {
        walk.line_in = random_fraction(pet.seed) * 8.0 + 12.0;
        // The potty stop comes at the first narration slot after time_left drops below the walk
        // kind's threshold, and only once per walk.
        if (!walk.potty_done && walk.time_left < walk_values(walk.walk).potty_below) {
            need(pet, Need::potty) = 100;
            lines.push_back(
                say(fill("{} stops at a tree and goes potty.", {pet.name}), SoundId::potty, 0.3f));
            walk.potty_done = 1;
            report_issue_progress(pet, IssueKind::potty, 0.07);
            walk.pose = PetPose::potty;
            walk.pose_for = 5;
        } else {
            WalkLine event = walk_narration(pet);
            // Walk narration may return neither text nor sound; such an empty line isn't pushed.
            if (!event.line.text.empty() || event.line.sound != SoundId::none) {
                lines.push_back(std::move(event.line));
            }
            if (event.pose) {
                walk.pose = *event.pose;
                walk.pose_for = 4;
            }
        }
    }
    pet.activity = walk;
}

// ---------------------------------------------------------------- training

// The pause after a try: before the next one, or before the end of the
// session after the last.
constexpr double practice_next_try_pause = 3;
constexpr double practice_end_pause = 4;
// How long the pet holds a trick it got right.
constexpr double success_pose_seconds = 4;
// When a try asks for a treat, the practice waits this many real seconds
// for it before going on: the player has to hear the line and press G, and
// that takes as long at game speed 10 as at 1. The pet's time runs at the
// game speed, so the wait is counted out in it.
constexpr double treat_wait_seconds = 10;

// The pause before the practice's next step, from the phase it goes to.
double practice_pause(uint8_t phase) {
    // Phase 0 is the next "You say", so a pause before it is the short one; any other phase is the
    // session's end.
    return phase == 0 ? practice_next_try_pause : practice_end_pause;
}

void advance_practice(Pet& pet, Practicing practice, double dt, Lines& lines) {
    practice.pose_for = std::max(practice.pose_for - dt, 0.0);
    practice.step_in -= dt;
    // Nothing happens until step_in runs out; the copy is written back so the countdowns stick.
    if (practice.step_in > 0) {
        pet.activity = practice;
        return;
    }
    const auto t = static_cast<size_t>(practice.trick);
    // Phase 0 gives the command, phase 1 makes the try, and any other phase ends the session.
    switch (practice.phase) {
        case 0:
            lines.push_back(say("You say " + quoted(trick_command(pet.species, practice.trick))));
            practice.phase = 1;
            // The try follows the command 2 pet seconds later; success is cleared so it holds only
            // the latest try.
            practice.step_in = 2;
            practice.success = 0;
            break;
        case 1: {
            bool asks_for_treat = false;
            // A cat can turn the try down; then nothing is learned, success stays 0 and no treat
            // is asked for.
            if (auto refusal = cat_declines_play(pet)) {
                lines.push_back(say(std::move(*refusal)));
            } else {
                PracticeAttempt attempt = practice_attempt(pet, practice.trick);
                lines.push_back(std::move(attempt.line));
                practice.success = attempt.success ? 1 : 0;
                practice.pose_for = attempt.success ? success_pose_seconds : 0;
                asks_for_treat = attempt.asks_for_treat;
            }
            // tries_left counts the tries still to make including this one; e.g. starting at 3 it
            // gives three tries before phase 2.
            if (practice.tries_left >= 2) {
                practice.phase = 0;
                --practice.tries_left;
            } else {
                practice.phase = 2;
                practice.tries_left = 0;
            }
            practice.step_in = practice_pause(practice.phase);
            // The treat wait is in real seconds, so it is scaled by speed_factor into pet time; at
            // speed factor 10 the pause becomes at least 100 pet seconds and the pose is held just
            // as long.
            if (asks_for_treat) {
                // The pet holds its pose and waits for the treat it was promised.
                practice.step_in =
                    std::max(practice.step_in, treat_wait_seconds * pet.speed_factor);
                practice.pose_for = practice.step_in;
            }
            break;
        }
        default: {
            const double skill = pet.skills[t];
            const std::string name = quoted(trick_name(pet.species, practice.trick));
            std::string sentence;
            // The closing line reflects the trick's skill after this session: 60 and above known,
            // 30 to 60 getting there, below 30 just starting.
            if (skill >= 60) {
                sentence = pet.name + " knows " + name + "! Press K to show it off any time.";
            } else if (skill >= 30) {
                sentence = pet.name + " is getting the hang of " + name + ".";
            } else {
                sentence =
                    pet.name + " is just starting to learn " + name + ". It takes more practice.";
            }
            lines.push_back(say(fill("That's enough practice for now. {}", {sentence})));
            report_issue_progress(pet, IssueKind::noisy, 0.06);
            report_issue_progress(pet, IssueKind::leash, 0.03);
            // Finishing a session clears the trick's unpracticed count.
            pet.unpracticed[t] = 0;
            add_need(pet, Need::fun, 15);
            add_need(pet, Need::energy, -4);
            add_need(pet, Need::attention, 10);
            set_idle(pet, PetPose::sitting, 30);
            return;
        }
    }
    pet.activity = practice;
}

// ---------------------------------------------------------------- grooming

void end_grooming(Pet& pet, Grooming grooming, Lines& lines) {
    const BreedTraits traits = breed_traits(pet);
    std::string text;
    if (grooming.kind == GroomKind::brush) {
        // The tangle line needs both a long coat and a brush level under 40, measured before it is
        // reset to 100.
        const bool tangled = pet.grooming[groom_slot(GroomKind::brush)] < 40 && traits.long_coat;
        pet.grooming[groom_slot(GroomKind::brush)] = 100;
        // Brushing also takes one away from hairballs, not below zero.
        pet.hairballs = std::max(pet.hairballs - 1, 0.0);
        text = tangled
                   ? fill("You work out all the tangles. {}'s long coat is soft and shiny again.",
                          {pet.name})
                   : fill("All done. {}'s coat is smooth and shiny.", {pet.name});
    } else if (grooming.kind == GroomKind::nails) {
        pet.grooming[groom_slot(GroomKind::nails)] = 100;
        // Trainability sets how likely the pet is to hold still, cut to 60% under 365 days old,
        // and skill across all tricks closes part of the remaining gap; e.g. t 0.5 with a skill
        // sum of 450 gives 0.5 × 0.5 × 0.5 + 0.5 = 0.625.
        double t = traits.trainability;
        if (pet.age_days < 365) t *= 0.6;
        double skill_sum = 0;
        for (const double skill : pet.skills)
            skill_sum += skill;
        const double hold = std::clamp((1 - t) * 0.5 * (skill_sum / 900) + t, 0.0, 1.0);
        const std::string_view good = good_pet_word(pet);
        text = random_fraction(pet.seed) <= hold
                   ? fill("All done. {} held still for every nail. Good {}!", {pet.name, good})
                   : fill("{} wiggles a bit, but you get every nail trimmed. Good {}!",
                          {pet.name, good});
    } else {
        pet.grooming[groom_slot(GroomKind::bath)] = 100;
        text =
            pet.species == Species::cat
                ? fill(
                      "You wrap {} in a warm towel and dry {} off. {} stalks off to wash {}self "
                      "all "
                      "over again, the cat way.",
                      {pet.name, her_him(pet.sex), she_he_cap(pet.sex), her_him(pet.sex)})
                : fill(
                      "You rinse {} off. {} shakes water all over you, then rolls on {} towel. {1} "
                      "smells great now.",
                      {pet.name, she_he_cap(pet.sex), her_his(pet.sex)});
    }
    // The closing sound is a purr for cats and a happy yip for dogs, whatever the grooming kind.
    lines.push_back(say(std::move(text),
                        pet.species == Species::cat ? SoundId::purr : SoundId::happy_yip,
                        pet_pan(pet)));
    add_need(pet, Need::attention, 10);
    set_idle(pet, PetPose::standing, 20);
}

// ---------------------------------------------------------------- outdoors

void end_exploring(Pet& pet, Lines& lines) {
    // The cat always comes back in at the kitchen's back door, and its outing counts as its potty.
    pet.room = Room::kitchen;
    pet.x = 0.9;
    set_idle(pet, PetPose::standing, 20);
    add_need(pet, Need::fun, 30);
    need(pet, Need::potty) = 100;
    const float u1 = random_fraction(pet.seed);
    const bool ill = pet.sick != Illness::none;
    // A wound happens only when the draw is below 0.04 and the cat isn't already ill; otherwise
    // the same draw picks a prey present below 0.34 and a plain return above it.
    if (u1 >= 0.04f || ill) {
        if (u1 < 0.34f) {
            const char* prey = random_fraction(pet.seed) >= 0.6f ? "a bird" : "a mouse";
            lines.push_back(
                say(fill("{} comes back in through the pet door and proudly drops {} at your "
                         "feet. A present, just for you! You quietly take it back outside.",
                         {pet.name, prey}),
                    SoundId::meow, back_door_pan));
        } else {
            lines.push_back(
                say(fill("{} comes back in through the pet door, tail up, smelling like fresh "
                         "air.",
                         {pet.name}),
                    SoundId::door, back_door_pan));
        }
        return;
    }
    lines.push_back(
        say(fill("{} comes back in through the pet door, limping, with a scratch on {} ear. {} "
                 "got into a fight with another cat.",
                 {pet.name, her_his(pet.sex), she_he_cap(pet.sex)}),
            SoundId::meow, back_door_pan));
    fall_ill(pet, Illness::wound, "", lines);
}

// ---------------------------------------------------------------- idle

// Sets off to the crate in its room, walking.
void head_for_crate(Pet& pet, Lines& lines) {
    // Walking (running 0) to the crate's spot in whichever room the crate is in.
    set_activity_goal(pet, crate_spot(pet.crate_room), pet.crate_room, Goal{GoalKind::crate}, 0,
                      lines);
}

// A dog that would come straight back out of its crate (hungry, bored, ...)
// isn't sent into it; otherwise it would go in and out every tick. Nor is a
// dog at its mischief. Like the dog's other reasons to stay out, these are
// looked at before the chance is drawn.
bool crate_tempts(Pet& pet, double extra) {
    // The cheap refusals are checked first, so the crate's own chance is drawn only when the dog
    // would stay in.
    return !at_mischief(pet) && !wants_out_of_crate(pet) && wants_crate_by_itself(pet, extra);
}

// The crate takes the place of bed when it tempts the dog; nothing is said then, as the bedtime
// line is only for going to bed.
void go_to_bed(Pet& pet, bool night, Lines& lines) {
    if (crate_tempts(pet, 0)) {
        head_for_crate(pet, lines);
        return;
    }
    const bool cat = pet.species == Species::cat;
    // Cats and dogs sleep at different spots in the bedroom.
    set_activity_goal(pet, cat ? 0.62 : 0.3, Room::bedroom, Goal{GoalKind::sleep}, 0, lines);
    const char* text =
        night ? (cat ? "{} stretches and pads off to curl up for the night."
                     : "{} yawns and heads off to bed.")
              : (cat ? "{} curls up for a cat nap." : "{} is tired and goes for a nap.");
    lines.push_back(say(fill(text, {pet.name}), SoundId::yawn, pet_pan(pet)));
}

void advance_idle(Pet& pet, double dt, uint32_t hour, Lines& lines) {
    // A dying pet only lies down; nothing else in the idle step runs.
    if (pet.dying) {
        pet.activity = Idle{PetPose::lying_down};
        return;
    }
    // A cat needing the litter box goes there before anything else, provided the box can be used
    // and its room reached.
    if (pet.species == Species::cat && need(pet, Need::potty) < 35 && pet.house.litter_box_usable &&
        can_reach_room(pet, pet.house.litter_box_room)) {
        set_activity_goal(pet, pet.house.litter_box_x, pet.house.litter_box_room,
                          Goal{GoalKind::litter_box}, 0, lines);
        return;
    }
    // At night or on low energy the idle step goes no further; going to bed waits while the dog is
    // at its mischief.
    if (!is_daytime(hour) || need(pet, Need::energy) < 20) {
        if (!at_mischief(pet)) go_to_bed(pet, !is_daytime(hour), lines);
        return;
    }

    bool stays_put = false;
    // moved_to_room marks a room the pet was put in to stay for a while: leaving that room or the
    // stay_put_for time running out clears it.
    if (pet.moved_to_room != no_room) {
        if (pet.moved_to_room != static_cast<uint8_t>(pet.room)) {
            pet.moved_to_room = no_room;
        } else {
            pet.stay_put_for -= dt;
            if (pet.stay_put_for <= 0) {
                pet.moved_to_room = no_room;
            } else {
                stays_put = true;
            }
        }
    }

    if (pet.species == Species::dog) {
        // A dog gets a crate chance every 20 to 40 minutes of pet time; the timer is redrawn
        // whether or not it goes in.
        pet.crate_time_left -= dt;
        if (pet.crate_time_left <= 0) {
            pet.crate_time_left = (random_fraction(pet.seed) * 20.0 + 20.0) * 60.0;
            // The chance uses a lowered extra value and, while the dog must stay put, only counts
            // if the crate is in the room it was put in.
            if (crate_tempts(pet, -0.15) && (!stays_put || pet.crate_room == pet.room)) {
                head_for_crate(pet, lines);
                return;
            }
        }
    }

    pet.idle_timer -= dt;
    // The idle timer keeps running down during mischief, so the next idle choice comes as soon as
    // the event is over.
    if (pet.idle_timer > 0 || at_mischief(pet)) return;

    // More energetic breeds choose their next idle behaviour sooner, since the drawn delay is
    // divided by the breed's energy.
    pet.idle_timer = (random_fraction(pet.seed) * 105.0 + 45.0) / breed_traits(pet).energy;
    const float r = random_fraction(pet.seed);
    // The draw's cut points give the living room the most idle time and the bathroom the least.
    Room room = r < 0.55f    ? Room::living_room
                : r < 0.85f  ? Room::kitchen
                : r < 0.93f  ? Room::bedroom
                : r < 0.965f ? Room::laundry_room
                             : Room::bathroom;
    // Staying put overrides the drawn room; an unreachable room falls back to the pet's own room,
    // or the kitchen if it is out in the yard.
    if (stays_put) {
        room = pet.room;
    } else if (!can_reach_room(pet, room)) {
        room = pet.room == Room::back_yard ? Room::kitchen : pet.room;
    }
    // pick_random may find no spot in the room; then the pet just changes pose where it is.
    const auto spot = pick_random(pet.seed, items_of_kind(room_spots, room));
    const float p = random_fraction(pet.seed);
    const PetPose pose = p < 0.2f   ? PetPose::standing
                         : p < 0.5f ? PetPose::sitting
                                    : PetPose::lying_down;
    // A spot the pet already stands on needs no walk, so the pose is set directly rather than
    // through a goal.
    if (spot && ((*spot)->place != pet.x || (*spot)->room != pet.room)) {
        Goal goal{GoalKind::pose};
        goal.pose = pose;
        set_activity_goal(pet, (*spot)->place, (*spot)->room, goal, 0, lines);
    } else {
        pet.activity = Idle{pose};
    }
}

}  // namespace

// Called when the player gives the treat a try asked for: the long treat wait and held pose are
// cut back to their usual lengths, keeping any shorter time left.
void treat_taken_in_practice(Practicing& practice) {
    // Between "You say" and the try nothing waits for a treat.
    if (practice.phase == 1) return;
    practice.step_in = std::min(practice.step_in, practice_pause(practice.phase));
    practice.pose_for = std::min(practice.pose_for, success_pose_seconds);
}

// Returns pointers into `spots`, so they stay valid only as long as the table behind the span
// does.
std::vector<const RoomSpot*> items_of_kind(std::span<const RoomSpot> spots, Room room) {
    std::vector<const RoomSpot*> rows;
    for (const RoomSpot& spot : spots) {
        if (spot.room == room) rows.push_back(&spot);
    }
    return rows;
}

// Each branch either advances a copy and lets the step write it back or end it, or counts a timer
// down in place and calls set_idle or an end function when it runs out.
void advance_activity(Pet& pet, double dt, uint32_t hour, uint16_t year, uint16_t month,
                      uint16_t day, Lines& lines) {
    // Every state works on a copy: ending a state replaces the variant.
    if (auto* s = std::get_if<Moving>(&pet.activity)) {
        advance_moving(pet, *s, dt, lines);
    } else if (std::holds_alternative<Idle>(pet.activity)) {
        advance_idle(pet, dt, hour, lines);
    } else if (auto* s = std::get_if<Eating>(&pet.activity)) {
        s->time_left -= dt;
        if (s->time_left <= 0) end_eating(pet, lines);
    } else if (auto* s = std::get_if<Drinking>(&pet.activity)) {
        s->time_left -= dt;
        if (s->time_left <= 0) end_drinking(pet, lines);
    } else if (auto* s = std::get_if<Playing>(&pet.activity)) {
        advance_playing(pet, *s, dt, lines);
    } else if (auto* s = std::get_if<BeingPetted>(&pet.activity)) {
        s->time_left -= dt;
        // A belly rub leaves the pet lying down; the rest leave it sitting.
        const PetPose after =
            s->kind == ComfortKind::belly_rub ? PetPose::lying_down : PetPose::sitting;
        // The pose is worked out before set_idle, which replaces the variant `s` points into.
        if (s->time_left <= 0) set_idle(pet, after, 30);
    } else if (std::holds_alternative<Sleeping>(pet.activity)) {
        advance_sleeping(pet, hour, lines);
    } else if (auto* s = std::get_if<InYard>(&pet.activity)) {
        advance_in_yard(pet, *s, dt, lines);
    } else if (auto* s = std::get_if<OnWalk>(&pet.activity)) {
        advance_walk(pet, *s, dt, lines);
    } else if (auto* s = std::get_if<EatingTreat>(&pet.activity)) {
        s->time_left -= dt;
        if (s->time_left <= 0) set_idle(pet, PetPose::sitting, 30);
    } else if (auto* s = std::get_if<Practicing>(&pet.activity)) {
        advance_practice(pet, *s, dt, lines);
    } else if (auto* s = std::get_if<DoingTrick>(&pet.activity)) {
        s->time_left -= dt;
        const PetPose after = s->trick == Trick::lie_down ? PetPose::lying_down : PetPose::sitting;
        if (s->time_left <= 0) set_idle(pet, after, 30);
    } else if (auto* s = std::get_if<Away>(&pet.activity)) {
        const Away away = *s;
        // Vet visits and shows get the time left after this step and carry on from their own step
        // counter and the date; other away places are left as they are here.
        if (away.place == AwayPlace::vet) {
            advance_vet_visit(pet, away.kind, away.level, away.away_time - dt, away.step, year,
                              month, day, lines);
        } else if (away.place == AwayPlace::show || away.place == AwayPlace::special_show) {
            advance_show(pet, *show_of(away), away.away_time - dt, away.step, year, month, day,
                         lines);
        }
    } else if (auto* s = std::get_if<Busy>(&pet.activity)) {
        s->time_left -= dt;
        // A Busy state that has run out still waits while the dog is at its mischief, for the
        // reason given at at_mischief.
        if (s->time_left <= 0 && !at_mischief(pet)) {
            const auto pose = s->pose;
            // A pet that was lying or on its back stays lying down afterwards; any other pose
            // leaves it standing.
            const bool down = pose == PetPose::lying_down || pose == PetPose::on_back;
            set_idle(pet, down ? PetPose::lying_down : PetPose::standing, 20);
        }
    } else if (auto* s = std::get_if<Grooming>(&pet.activity)) {
        s->time_left -= dt;
        if (s->time_left <= 0) end_grooming(pet, *s, lines);
    } else if (auto* s = std::get_if<OnOddJob>(&pet.activity)) {
        const OnOddJob job = *s;
        // The odd job gets its time left after this step and moves on from its own step counter.
        advance_odd_job(pet, job.job, job.time_left - dt, job.step, lines);
    } else if (auto* s = std::get_if<Exploring>(&pet.activity)) {
        s->time_left -= dt;
        // Only when the outing's time runs out does the cat come back in, through end_exploring.
        if (s->time_left <= 0) end_exploring(pet, lines);
    }
    // In the crate: the tick's crate step looks after it.
}

}  // namespace tw
