/*
 * Builds the text the player reads about the pet: the tray line, the summary and the health
 * report. Small helpers turn needs, grooming, weight, health, checkup time and behaviour issues
 * into phrases by thresholds. Those phrases are then filled into sentences with the pet's name and
 * pronouns. The summary goes through needs, mood, sleep, mess, food, crate, events, the special
 * show and dog time in a fixed order. The report covers health, weight, age, sickness, the last
 * vet visit and any revealed issues. Nothing here changes the pet.
 */
#include "pet/status.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/code_table.h"
#include "base/money.h"
#include "base/text.h"
#include "pet/events/answers.h"
#include "pet/events/event_table.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/shows/show_title.h"
#include "pet/store.h"
#include "pet/tick.h"
#include "pet/vet.h"

namespace tw {

namespace {

// There is one row per need and three strengths per row; need_phrase picks the column.
constexpr auto need_words = one_row_per_code<Need, std::array<std::string_view, 3>>({
    {"a little hungry", "hungry", "very hungry"},
    {"a little thirsty", "thirsty", "very thirsty"},
    {"a little bored", "bored", "very bored"},
    {"ready for a walk", "needing a walk", "really needing a walk"},
    {"going to need to go out soon", "needing to go out", "desperate to go out"},
    {"a little tired", "tired", "very tired"},
    {"wanting some attention", "feeling lonely", "very lonely"},
});

// A cat's potty need is the litter box: told that a cat needs to go out, a
// player would let an indoor cat out.
constexpr std::array<std::string_view, 3> cat_potty_words{
    "going to need the litter box soon", "needing the litter box", "desperate for the litter box"};

// A level of 1 or below reads mild, 2 middle and anything above strong, so thirst at level 3 gives
// "very thirsty". A need past the table reads as its last row.
std::string_view need_phrase(Species species, Need need, int level) {
    const size_t row = std::min<size_t>(static_cast<size_t>(need), need_count - 1);
    const size_t column = level <= 1 ? 0 : level == 2 ? 1 : 2;
    if (species == Species::cat && need == Need::potty) return cat_potty_words[column];
    return need_words[row][column];
}

// The lowest single need feeds both mood_word and pet_summary's unhappy check.
double lowest_need(const Pet& pet) {
    return *std::min_element(pet.needs.begin(), pet.needs.end());
}

// Whole days of a time in seconds, rounded up; saturates, and not-a-number
// is 0.
int64_t days_rounded_up(double seconds) {
    // 90000 seconds is about 1.04 days, which rounds up to 2.
    const double days = std::ceil(seconds / 86400);
    if (std::isnan(days)) return 0;
    // The bound is the largest int64 written as a double, so a value too big to convert returns
    // the limit instead of being cast.
    if (days >= 9223372036854775807.0) return INT64_MAX;
    if (days <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(days);
}

std::string grooming_piece(const Pet& pet) {
    struct Words {
        std::string_view fair, poor, bad;
    };
    static constexpr std::array<Words, 3> rows{{
        {"{} coat could use a brushing soon", "{} coat is getting tangled",
         "{} coat is badly matted"},
        {"{} nails will need a trim before long", "{} nails are long", "{} nails are very long"},
        {"{} could use a bath soon", "{} needs a bath", "{} really smells and needs a bath"},
    }};
    std::vector<std::string> phrases;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double value = pet.grooming[i];
        // Written as "not below 70" so that a NaN value is skipped too; values of 70 and above get
        // no mention.
        if (!(value < 70)) continue;
        // A value of 50 reads fair, 20 reads poor and 10 reads bad.
        const std::string_view text = value >= 40   ? rows[i].fair
                                      : value >= 15 ? rows[i].poor
                                                    : rows[i].bad;
        // The bath is about the pet itself, the coat and nails are its own.
        phrases.push_back(fill(text, {i == 2 ? she_he(pet.sex) : her_his(pet.sex)}));
    }
    // Empty when every grooming value is 70 or above, so pet_summary adds nothing.
    if (phrases.empty()) return {};
    return fill(" Grooming: {}.", {capitalize_first(join_and(phrases))});
}

std::string_view waiting_event_text(EventKind kind) {
    if (kind == EventKind::none) return {};
    return event_row(kind).waits.status;
}

// Hour 0 reads "about 12 AM" and 13 reads "about 1 PM"; hours past 23 wrap around the day.
std::string dog_time(uint32_t hour) {
    const uint32_t h = hour % 24;
    const uint32_t twelve = h % 12 == 0 ? 12 : h % 12;
    return fill("about {} {}", {uint_text(twelve), h < 12 ? "AM" : "PM"});
}

std::string weight_text(const Pet& pet) {
    const double w = current_weight(pet);
    // Under 10 pounds the weight shows one decimal; heavier pets get a whole number through
    // round_dollars.
    if (w < 10) return fill("{} pounds", {fixed_text(w, 1)});
    return fill("{} pounds", {int_text(round_dollars(w))});
}

std::string_view weight_word(const Pet& pet) {
    // With an adult weight of 20, extra weight over 3 reads overweight and extra weight over 1.4
    // reads a little heavy.
    if (pet.extra_weight > 0.15 * pet.adult_weight) return ", overweight";
    if (pet.extra_weight > 0.07 * pet.adult_weight) return ", a little heavy";
    return ", just right";
}

std::string_view health_word(const Pet& pet) {
    if (pet.dying) return "dying";
    if (pet.health >= 80) return "great";
    if (pet.health >= 60) return "good";
    if (pet.health >= 35) return "fair";
    return "poor";
}

std::string checkup_sentence(const Pet& pet) {
    // A time left of zero, below zero or NaN counts as overdue.
    if (!(pet.checkup_in > 0)) return "Checkup and shots: overdue.";
    const int64_t days = days_rounded_up(pet.checkup_in);
    // More than seven days are counted out and seven or fewer read as this week; 700000 seconds is
    // about 8.1 days, which rounds up to 9.
    if (days > 7) {
        return fill("Checkup and shots: up to date, next due in {} days.", {int_text(days)});
    }
    return "Checkup and shots: due this week.";
}

std::string behaviour_item(const Pet& pet, const Issue& issue) {
    const double s = issue.severity;
    // A severity of zero or below, or NaN, means the issue is solved.
    if (!(s > 0)) return fill("{} {}.", {pet.name, issue_solved_text(pet.species, issue.kind)});
    // A mild issue whose progress has passed 1 is told as lingering, not as nearly gone.
    if (s <= 0.35 && issue.progress > 1) {
        return fill("{}'s {}: much milder now, and may never go away completely.",
                    {pet.name, issue_name_text(pet.species, issue.kind)});
    }
    // A severity of 0.8 reads just starting, 0.5 getting better and 0.36 almost there.
    const std::string_view progress = s >= 0.75  ? "just starting to get better"
                                      : s >= 0.4 ? "getting better"
                                                 : "almost there";
    return fill("{} {}: {}. {}.",
                {pet.name, issue_reveal_text(pet.species, issue.kind), progress,
                 capitalize_first(issue_help_hint(pet.sex, pet.species, issue.kind))});
}

}  // namespace

std::vector<std::string> need_phrases(Species species,
                                      const std::vector<std::pair<Need, int>>& needs) {
    std::vector<std::string> phrases;
    phrases.reserve(needs.size());
    for (const auto& [need, level] : needs)
        phrases.emplace_back(need_phrase(species, need, level));
    return phrases;
}

std::string_view mood_word(const Pet& pet) {
    const double lowest = lowest_need(pet);
    double sum = 0;
    for (const double need : pet.needs)
        sum += need;
    const double mean = sum / need_count;
    // Any need under 15 makes the pet unhappy whatever the mean. Happy also needs every need at 40
    // or more, so a mean of 80 with one need at 30 is only content.
    if (lowest < 15) return "unhappy";
    if (mean >= 75 && lowest >= 40) return "happy";
    if (mean >= 55) return "content";
    return "a bit down";
}

std::string tray_status_line(const Pet& pet) {
    if (pet.dying) return fill("{} is dying! Open the game and press V", {pet.name});
    const auto pressing = pressing_needs(pet);
    // Only a first pressing need at level 2 or above takes the tray line; a milder one gives way
    // to illness or mood.
    if (!pressing.empty() && pressing.front().second >= 2) {
        return fill("{} is {}", {pet.name, need_phrase(pet.species, pressing.front().first,
                                                       pressing.front().second)});
    }
    if (pet.sick == Illness::none) return fill("{} is {}", {pet.name, mood_word(pet)});
    return fill("{} {}", {pet.name, illness_info(pet.sick).state});
}

std::string pet_summary(const Pet& pet) {
    std::string text;
    // Any dying warning leads the summary, ahead of the needs.
    if (const auto warning = dying_warning_line(pet)) text = *warning + " ";

    const auto pressing = pressing_needs(pet);
    if (!pressing.empty()) {
        text += fill("{} is {}.", {pet.name, join_and(need_phrases(pet.species, pressing))});
    } else {
        text += fill("{} has everything {} needs.", {pet.name, she_he(pet.sex)});
    }

    std::string_view mood;
    // The mood goes unhappy first, then to any illness other than old age, and only then to
    // mood_word.
    if (lowest_need(pet) < 15 || pet.dying) {
        mood = "unhappy";
    } else if (pet.sick != Illness::none && pet.sick != Illness::oldage) {
        mood = "not feeling well";
    } else {
        mood = mood_word(pet);
    }
    text += fill(" Overall {}'s {}.", {pet.name, mood});

    if (std::holds_alternative<Sleeping>(pet.activity)) {
        text += fill(" {} is asleep right now.", {she_he_cap(pet.sex)});
    }
    if (pet.mess_room != no_room) {
        text += fill(" There's an accident to clean up in {}.",
                     {room_name(static_cast<Room>(pet.mess_room))});
    }
    if (food_bags_for_species(pet).empty()) {
        text += fill(" You're out of {} food.", {pet.species == Species::cat ? "cat" : "dog"});
    }
    if (std::holds_alternative<InCrate>(pet.activity)) {
        text += fill(" {} is in {} {}.", {she_he_cap(pet.sex), her_his(pet.sex),
                                          pet.species == Species::cat ? "carrier" : "crate"});
    }
    if (pet.event.kind == EventKind::stuck_up_high) {
        text +=
            fill(" {} is stuck up high and needs your help to get down.", {she_he_cap(pet.sex)});
    }
    if (!(pet.checkup_in > 0)) text += fill(" {}'s checkup is overdue.", {pet.name});
    text += grooming_piece(pet);
    if (const std::string_view event = waiting_event_text(pet.event.kind); !event.empty()) {
        text += " " + fill(event, {pet.name});
        // Behind another pet's answers, where to answer isn't at the top yet.
        if (!pet.house.answers_ahead)
            text += " " + event_prompt(pet, pet.event.kind, pet.house.answer_rows);
    }
    if (pet.special_show.kind != ShowKind::none) {
        // The kind is clamped before indexing show_level, because the special show's kind can be
        // any byte.
        const auto kind =
            std::min<size_t>(static_cast<size_t>(pet.special_show.kind), show_kind_count - 1);
        const Show show{1, pet.special_show.kind, pet.show_level[kind]};
        text += fill(" A special {} is on today, with double prizes: press E.", {show_title(show)});
    }
    // The dog-time clock appears only once days have been sped up.
    if (pet.sped_up_days) text += fill(" It's {} in dog time.", {dog_time(pet.hour)});
    return text;
}

std::string status_report(const Pet& pet) {
    std::string sickness;
    if (pet.dying) {
        // With no warning line the sickness part is empty.
        sickness = dying_warning_line(pet).value_or("");
    } else if (pet.sick == Illness::none) {
        sickness = "No sickness or injuries.";
    } else {
        sickness = fill("Sickness: {}.", {illness_info(pet.sick).phrase});
    }

    std::vector<std::string> items;
    // Only revealed issues are listed; if none are revealed the behaviour part is empty and the
    // report ends after the checkup sentence.
    for (const Issue& issue : pet.issues) {
        if (issue.revealed) items.push_back(behaviour_item(pet, issue));
    }
    std::string behaviour;
    if (!items.empty()) {
        behaviour = " Behavior:";
        for (const std::string& item : items)
            behaviour += " " + item;
    }

    return fill("{}'s health: {}. Weight: {}{}. Age: {}. {} Last vet visit: {}. {}{}",
                {pet.name, health_word(pet), weight_text(pet), weight_word(pet),
                 age_text(pet.age_days), sickness, pet.last_vet, checkup_sentence(pet), behaviour});
}

}  // namespace tw
