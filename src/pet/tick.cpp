/*
 * Advances a pet by one tick. `tick_pet` turns the real seconds and the shell's context into a
 * `TickStep` with game speed, tray slowdown and rest factor. It then runs the steps in a fixed
 * order: clock, needs, age, health, activity, accidents, need alerts, checkup, fading, illness,
 * dying, hourly chances, then the behaviour steps. The steps share state on the pet: the `nag_in`
 * timers, the `warned` levels and the random `seed`. The tick stops early when the activity step
 * or the illness and dying steps leave the pet dead. Lines queued in `pending_lines` are appended
 * last.
 */
#include "pet/tick.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/activity_advance.h"
#include "pet/activity_start.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"
#include "pet/tick_behaviours.h"
#include "pet/tick_events.h"

namespace tw {

namespace {

constexpr double day_seconds = 86400;

// A time of day within 0..86400.
double wrap_day(double seconds) {
    // `fmod` keeps the sign of its input, so a negative time is shifted up by a day. For example,
    // -100 becomes 86300.
    double wrapped = std::fmod(seconds, day_seconds);
    if (wrapped < 0) wrapped += day_seconds;
    return wrapped;
}

uint32_t hour_of_clock(double clock) {
    // The clamp keeps the hour at 23 even if a wrapped clock rounds up to exactly 86400.
    return static_cast<uint32_t>(std::min(std::floor(clock / 3600), 23.0));
}

// Sets the pet's clock and hour. A clock read from a damaged file may be
// anything: one that is not a finite time of day counts as not yet set.
void advance_clock(Pet& pet, const TickStep& step, const TickContext& context) {
    const bool set = std::isfinite(pet.clock) && pet.clock >= 0;
    // In day/night mode with a valid clock, the pet's clock runs on its own at game speed and
    // ignores the shell's hour.
    if (set && step.day_night) {
        pet.clock = wrap_day(pet.clock + step.dt * step.speed0);
        pet.hour = hour_of_clock(pet.clock);
        return;
    }
    const uint32_t hour = std::min<uint32_t>(context.hour, 23);
    // Otherwise the clock is tied to the shell's hour. It is snapped to the start of that hour
    // when it is unset or in another hour, and the minutes are kept when it is already in it. With
    // the clock at 37800 (10:30): hour 10 leaves it alone, hour 11 sets 39600.
    if (!set || std::floor(pet.clock / 3600) != static_cast<double>(hour))
        pet.clock = hour * 3600.0;
    if (step.day_night) {
        pet.clock = wrap_day(pet.clock + step.dt * step.speed0);
        pet.hour = hour_of_clock(pet.clock);
    } else {
        // In real-time mode the clock only gains dt, and the hour always comes from the context,
        // even if the clock has crossed into the next hour.
        pet.clock = wrap_day(pet.clock + step.dt);
        pet.hour = hour;
    }
}

// ---------------------------------------------------------------- needs

void fall_needs(Pet& pet, const TickStep& step, const BreedTraits& traits) {
    const bool in_crate = std::holds_alternative<InCrate>(pet.activity);
    const bool young = pet.age_days < 365;
    const bool senior = pet.age_days >= 2920;
    const bool cat = pet.species == Species::cat;
    // Only a crated dog gets a factor below 1, and it scales the fun and attention drain. Comfort
    // 0.5 in crate kind 0 gives 0.75. Comfort 1 in kind 2 gives 1 - 0.65 = 0.35, which is also the
    // lowest allowed.
    const double crate_factor =
        !cat && in_crate ? std::max(1 - 0.5 * pet.crate_comfort * (1 + 0.15 * pet.crate_kind), 0.35)
                         : 1.0;

    for (size_t n = 0; n < need_count; ++n) {
        double& level = pet.needs[n];
        const auto which = static_cast<Need>(n);
        // Resting or crated, energy refills instead of draining. Resting fills 100 over 6 hours
        // for a young pet or 8 hours otherwise; crated and awake fills at half that rate. It uses
        // step.speed, not need_factor, so the 0.15 rest factor and the tray slowdown do not apply.
        if (which == Need::energy && (step.resting || in_crate)) {
            const double rate = (step.resting ? 1.0 : 0.5) * 100 / (young ? 21600.0 : 28800.0);
            level = std::clamp(level + step.dt * step.speed * rate, 0.0, 100.0);
            continue;
        }
        // `hours` is how long a need takes to fall from 100 to 0 at a need_factor of 1, and `m`
        // scales that drain.
        double hours = 1;
        double m = 1;
        switch (which) {
            case Need::food:
                hours = 10 / traits.appetite / (young ? 1.3 : 1.0);
                break;
            case Need::water:
                hours = 7;
                break;
            case Need::fun:
                hours = 6 / traits.energy * (senior ? 1.4 : 1.0);
                m = crate_factor;
                break;
            case Need::walk:
                // Cats have no walk need: the level is left as it is.
                if (cat) continue;
                hours = 14 / traits.energy * (senior ? 1.4 : 1.0);
                break;
            case Need::potty: {
                const double base = young ? (cat ? 4.0 : 3.0) : senior ? 5.0 : 6.0;
                // Crate comfort lengthens the potty interval, and the potty issue shortens it. An
                // adult with comfort 0 and severity 1 lasts 6 × 0.65 = 3.9 hours.
                hours = base * (1 + 0.25 * pet.crate_comfort) *
                        (1 - 0.35 * issue_severity(pet, IssueKind::potty));
                break;
            }
            case Need::energy:
                hours = 16 / traits.sleepiness * (young || senior ? 0.75 : 1.0);
                break;
            case Need::attention:
                hours = 6;
                m = crate_factor;
                if (step.context->in_tray) {
                    // With the window in the tray, the alone issue speeds loneliness up to four
                    // times at severity 1.
                    m = (1 + 3 * issue_severity(pet, IssueKind::alone)) * crate_factor;
                }
                break;
            case Need::count:  // not a need
                break;
        }
        // The drop per second is 100 / (hours × 3600). Water at 7 hours with dt 1 and need_factor
        // 1 loses about 0.004.
        level =
            std::clamp(level - 100 / (hours * 3600) * step.dt * step.need_factor * m, 0.0, 100.0);
    }
}

// Health points lost per pet hour for each illness. Any other value, none and old age included,
// costs nothing.
double illness_loss_per_hour(Illness illness) {
    switch (illness) {
        case Illness::tummy:
            return 1.0;
        case Illness::weak:
            return 4.0;
        case Illness::cough:
            return 1.5;
        case Illness::serious:
            return 3.0;
        case Illness::hairballs:
            return 0.8;
        case Illness::wound:
            return 1.5;
        default:
            return 0;
    }
}

void change_health(Pet& pet, const TickStep& step) {
    double from_needs = 0;
    double from_illness = 0;
    // On an odd job, health neither falls from needs or illness nor recovers. Only the clamps
    // below still act.
    if (!step.on_job) {
        const auto& needs = pet.needs;
        // Five needs at or below 0.5, checked by index, each cost a fixed amount per hour. All
        // five together cost 25.
        if (needs[0] <= 0.5) from_needs += 8;
        if (needs[1] <= 0.5) from_needs += 10;
        if (needs[3] <= 0.5) from_needs += 3;
        if (needs[2] <= 0.5) from_needs += 2;
        if (needs[6] <= 0.5) from_needs += 2;
        from_illness = illness_loss_per_hour(pet.sick);
        // Extra weight above 15% of the adult weight adds half a point per hour to the illness
        // loss.
        if (pet.extra_weight > 0.15 * pet.adult_weight) from_illness += 0.5;
    }
    const double paced = step.dt * step.away * step.speed / 3600;
    if (from_needs > 0) {
        // The needs loss uses need_factor, so a resting pet loses at 0.15 of the rate. An empty
        // need worth 10 over 3600 s at factor 1 costs 10 points.
        pet.health -= from_needs * step.need_factor * step.dt / 3600;
    } else if (from_illness == 0 &&
               std::all_of(pet.needs.begin(), pet.needs.end(), [](double v) { return v >= 40; })) {
        // Recovery happens only with no empty need, no illness loss, and every need at 40 or more:
        // 3 points per paced hour, or 4.5 on better food.
        pet.health += (pet.better_food ? 4.5 : 3.0) * paced;
    }
    pet.health -= from_illness * paced;
    // The floor of 5 matters because illness_onset starts dying at health 5 or less.
    pet.health = std::clamp(pet.health, 5.0, 100.0);
    if (pet.sick == Illness::oldage) pet.health = std::min(pet.health, 70.0);
}

// ---------------------------------------------------------------- alerts

std::string alert_text(Pet& pet, Need which, uint64_t level) {
    // Level 3 (below 15) picks the strong wording; level 2 picks the mild one.
    const bool strong = level == 3;
    const std::string_view name = pet.name;
    switch (which) {
        case Need::food: {
            std::string text = fill(strong ? "{} is very hungry!" : "{} is hungry.", {name});
            if (food_bags_for_species(pet).empty()) {
                text += fill(" You're out of {} food. Go to the pet store (U).",
                             {pet.species == Species::cat ? "cat" : "dog"});
            }
            return text;
        }
        case Need::water:
            return fill(strong ? "{} is very thirsty!" : "{} is thirsty.", {name});
        case Need::fun:
            return strong ? fill("{} is very bored. {} really wants to play!",
                                 {name, she_he_cap(pet.sex)})
                          : fill("{} is bored and wants to play.", {name});
        case Need::walk:
            return fill(strong ? "{} really needs a walk!" : "{} wants to go for a walk.", {name});
        case Need::potty:
            if (pet.species == Species::cat) {
                const std::string reason =
                    !pet.house.litter_box_usable
                        ? std::string(
                              "The litter box is empty or missing. The pet store has litter (U).")
                        : fill("{} can't get to it: {}.",
                               {she_he_cap(pet.sex), room_barrier(pet, pet.house.litter_box_room)});
                return fill("{} needs the litter box{} {}",
                            {name, strong ? " badly!" : ".", reason});
            }
            return fill(strong ? "{} is desperate to go out!" : "{} needs to go out.", {name});
        case Need::attention:
            return fill(
                strong ? "{} feels lonely and wants some attention." : "{} wants some attention.",
                {name});
        case Need::energy:
        // Energy gets no alert text, and need_alerts never asks for one.
        case Need::count:
            break;
    }
    return {};
}

SoundId alert_sound(const Pet& pet, Need which) {
    switch (which) {
        case Need::fun:
            return SoundId::bark;
        case Need::potty:
            return pet.species == Species::cat ? SoundId::meow : SoundId::scratch_door;
        default:
            return SoundId::whine;
    }
}

// Raises a need alert when a need drops below 40 or into its lower band. The level falling below
// 15 gives a stronger alert. While below 15, the alert repeats every 600 s.
void need_alerts(Pet& pet, const TickStep& step, Lines& lines) {
    const bool sleeping = std::holds_alternative<Sleeping>(pet.activity);
    const bool exploring = std::holds_alternative<Exploring>(pet.activity);
    const bool cat = pet.species == Species::cat;
    for (size_t n = 0; n < need_count; ++n) {
        const auto which = static_cast<Need>(n);
        const double level = pet.needs[n];
        if (level >= 40) {
            // Warnings clear only at 50 or above. A need hovering between 40 and 50 does not
            // re-alert each time it dips.
            if (level >= 50) pet.warned[n] = 0;
            continue;
        }
        const uint64_t alert = level < 15 ? 3 : 2;
        if (which == Need::energy || exploring) continue;
        // A sleeping pet is only woken by food, water or potty at level 3.
        if (sleeping && (level >= 15 ||
                         (which != Need::food && which != Need::water && which != Need::potty))) {
            continue;
        }
        if (cat && which == Need::walk) continue;
        // A cat's potty alert is given only when the litter box is unusable or out of reach;
        // otherwise the cat is expected to use it.
        if (cat && which == Need::potty && pet.house.litter_box_usable &&
            can_reach_room(pet, pet.house.litter_box_room)) {
            continue;
        }
        // The countdown runs only for needs that pass the checks above, so it pauses while the pet
        // sleeps or explores.
        pet.nag_in.needs[n] -= step.dt;
        if (!(alert > pet.warned[n] || (level < 15 && pet.nag_in.needs[n] <= 0))) continue;
        pet.warned[n] = alert;
        pet.nag_in.needs[n] = 600;
        // An idle or sleeping dog that needs to go out is sent to wait at the kitchen door. The
        // lines from setting that goal are thrown away so only the alert is spoken.
        if (which == Need::potty && !cat && !pet.dying &&
            (std::holds_alternative<Idle>(pet.activity) || sleeping)) {
            Lines dropped;
            set_activity_goal(pet, 0.9, Room::kitchen, Goal{GoalKind::wait_at_door}, 0, dropped);
        }
        lines.push_back(
            say(alert_text(pet, which, alert), alert_sound(pet, which), pet_pan(pet), true));
    }
}

}  // namespace

// ---------------------------------------------------------------- reminders

void checkup_countdown(Pet& pet, double passed, Lines& lines) {
    // Odd-job waits never go below zero.
    for (double& wait : pet.job_wait)
        wait = std::max(wait - passed, 0.0);
    pet.checkup_in -= passed;
    pet.nag_in.checkup -= passed;
    if (pet.dying) return;
    // `reminded` holds 0 for no reminder, 1 for the week-ahead line given, and 2 for overdue. The
    // first overdue line comes at once; after that it repeats once per game day through
    // nag_in.checkup.
    if (pet.checkup_in <= 0 && (pet.reminded < 2 || pet.nag_in.checkup <= 0)) {
        pet.reminded = 2;
        pet.nag_in.checkup = day_seconds;
        lines.push_back(
            say(fill("{}'s checkup and shots are overdue. Press V to go to the vet.", {pet.name}),
                SoundId::tags_jingle, pet_pan(pet), true));
    } else if (pet.checkup_in > 0 && pet.checkup_in <= 604800 && pet.reminded == 0) {
        pet.reminded = 1;
        lines.push_back(
            say(fill("{} is due for a checkup this week. Press V to go to the vet.", {pet.name}),
                SoundId::tags_jingle, pet_pan(pet), true));
    }
}

namespace {

void fade(Pet& pet, double pet_time) {
    // Recent treats fade by 1 per 3 hours of pet time and hairballs by 1 per 3 days. A trick left
    // unpracticed for over a week loses 1 skill point per 2 days.
    pet.treats_recent = std::max(pet.treats_recent - pet_time / 10800, 0.0);
    pet.hairballs = std::max(pet.hairballs - pet_time / 259200, 0.0);
    for (size_t t = 0; t < trick_count; ++t) {
        pet.unpracticed[t] += pet_time;
        if (pet.unpracticed[t] > 604800 && pet.skills[t] > 0) {
            pet.skills[t] = std::max(pet.skills[t] - pet_time / 172800, 0.0);
        }
    }
}

// ---------------------------------------------------------------- illness

void illness_onset(Pet& pet, double pet_time, Lines& lines) {
    // Starvation time builds up while food or water is at or below 0.5 and drains back otherwise.
    // 14400 s (4 hours) of it, or health at 6 or less, makes the pet weak.
    if (need(pet, Need::food) > 0.5 && need(pet, Need::water) > 0.5) {
        pet.starving = std::max(pet.starving - pet_time, 0.0);
    } else {
        pet.starving += pet_time;
    }
    if (pet.sick == Illness::none) {
        if (pet.starving >= 14400 || pet.health <= 6) fall_ill(pet, Illness::weak, "", lines);
        // The second check of sick stops old age from replacing a weakness that began in the same
        // step.
        if (pet.sick == Illness::none && pet.age_days >= pet.lifespan - 120) {
            fall_ill(pet, Illness::oldage, "", lines);
        }
    }
    // Reaching the lifespan starts dying from old age, whatever the illness was.
    if (!pet.dying && pet.age_days >= pet.lifespan) {
        pet.sick = Illness::oldage;
        start_dying(pet, lines);
    }
    // Illness time does not build up while the pet is away.
    if (pet.sick != Illness::none && !std::holds_alternative<Away>(pet.activity)) {
        pet.sick_for += pet_time;
    }
    if (!pet.dying && pet.sick != Illness::none) {
        const auto limit = illness_limit(pet.sick);
        // A missing limit from illness_limit means the illness never times out. Health at the
        // floor of 5 always starts dying.
        if ((limit && pet.sick_for >= *limit) || pet.health <= 5) start_dying(pet, lines);
    }
}

void dying_countdown(Pet& pet, const TickStep& step, Lines& lines) {
    if (!pet.dying || std::holds_alternative<Away>(pet.activity)) return;
    *pet.dying -= step.away * step.dt;
    pet.nag_in.dying -= step.dt;
    if (*pet.dying <= 0) {
        pass_away(pet, pet.sick == Illness::none ? Illness::weak : pet.sick, false, lines);
        return;
    }
    if (pet.nag_in.dying <= 0) {
        pet.nag_in.dying = 300;
        // Minutes are rounded up and capped before the integer conversion. 61 s left reads "About
        // 2 minutes left".
        const double minutes = std::ceil(*pet.dying / 60);
        const auto m = static_cast<int64_t>(std::min(minutes, 1e9));
        lines.push_back(
            say(fill("{} is dying! Take {} to the vet right away: press V. About {} {} left.",
                     {pet.name, her_him(pet.sex), int_text(m), m == 1 ? "minute" : "minutes"}),
                SoundId::whine, pet_pan(pet), true));
    }
}

// ---------------------------------------------------------------- hourly

void hourly_chances(Pet& pet, Lines& lines) {
    // All drift fractions are drawn before any use, one per flavor and per toy kind. Each like
    // moves by 0.06u - 0.03 and stays within -1..1.
    float drift[flavor_count + toy_kind_count];
    for (float& u : drift)
        u = random_fraction(pet.seed);
    for (size_t i = 0; i < flavor_count; ++i) {
        pet.flavor_likes[i] =
            std::clamp(pet.flavor_likes[i] + (0.06f * drift[i] - 0.03f), -1.0, 1.0);
    }
    for (size_t i = 0; i < toy_kind_count; ++i) {
        pet.toy_likes[i] =
            std::clamp(pet.toy_likes[i] + (0.06f * drift[flavor_count + i] - 0.03f), -1.0, 1.0);
    }

    if (!pet.issues.empty() && !pet.dying) {
        const double shy = issue_severity(pet, IssueKind::shy);
        // An idle, shy dog hides with a chance of 0.35 × severity per hour, and that reveals the
        // shy issue.
        if (shy > 0 && pet.species == Species::dog && std::holds_alternative<Idle>(pet.activity) &&
            random_fraction(pet.seed) < 0.35 * shy) {
            lines.push_back(
                say(fill("{} ducks behind the couch when you walk by, and peeks out at you. {} "
                         "still a little shy.",
                         {pet.name, pet.sex == Sex::girl ? "She's" : "He's"}),
                    SoundId::whine, pet_pan(pet)));
            pet.activity = Idle{PetPose::lying_down};
            reveal_issue(pet, IssueKind::shy);
        }
        // Only the first unrevealed issue with positive severity is tried: it has a 15% chance to
        // be revealed, and the loop stops there either way.
        for (const Issue& issue : pet.issues) {
            if (issue.revealed || !(issue.severity > 0)) continue;
            if (random_fraction(pet.seed) < 0.15f) reveal_issue(pet, issue.kind);
            break;
        }
    }

    if (pet.sick == Illness::none && !pet.dying) {
        const bool overdue = pet.checkup_in <= 0;
        // These are per-hour chances of a serious illness: 1/3600 for a senior, 1/19200 for a
        // young pet, and 1/12000 otherwise. An overdue checkup doubles them, and better food
        // scales them by 0.8.
        float p = pet.age_days >= 2920 ? 0.00027777778f
                  : pet.age_days < 365 ? 0.00005208333f
                                       : 0.00008333333f;
        if (overdue) p *= 2;
        if (pet.better_food) p *= 0.8f;
        const float u = random_fraction(pet.seed);
        if (u < p) {
            fall_ill(pet, Illness::serious, "", lines);
        } else {
            // A cough uses the same draw in the band just above p, so one hour brings at most one
            // of the two. The cough chance is 1/360 when the checkup is overdue and 1/2160
            // otherwise.
            float q = overdue ? 0.0027777778f : 0.00046296295f;
            if (pet.better_food) q *= 0.8f;
            if (u < p + q) fall_ill(pet, Illness::cough, "", lines);
        }
    }
}

void hour_counter(Pet& pet, double pet_time, Lines& lines) {
    // A damaged file may hold any count: it is brought back into one hour in
    // one step rather than by a loop, and one hour's chances are taken.
    if (!std::isfinite(pet.hour_clock)) pet.hour_clock = 0;
    pet.hour_clock += pet_time;
    if (pet.hour_clock < 3600) return;
    // The remainder is kept. 3500 + 200 becomes 100, with one call to hourly_chances.
    pet.hour_clock = std::fmod(pet.hour_clock, 3600.0);
    hourly_chances(pet, lines);
}

}  // namespace

Lines tick_pet(Pet& pet, double dt, const TickContext& context) {
    if (pet.death) return {};
    Lines lines;

    TickStep step;
    step.context = &context;
    // A non-finite or non-positive dt counts as zero.
    step.dt = std::isfinite(dt) && dt > 0 ? dt : 0;
    step.away = context.in_tray ? 0.25 : 1;
    step.speed0 = context.speed_factor >= 0.1 ? context.speed_factor : 0.1;
    step.day_night = context.day_night != 0;
    pet.speed_factor = step.speed0;
    pet.sped_up_days = context.day_night != 0;
    advance_clock(pet, step, context);
    step.daytime = is_daytime(pet.hour);

    step.speed = step.speed0;
    // A sleeping pet in real-time mode runs at speed 1 during the night. In real-time mode, a
    // crate at night also counts as rest.
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        step.resting = true;
        step.speed = step.day_night || step.daytime ? step.speed0 : 1;
    } else if (std::holds_alternative<InCrate>(pet.activity) && !step.daytime) {
        step.resting = true;
        step.speed = step.day_night ? step.speed0 : 1;
    }
    // Game speed 4 in the tray gives a need_factor of 1. A pet asleep at night in real-time mode
    // in the tray gives 0.25 × 1 × 0.15 = 0.0375.
    step.need_factor = step.away * step.speed * (step.resting ? 0.15 : 1);
    step.on_job = std::holds_alternative<OnOddJob>(pet.activity);
    step.activity_time = step.speed * step.away * step.dt;
    // With pet_time at 0 on an odd job, fading, illness, hourly chances and the behaviour timers
    // stand still while the activity itself goes on.
    step.pet_time = step.on_job ? 0 : step.activity_time;

    // Needs, age and health.
    const BreedTraits traits = breed_traits(pet);
    if (!step.on_job) fall_needs(pet, step, traits);
    // Age grows with growth_factor and the tray slowdown, but not with game speed.
    pet.age_days += step.dt * step.away * context.growth_factor / day_seconds;
    // Health changes before the activity runs, so the activity sees the health of this step.
    change_health(pet, step);

    advance_activity(pet, step.activity_time, pet.hour, context.year, context.month, context.day,
                     lines);
    if (pet.death) return lines;

    potty_accidents(pet, step, lines);
    need_alerts(pet, step, lines);
    // The checkup and odd-job waits count game seconds and do not slow in the tray.
    checkup_countdown(pet, step.speed0 * step.dt, lines);
    fade(pet, step.pet_time);
    illness_onset(pet, step.pet_time, lines);
    dying_countdown(pet, step, lines);
    hour_counter(pet, step.pet_time, lines);
    // The illness and dying steps may have ended the pet's life, and then the behaviour steps are
    // skipped.
    if (pet.death) return lines;

    grooming_step(pet, step, lines);
    event_timeout(pet, step, lines);
    event_timers(pet, step, lines);
    crate_step(pet, step, lines);
    mood_and_bond(pet, step, lines);
    cat_tick_steps(pet, step, lines);
    issue_tick_steps(pet, step, lines);

    // Lines queued on the pet outside the tick come after this tick's own lines.
    for (NarrationLine& line : pet.pending_lines)
        lines.push_back(std::move(line));
    pet.pending_lines.clear();
    return lines;
}

std::vector<std::pair<Need, int>> pressing_needs(const Pet& pet) {
    std::vector<size_t> order;
    for (size_t n = 0; n < need_count; ++n) {
        if (pet.needs[n] < 70) order.push_back(n);
    }
    // Unlike the alerts, energy can appear here. With food at 20 and water at 20, food stays first
    // because the sort is stable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pet.needs[a] < pet.needs[b]; });
    std::vector<std::pair<Need, int>> result;
    for (const size_t n : order) {
        const double level = pet.needs[n];
        result.emplace_back(static_cast<Need>(n), level >= 40 ? 1 : level >= 15 ? 2 : 3);
    }
    return result;
}

}  // namespace tw
