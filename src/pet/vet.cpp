/*
 * Runs a vet visit from the command to the return home. go_to_vet settles the visit kind and the
 * bill, draws the prognosis and puts the pet in an Away state at the vet for visit_seconds.
 * advance_vet_visit then runs once per tick: it tells the look-over at 5 seconds and the verdict
 * at 10, writing the step back into the Away state so each line is told once. At the end,
 * visit_outcome applies the result and come_home returns a surviving pet. vet_menu_items and
 * dying_warning_line only read the pet, for the chooser and the reports.
 */
#include "pet/vet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/code_table.h"
#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/carrier.h"
#include "pet/illness.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

// The visit's length in seconds: go_to_vet sets this as the Away time, and advance_vet_visit
// subtracts the time left from it to get the elapsed time.
constexpr double visit_seconds = 20;
constexpr int64_t checkup_price = 40;
constexpr int64_t emergency_price = 100;

// A whole count of units, rounded up; saturates, and not-a-number is 0.
int64_t ceil_count(double value, double unit) {
    // The division is done before rounding, so 90000 seconds in units of 86400 gives 1.04 and then
    // 2.
    const double units = std::ceil(value / unit);
    if (std::isnan(units)) return 0;
    // Values past the int64 range are clamped here, because casting them directly would be
    // undefined.
    if (units >= 9223372036854775807.0) return INT64_MAX;
    if (units <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(units);
}

// Turns the Away state's kind byte back into a visit kind; any byte other than treatment or
// emergency becomes a checkup.
VetVisitKind visit_kind(uint8_t byte) {
    if (byte == static_cast<uint8_t>(VetVisitKind::treatment)) return VetVisitKind::treatment;
    if (byte == static_cast<uint8_t>(VetVisitKind::emergency)) return VetVisitKind::emergency;
    return VetVisitKind::checkup;
}

std::string_view visit_label(VetVisitKind kind) {
    switch (kind) {
        case VetVisitKind::treatment:
            return "treatment";
        case VetVisitKind::emergency:
            return "emergency";
        default:
            return "checkup and shots";
    }
}

// The real illness class of the current illness; visit_outcome uses it to index its survival and
// cure tables, and choose_prognosis builds its words from it.
uint8_t illness_class(const Pet& pet) {
    return illness_info(pet.sick).illness_class;
}

// The vet's words start from the real chances and are off one time in
// four.
Prognosis choose_prognosis(Pet& pet) {
    // This is drawn for every visit kind, checkups included, so each visit uses at least one
    // random draw from pet.seed.
    const uint8_t real = illness_class(pet);
    // Class 3 and above always gets the very-old words, with no random draw.
    if (real >= 3) return Prognosis::very_old;
    if (random_fraction(pet.seed) < 0.75f) return static_cast<Prognosis>(real);
    // On the one-in-four miss, class 1 gets a second draw, splitting evenly between not_good and
    // easy; classes 0 and 2 both get good_chance.
    if (real == 1) {
        return random_fraction(pet.seed) >= 0.5f ? Prognosis::not_good : Prognosis::easy;
    }
    return Prognosis::good_chance;
}

std::string date_text(uint16_t year, uint16_t month, uint16_t day) {
    static constexpr std::array<std::string_view, 12> months{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // An out-of-range month is clamped to 1 through 12 first, so month 0 reads as January and
    // month 13 as December.
    const size_t index = std::clamp<size_t>(month, 1, 12) - 1;
    return fill("{} {}, {}", {months[index], uint_text(day), uint_text(year)});
}

// The three grooming values are the coat, the nails and the bath, in that order. Each one below 40
// adds one piece of advice, and with none below 40 the vet praises the coat and nails instead.
std::string checkup_verdict(const Pet& pet) {
    std::vector<std::string> advice;
    if (pet.grooming[0] < 40) advice.emplace_back("brush that coat");
    if (pet.grooming[1] < 40) advice.emplace_back("trim those nails");
    if (pet.grooming[2] < 40) advice.emplace_back("give a bath");
    const std::string sentence =
        advice.empty() ? fill("The vet says {}'s coat and nails look great.", {pet.name})
                       : fill("The vet says it's time to {}.", {join_and(advice)});
    return fill("{} gets {} shots. {} hardly notices! {}",
                {pet.name, her_his(pet.sex), she_he_cap(pet.sex), sentence});
}

// Moves the pet home to the living room first, then has it die. With no illness recorded, the
// death is put down to weakness.
void die_at_vet(Pet& pet, Lines& lines) {
    pet.x = 0.42;
    pet.room = Room::living_room;
    pass_away(pet, pet.sick == Illness::none ? Illness::weak : pet.sick, true, lines);
}

// The outcome at the end of the visit; false when the pet died there.
bool visit_outcome(Pet& pet, VetVisitKind kind, Lines& lines) {
    const std::string_view name = pet.name;
    const uint8_t real = illness_class(pet);
    switch (kind) {
        // A checkup resets the countdown to checkup_every and clears the reminder count.
        case VetVisitKind::checkup:
            pet.checkup_in = checkup_every;
            pet.reminded = 0;
            lines.push_back(
                say(fill("All done. {} is up to date on {} checkup and shots for "
                         "another month. That makes getting sick much less likely.",
                         {name, her_his(pet.sex)})));
            return true;
        case VetVisitKind::emergency: {
            if (real >= 3) {
                die_at_vet(pet, lines);
                return false;
            }
            // Indexed by the real class 0 to 2. For example, class 1 survives when the draw is
            // below 0.75, three times in four.
            static constexpr double survival[3] = {0.97, 0.75, 0.35};
            if (random_fraction(pet.seed) >= survival[real]) {
                die_at_vet(pet, lines);
                return false;
            }
            // On survival, every danger is cleared together: the dying countdown, the illness and
            // the starving time. Health is raised to at least 45, food to at least 50 and water to
            // at least 60.
            pet.dying.reset();
            pet.sick = Illness::none;
            pet.sick_for = 0;
            pet.starving = 0;
            pet.health = std::max(pet.health, 45.0);
            need(pet, Need::food) = std::clamp(need(pet, Need::food), 50.0, 100.0);
            need(pet, Need::water) = std::clamp(need(pet, Need::water), 60.0, 100.0);
            lines.push_back(say(fill("The vet comes out smiling. {} pulled through! {} needs lots "
                                     "of rest and love now.",
                                     {name, she_he_cap(pet.sex)}),
                                SoundId::happy_yip));
            return true;
        }
        case VetVisitKind::treatment: {
            // For class 3 (old age), the illness is not cured. The pet only gets 15 health, capped
            // at 100.
            if (real >= 3) {
                pet.health = std::min(pet.health + 15, 100.0);
                lines.push_back(
                    say(fill("The vet gives {} something for {} aches. {} is more "
                             "comfortable now.",
                             {name, her_his(pet.sex), she_he_cap(pet.sex)})));
                return true;
            }
            static constexpr double cure[3] = {1.0, 0.9, 0.6};
            // Even a sure cure takes its draw.
            if (random_fraction(pet.seed) < cure[real]) {
                // Weakness comes back at the next tick while the time spent
                // without food or water still counts.
                if (pet.sick == Illness::weak) pet.starving = 0;
                pet.sick = Illness::none;
                pet.sick_for = 0;
                pet.health = std::min(pet.health + 15, 100.0);
                lines.push_back(say(fill("Good news: {} is all better!", {name})));
            } else {
                // Not cured, but the illness is set back, which buys time.
                pet.sick_for *= 0.3;
                lines.push_back(
                    say(fill("{} isn't better yet. The vet says to keep an eye on {}, "
                             "and come back if {} doesn't improve.",
                             {name, her_him(pet.sex), she_he(pet.sex)})));
            }
            return true;
        }
    }
    // Reached only when kind holds none of the three enumerators.
    return true;
}

// How a cat leaves its carrier after the visit, by crate kind: the basic
// carrier, the soft one, the one with a window, the backpack.
constexpr auto leaving_the_carrier = one_row_per_code<CrateKind, std::string_view>({
    " {} stalks out of the carrier, a bit grumpy about the whole trip.",
    " {} steps out of the carrier, only a little ruffled.",
    " {} steps out of the carrier, only a little ruffled.",
    " {} hops out of the backpack, calm as can be.",
});

void come_home(Pet& pet, Lines& lines) {
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
    std::string text = fill("You bring {} back home.", {pet.name});
    if (pet.species == Species::cat) {
        const uint8_t kind = pet.crate_kind;
        double& attention = need(pet, Need::attention);
        // Only cats lose attention here, and a better crate loses less. Kind 0 costs 12 points, 1
        // costs 8.5, 2 costs 5 and 3 costs 1.5, clamped to 0 through 100.
        attention = std::clamp(attention - (12 - 3.5 * kind), 0.0, 100.0);
        text += fill(leaving_the_carrier[kind], {she_he_cap(pet.sex)});
    }
    // The line comes with the door sound, panned to the front door, as when the pet left.
    lines.push_back(say(std::move(text), SoundId::door, front_door_pan));
}

}  // namespace

// The kind is settled before anything is charged. The money is read once, and each price is
// checked against that value.
Lines go_to_vet(Pet& pet, VetVisitKind kind) {
    if (pet.dying) {
        kind = VetVisitKind::emergency;
    } else if (kind != VetVisitKind::checkup && kind != VetVisitKind::treatment) {
        // Only a dying pet is an emergency: a healthy one must never face
        // its risk of death.
        kind = pet.sick != Illness::none ? VetVisitKind::treatment : VetVisitKind::checkup;
    }
    Supplies& supplies = pet.supplies;
    const int64_t money = supplies.money;
    std::string first;
    if (kind == VetVisitKind::emergency) {
        // A pet at a show or already at the vet can't be rushed there; from
        // anything else (even the pet store) it goes at once.
        if (const auto* away = std::get_if<Away>(&pet.activity);
            away && away->place != AwayPlace::store) {
            // busy_reason supplies the refusal text. If it has none, the command returns no lines
            // and the pet stays where it is.
            if (auto refusal = busy_reason(pet, ActionWord::vet)) return {std::move(*refusal)};
            return {};
        }
        if (money < emergency_price) {
            // The emergency goes ahead whatever the money. For example, with 30 on hand, the money
            // is set to 0 and the remaining 70 is added to the debt.
            const int64_t owed = saturating_sub(emergency_price, money);
            supplies.money = 0;
            supplies.debt = saturating_add(supplies.debt, owed);
            first = fill(
                "You rush {} to the vet! The bill is {}, more than you have, so the vet "
                "treats {} anyway. You'll pay off the {} you owe from your daily pay.",
                {pet.name, money_text(emergency_price), her_him(pet.sex), money_text(owed)});
        } else {
            supplies.money = money - emergency_price;
            first = fill("You rush {} to the vet. The visit costs {}; you have {} left.",
                         {pet.name, money_text(emergency_price), money_text(supplies.money)});
        }
    } else {
        // Only the checkup and the treatment check whether the pet is busy and whether it is
        // actually sick. Either refusal returns before any money is taken.
        if (auto refusal = busy_reason(pet, ActionWord::vet)) return {std::move(*refusal)};
        if (kind == VetVisitKind::treatment && pet.sick == Illness::none) {
            return {say(fill("{} isn't sick.", {pet.name}))};
        }
        const int64_t price =
            kind == VetVisitKind::checkup ? checkup_price : illness_info(pet.sick).price;
        // Being short ends the command with no charge and no change to the pet.
        if (money < price) {
            return {say(fill("That costs {}, and you have {}. Good care earns more every day.",
                             {money_text(price), money_text(money)}))};
        }
        supplies.money = money - price;
        first = fill("You drive {} to the vet. The visit costs {}; you have {} left.",
                     {pet.name, money_text(price), money_text(supplies.money)});
    }

    // The prognosis is drawn only after payment has gone through, so every refusal above leaves
    // pet.seed untouched.
    const Prognosis prognosis = choose_prognosis(pet);
    if (pet.species == Species::cat) {
        first += ' ';
        // An emergency only names the crate; the other kinds go through put_in_carrier.
        first += kind == VetVisitKind::emergency
                     ? fill("You gently put {} in the {}.", {pet.name, crate_name(pet)})
                     : put_in_carrier(pet);
    }
    pet.x = 0.84;
    pet.room = Room::living_room;
    // The Away state starts at step 0 and holds the kind and prognosis as bytes. advance_vet_visit
    // reads them back from there each tick.
    pet.activity = Away{visit_seconds, 0, AwayPlace::vet, static_cast<uint8_t>(kind),
                        static_cast<uint8_t>(prognosis)};
    return {say(std::move(first), SoundId::door, front_door_pan)};
}

void advance_vet_visit(Pet& pet, uint8_t kind_byte, uint8_t prognosis, double time_left,
                       uint8_t step, uint16_t year, uint16_t month, uint16_t day, Lines& lines) {
    const VetVisitKind kind = visit_kind(kind_byte);
    const double elapsed = visit_seconds - time_left;
    // The two steps are checked one after the other in the same tick. A tick that jumps past both
    // 5 and 10 seconds tells both lines, in order.
    if (step == 0 && elapsed >= 5) {
        lines.push_back(say(fill("The vet looks {} over, checks {} ears and teeth, and listens "
                                 "to {} heart.",
                                 {pet.name, her_his(pet.sex), her_his(pet.sex)}),
                            SoundId::sniff));
        step = 1;
    }
    if (step == 1 && elapsed >= 10) {
        // A prognosis byte above 3 is clamped to 3, so it gives the very-old words.
        const auto words = static_cast<Prognosis>(std::min<uint8_t>(prognosis, 3));
        lines.push_back(say(kind == VetVisitKind::checkup
                                ? checkup_verdict(pet)
                                : vet_prognosis_line(pet, words, kind == VetVisitKind::emergency)));
        step = 2;
    }
    if (time_left > 0) {
        // While time remains, the state is written back with the new step, so a line told this
        // tick is not told again.
        pet.activity = Away{time_left, step, AwayPlace::vet, kind_byte, prognosis};
        return;
    }
    // The date and kind are recorded before the outcome, so even a visit that ends in death is
    // recorded.
    pet.last_vet = fill("{} ({})", {date_text(year, month, day), visit_label(kind)});
    if (visit_outcome(pet, kind, lines)) come_home(pet, lines);
}

std::vector<std::pair<VetVisitKind, std::string>> vet_menu_items(const Pet& pet) {
    std::string due;
    if (pet.checkup_in <= 0) {
        due = "overdue";
    } else {
        // checkup_in is in seconds and is rounded up to whole days. For example, 7.5 days becomes
        // 8 and shows "next due in 8 days", while exactly 7 days shows "due this week".
        const int64_t days = ceil_count(pet.checkup_in, 86400);
        due = days >= 8 ? fill("next due in {} days", {int_text(days)}) : "due this week";
    }
    std::vector<std::pair<VetVisitKind, std::string>> items;
    // The treatment row comes first and appears only while the pet is ill. Its price is the
    // illness's own price, and old age gets a comfort-care label instead of "Treat".
    if (pet.sick != Illness::none) {
        const IllnessInfo& info = illness_info(pet.sick);
        const std::string label = pet.sick == Illness::oldage
                                      ? "Care to keep " + pet.name + " comfortable in old age"
                                      : "Treat " + std::string(info.phrase);
        items.emplace_back(VetVisitKind::treatment,
                           fill("{}: {}", {label, money_text(info.price)}));
    }
    items.emplace_back(VetVisitKind::checkup,
                       fill("Checkup and shots: {} ({})", {money_text(checkup_price), due}));
    return items;
}

std::string vet_prognosis_line(const Pet& pet, Prognosis prognosis, bool emergency) {
    switch (prognosis) {
        case Prognosis::easy:
            return fill("The vet says: \"Don't worry. This is easy to fix. {} will be fine.\"",
                        {pet.name});
        case Prognosis::good_chance:
            return emergency
                       ? fill("The vet says: \"We've got a good chance of saving {}.\"", {pet.name})
                       : fill("The vet says: \"We've got a good chance of making {} well.\"",
                              {pet.name});
        case Prognosis::not_good:
            return fill(
                "The vet says: \"I'll be honest, it's not looking so good. But we'll do "
                "everything we can for {}.\"",
                {her_him(pet.sex)});
        // The default covers very_old and any other value.
        default:
            return fill(
                "The vet says gently: \"{} is very old. All we can do now is keep {} "
                "comfortable.\"",
                {pet.name, her_him(pet.sex)});
    }
}

std::optional<std::string> dying_warning_line(const Pet& pet) {
    if (pet.dying) {
        // The dying countdown is turned into minutes and rounded up, with 1 as the least shown.
        // For example, 61 seconds shows 2 minutes, and 0 still shows 1.
        const int64_t minutes = std::max<int64_t>(ceil_count(*pet.dying, 60), 1);
        return fill(
            "{} is dying! Press V to rush {} to the vet. About {} {} left.",
            {pet.name, her_him(pet.sex), int_text(minutes), minutes == 1 ? "minute" : "minutes"});
    }
    if (pet.sick != Illness::none) {
        return fill("{} {}.", {pet.name, illness_info(pet.sick).state});
    }
    return std::nullopt;
}

}  // namespace tw
