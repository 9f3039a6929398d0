/*
 * Builds the start-up text and decides the first window step. startup_notes appends each once-only
 * note whose flag is set to the pets' whereabouts, and clears that flag. to_crlf and
 * change_log_box_text prepare text for a multi-line box. first_opening_step picks what comes next
 * from the arguments and the settings.
 */
#include "shell/startup_notes.h"

#include "base/text.h"
#include "pet/home/fixtures.h"
#include "pet/home/household_reports.h"
#include "pet/pronouns.h"
#include "update/update_info.h"

namespace tw {

namespace {

// Each note starts with a space because it is appended straight after the text before it.
constexpr std::string_view alpha5_note =
    " New in alpha 5: Settings has the game speed, day and night, six growing-up speeds, and how "
    "often random events happen. Press E for shows and contests, and J for odd jobs. Brushing, "
    "nail trims and baths are in the Things to do list.";
constexpr std::string_view alpha6_note =
    " New in alpha 6: cats, and more than one pet. Adopt a pet, or visit the animal shelter, from "
    "the Things to do list. A moves a pet to another room, and X scoops the litter box. The house "
    "has a laundry room and a bathroom now. Doors and gates, crates and carriers, and Where things "
    "go are in the list too.";
constexpr std::string_view starter_kit_note =
    " Something new: {} got a starter kit: a bag of food, a squeaky toy, and ${} to spend. Press "
    "M for money and supplies, and U for the pet store.";
constexpr std::string_view free_crate_note =
    " Something new: {} got a free basic crate. Crate or carrier, in the Things to do list, puts "
    "{} "
    "in or lets {} out. The pet store has better ones.";
// The dollar figure filled into the starter kit note.
constexpr int64_t starter_kit_dollars = 210;

}  // namespace

std::string startup_notes(GameState& game) {
    Household& household = *game.household;
    std::string notes = describe_where_pets_are(household);

    bool told_new = false;
    if (!game.settings.alpha5_told) {
        notes += alpha5_note;
        game.settings.alpha5_told = 1;
        told_new = true;
    }
    if (!game.settings.alpha6_told) {
        notes += alpha6_note;
        game.settings.alpha6_told = 1;
        told_new = true;
    }
    // A failed save only means the notes come again next time.
    if (told_new) (void)save_settings(game.folder, game.settings);

    if (household.upgrade_notice) {
        household.upgrade_notice = 0;
        notes += announce_house_upgrade(household);
    }
    for (Pet& pet : household.pets) {
        if (pet.starter_kit_notice) {
            pet.starter_kit_notice = false;
            notes += fill(starter_kit_note, {pet.name, int_text(starter_kit_dollars)});
        }
        if (pet.free_crate_notice) {
            pet.free_crate_notice = false;
            const std::string_view her = her_him(pet.sex);
            // The note has three slots: the name, then the pronoun twice.
            notes += fill(free_crate_note, {pet.name, her, her});
        }
    }
    return notes;
}

std::string to_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

FirstOpening first_opening_step(std::span<const std::string> arguments, const Settings& settings) {
    // Stopping one short of the end means a trailing "--updated-from" with no version after it is
    // ignored, and the settings decide.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        // An update's arguments take precedence over the update question and the policy.
        if (arguments[i] == "--updated-from")
            return {FirstOpeningStep::show_whats_new, arguments[i + 1]};
    }
    if (!settings.updates_asked) return {FirstOpeningStep::ask_update_policy, {}};
    if (update_policy(settings) == UpdatePolicy::never_check) return {FirstOpeningStep::nothing, {}};
    return {FirstOpeningStep::check_silently, {}};
}

std::string updated_to_label() {
    // The ampersand marks the label's access key.
    return fill("&Updated to {}. What's new:", {version_label(running_version)});
}

std::string change_log_box_text(std::string_view whats_new) {
    const std::string crlf = to_crlf(whats_new);
    std::string out;
    out.reserve(crlf.size());
    for (size_t i = 0; i < crlf.size(); ++i) {
        // Example: "a\r\nb" becomes "a\r\r\nb" in to_crlf, and skipping the first CR brings it
        // back to "a\r\nb"; a lone "\n" becomes "\r\n".
        if (crlf.compare(i, 3, "\r\r\n") == 0) continue;  // the first CR of CR CR LF goes
        out += crlf[i];
    }
    return out;
}

}  // namespace tw
