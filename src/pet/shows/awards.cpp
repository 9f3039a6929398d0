/*
 * Turns a pet's stored awards into report text: one sentence per award, a count of trophies
 * against ribbons, and the trophy case report built from both. The word helpers fall back to an
 * edge value for any out-of-range number instead of reading past their arrays.
 */
#include "pet/shows/awards.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/text.h"
#include "pet/shows/show_tables.h"
#include "pet/shows/show_title.h"

namespace tw {

namespace {

// Only a first place above the lowest level counts; a level-1 first place is a blue ribbon,
// matching prize_word.
bool is_trophy(const Award& award) {
    return award.place == 1 && award.level > 1;
}

std::string_view place_word(uint8_t place) {
    static constexpr std::array<std::string_view, 5> words{
        "First place", "Second place", "Third place", "Fourth place", "Fifth place"};
    // Places 1 to 4 pick their own word; any other value, 0 included, reads as "Fifth place".
    return words[place >= 1 && place <= 4 ? place - 1 : 4];
}

std::string_view prize_word(uint8_t place, ShowLevel level) {
    if (place == 1) return level > 1 ? "trophy" : "blue ribbon";
    if (place == 2) return "red ribbon";
    return "yellow ribbon";
}

std::string_view month_name(uint16_t month) {
    static constexpr std::array<std::string_view, 12> names{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // Month 0 reads as January and anything past 12 as December, so the index stays within 0..11.
    return names[month == 0 ? 0 : std::min<uint16_t>(month, 12) - 1];
}

}  // namespace

std::string award_line(const Award& award) {
    const Show show{award.special, award.kind, award.level};
    const std::string date =
        fill("{} {}, {}", {month_name(award.month), uint_text(award.day), uint_text(award.year)});
    return fill("{}, {}{}, {}: {} and {}",
                {place_word(award.place), award.special ? "special " : "", show_title(show), date,
                 prize_word(award.place, award.level), money_text(award.amount)});
}

std::string describe_awards(const std::vector<Award>& awards) {
    uint64_t trophies = 0;
    for (const Award& award : awards)
        trophies += is_trophy(award) ? 1 : 0;
    // Every award that is not a trophy is a ribbon, so the two counts always add up to the list's
    // size.
    const uint64_t ribbons = awards.size() - trophies;
    std::vector<std::string> parts;
    if (trophies == 1) parts.emplace_back("1 trophy");
    if (trophies > 1) parts.push_back(fill("{} trophies", {uint_text(trophies)}));
    if (ribbons == 1) parts.emplace_back("1 ribbon");
    if (ribbons > 1) parts.push_back(fill("{} ribbons", {uint_text(ribbons)}));
    return join_and(parts);
}

std::vector<std::string> trophy_case_text(const Pet& pet) {
    if (pet.awards.empty()) {
        return {fill("No ribbons or trophies yet. Enter a dog show or trick contest with {} (E).",
                     {pet.name})};
    }
    int64_t total = 0;
    // saturating_add keeps a long list of large prizes from overflowing the total.
    for (const Award& award : pet.awards)
        total = saturating_add(total, award.amount);
    std::vector<std::string> texts{
        fill("{} has won {}, and {} in prizes.",
             {pet.name, describe_awards(pet.awards), money_text(total)})};
    // Awards are appended as they are won, so walking backwards lists the newest first.
    for (auto it = pet.awards.rbegin(); it != pet.awards.rend(); ++it)
        texts.push_back(award_line(*it));
    return texts;
}

}  // namespace tw
