/*
 * These tests cover startup_notes, which builds the text told when the game opens. It starts with
 * where the pets are, then the alpha 5 and alpha 6 news unless the settings say they were told,
 * then the house upgrade note. Each pet's notes follow in pet order, the starter kit before the
 * free crate. Every notice flag it tells is cleared, and the settings are saved only when a told
 * flag changed. The file also covers to_crlf, first_opening_step and the texts of the what's-new
 * window.
 */
#include "shell/startup_notes.h"

#include <gtest/gtest.h>

#include "../save/temp_folder.h"
#include "pet/home/fixtures.h"
#include "pet/home/household_reports.h"
#include "save/paths.h"
#include "save/settings.h"

namespace tw {
namespace {

// Runs in a fresh temporary folder, root_, which also becomes the game's folder, so saved settings
// can be loaded back.
class StartupNotes : public TempFolderTest {
protected:
    // The first pet founds the household and the rest are added in order, so at least one pet must
    // be given.
    GameState game_of(std::vector<Pet> pets) {
        GameState game;
        game.folder = root_;
        game.household = new_household(std::move(pets.front()));
        for (size_t i = 1; i < pets.size(); ++i)
            add_pet(*game.household, std::move(pets[i]));
        return game;
    }
};

Pet pet(Species species, const char* name, Sex sex) {
    // Every test pet has the same seed, 99, and no colour, so only species, name and sex differ.
    return new_pet(species, name, sex, 0, false, 0, "", 1, 99);
}

TEST_F(StartupNotes, EverythingOnceInOrder) {
    GameState game =
        game_of({pet(Species::dog, "Rex", Sex::boy), pet(Species::cat, "Misty", Sex::girl)});
    Household& household = *game.household;
    // One flag of each kind is set, and Misty has two, to check the order within a pet as well as
    // across pets.
    household.upgrade_notice = 1;
    household.pets[0].free_crate_notice = 1;
    household.pets[1].starter_kit_notice = 1;
    household.pets[1].free_crate_notice = 1;

    // The pet notes use the pet's pronoun, "him" for Rex and "her" for Misty.
    const std::string expected =
        describe_where_pets_are(household) +
        " New in alpha 5: Settings has the game speed, day and night, six growing-up speeds, "
        "and how often random events happen. Press E for shows and contests, and J for odd "
        "jobs. Brushing, nail trims and baths are in the Things to do list."
        " New in alpha 6: cats, and more than one pet. Adopt a pet, or visit the animal "
        "shelter, from the Things to do list. A moves a pet to another room, and X scoops the "
        "litter box. The house has a laundry room and a bathroom now. Doors and gates, crates "
        "and carriers, and Where things go are in the list too." +
        announce_house_upgrade(household) +
        " Something new: Rex got a free basic crate. Crate or carrier, in the Things to do "
        "list, puts him in or lets him out. The pet store has better ones."
        " Something new: Misty got a starter kit: a bag of food, a squeaky toy, and $210 to "
        "spend. Press M for money and supplies, and U for the pet store."
        " Something new: Misty got a free basic crate. Crate or carrier, in the Things to do "
        "list, puts her in or lets her out. The pet store has better ones.";
    EXPECT_EQ(startup_notes(game), expected);

    // Every flag is cleared, and the settings with the told flags are saved.
    EXPECT_EQ(household.upgrade_notice, 0);
    for (const Pet& p : household.pets) {
        EXPECT_EQ(p.starter_kit_notice, 0);
        EXPECT_EQ(p.free_crate_notice, 0);
    }
    // Reading the file back shows the told flags were written to the folder, not only set in
    // memory.
    const Settings saved = load_settings(root_);
    EXPECT_EQ(saved.alpha5_told, 1u);
    EXPECT_EQ(saved.alpha6_told, 1u);

    // A second opening tells only where the pets are.
    EXPECT_EQ(startup_notes(game), describe_where_pets_are(household));
}

TEST_F(StartupNotes, NothingNewSavesNoSettings) {
    GameState game = game_of({pet(Species::dog, "Rex", Sex::boy)});
    game.settings.alpha5_told = 1;
    game.settings.alpha6_told = 1;
    // With both alphas already told and no notice flags set, only the pets' places are said.
    EXPECT_EQ(startup_notes(game), describe_where_pets_are(*game.household));
    // The settings path is expected to read as "(none)", so nothing was written there.
    EXPECT_EQ(text_at(settings_path(root_)), "(none)");
}

TEST_F(StartupNotes, OnlyAlphaSix) {
    GameState game = game_of({pet(Species::dog, "Rex", Sex::boy)});
    game.settings.alpha5_told = 1;
    const std::string notes = startup_notes(game);
    // The alpha 5 news is skipped on its own flag while the alpha 6 news is still told.
    EXPECT_EQ(notes.find(" New in alpha 5"), std::string::npos);
    EXPECT_NE(notes.find(" New in alpha 6: cats"), std::string::npos);
}

TEST(ToCrlf, OnlyLineFeedsChange) {
    // Only line feeds gain a CR: "b\r\n" becomes "b\r\r\n", and a lone CR is left as is.
    EXPECT_EQ(to_crlf("a\nb\r\nc\r"), "a\r\nb\r\r\nc\r");
    EXPECT_EQ(to_crlf(""), "");
    EXPECT_EQ(to_crlf("\n\n"), "\r\n\r\n");
}

// Each case pairs the arguments and two update settings with the step and version expected.
struct FirstOpeningCase {
    const char* what;
    std::vector<std::string> arguments;
    uint8_t updates_asked;
    uint64_t updates;
    FirstOpeningStep step;
    const char* updated_from;
};

TEST(FirstOpening, StepFromArgumentsAndSettings) {
    using S = FirstOpeningStep;
    // An "--updated-from" flag followed by a version always shows what's new, with that version. A
    // flag with nothing after it counts as absent. Otherwise updates_asked 0 asks for the update
    // policy, updates 0 or 1 checks silently, and 2 does nothing.
    const FirstOpeningCase cases[] = {
        {"updated", {"--updated-from", "0.7.2"}, 1, 0, S::show_whats_new, "0.7.2"},
        {"updated, never asked", {"--updated-from", "0.6"}, 0, 2, S::show_whats_new, "0.6"},
        {"updated, among others", {"x", "--updated-from", "0.7", "y"}, 1, 2, S::show_whats_new,
         "0.7"},
        {"flag with no version", {"--updated-from"}, 1, 0, S::check_silently, ""},
        {"flag last, never asked", {"x", "--updated-from"}, 0, 0, S::ask_update_policy, ""},
        {"never asked", {}, 0, 0, S::ask_update_policy, ""},
        {"never asked, checks off", {}, 0, 2, S::ask_update_policy, ""},
        {"put in by themselves", {}, 1, 0, S::check_silently, ""},
        {"ask first", {}, 1, 1, S::check_silently, ""},
        {"never check", {}, 1, 2, S::nothing, ""},
    };
    for (const FirstOpeningCase& c : cases) {
        Settings settings;
        settings.updates_asked = c.updates_asked;
        settings.updates = c.updates;
        const FirstOpening opening = first_opening_step(c.arguments, settings);
        EXPECT_EQ(opening.step, c.step) << c.what;
        EXPECT_EQ(opening.updated_from, c.updated_from) << c.what;
    }
}

TEST(FirstOpening, WhatsNewWindowTexts) {
    EXPECT_EQ(updated_to_label(), "&Updated to alpha 8. What's new:");
    // Line feeds become CR LF; a CR LF already there stays one break.
    EXPECT_EQ(change_log_box_text("Version 0.8.0 - toys\nMore toys.\r\nA park."),
              "Version 0.8.0 - toys\r\nMore toys.\r\nA park.");
    EXPECT_EQ(change_log_box_text(""), "");
    // A trailing lone CR is left untouched.
    EXPECT_EQ(change_log_box_text("a\r"), "a\r");
}

}  // namespace
}  // namespace tw
