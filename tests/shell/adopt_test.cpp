/*
 * Tests the adoption pages and their finish. adopt_next takes the AdoptState and a chosen row and
 * returns a step that either names the next page in show, which the caller must store in
 * state.page, or leaves show empty and says why in speak; adopt_back and adopt_chosen_row read the
 * same state to step back and highlight. adopt_page_view turns a GameState into the page's text
 * and controls, and finish_adoption, on the name page, starts a household, adds a pet, or refuses.
 */
#include "shell/adopt.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "breeds/breeds.h"
#include "game_folder.h"
#include "pet/home/household.h"
#include "save/household_file.h"
#include "save/paths.h"
#include "save/save_text.h"

namespace tw {
namespace {

// Walks the pages with the given rows from the first page on.
void walk(AdoptState& state, std::initializer_list<int> rows) {
    // An ASSERT inside this helper returns only from walk, so the test itself goes on after a
    // refused row; callers check state.page afterwards.
    for (int row : rows) {
        const AdoptStep step = adopt_next(state, row);
        ASSERT_TRUE(step.show.has_value()) << "row " << row << " on page " << int(state.page);
        state.page = *step.show;
    }
}

TEST(AdoptPages, DogAndCatTakeTheirOwnPathsToTheName) {
    AdoptState dog;
    walk(dog, {0, 2, 0, 0, 1});  // dog, third breed, first colour, boy, grown up
    EXPECT_EQ(dog.page, AdoptPage::name);
    EXPECT_EQ(dog.species, Species::dog);
    EXPECT_EQ(dog.breed, 2u);
    EXPECT_FALSE(dog.breed2);
    EXPECT_EQ(dog.color, breed_colors(Species::dog, 2, false, 0)[0]);
    EXPECT_EQ(dog.sex, Sex::boy);
    EXPECT_EQ(dog.age, 1);

    AdoptState cat;
    walk(cat, {1, 0, 99, 1, 7, 1});  // a colour past the end takes the first
    EXPECT_EQ(cat.page, AdoptPage::name);
    EXPECT_EQ(cat.species, Species::cat);
    EXPECT_EQ(cat.color, breed_colors(Species::cat, 0, false, 0)[0]);
    EXPECT_EQ(cat.sex, Sex::girl);
    EXPECT_EQ(cat.age, 2);
    EXPECT_TRUE(cat.outdoor);
    // A cat has one page more than a dog, indoor, so back from the name leads there rather than to
    // age.
    EXPECT_EQ(adopt_back(cat), AdoptPage::indoor);
    EXPECT_EQ(adopt_back(dog), AdoptPage::age);
}

TEST(AdoptPages, AMixNeedsTwoDifferentBreeds) {
    AdoptState state;
    // A breed row equal to the breed count, one past the last breed, picks a mix, which asks for a
    // first and then a second breed.
    walk(state, {0, static_cast<int>(dog_breeds().size()), 4});
    EXPECT_EQ(state.page, AdoptPage::second_breed);
    const AdoptStep same = adopt_next(state, 4);
    // A repeated breed gives no next page, only a spoken reason, and state.page stays on
    // second_breed.
    EXPECT_FALSE(same.show);
    EXPECT_EQ(same.speak, "Pick a different breed from the first one.");
    walk(state, {6});
    EXPECT_EQ(state.page, AdoptPage::color);
    EXPECT_EQ(state.breed2, 6u);
    // With breed2 set, back from the colour page returns to the second breed rather than the breed
    // list.
    EXPECT_EQ(adopt_back(state), AdoptPage::second_breed);

    GameState game;
    game.adopt = state;
    const AdoptPageView view = adopt_page_view(game);
    EXPECT_EQ(view.text, "What color is your " + std::string(dog_breeds()[4].name) + " and " +
                             std::string(dog_breeds()[6].name) + " mix?");
    EXPECT_EQ(view.rows.size(), breed_colors(Species::dog, 4, true, 6).size());
}

TEST(AdoptPages, BackLeadsToThePreviousPage) {
    const struct {
        AdoptPage from;
        bool mix;
        std::optional<AdoptPage> to;
    } cases[] = {
        {AdoptPage::first_breed, false, AdoptPage::breed},
        {AdoptPage::second_breed, true, AdoptPage::first_breed},
        {AdoptPage::color, false, AdoptPage::breed},
        {AdoptPage::sex, false, AdoptPage::color},
        {AdoptPage::age, false, AdoptPage::sex},
        {AdoptPage::indoor, false, AdoptPage::age},
        {AdoptPage::breed, false, AdoptPage::species},
        {AdoptPage::species, false, std::nullopt},
    };
    for (const auto& c : cases) {
        AdoptState state;
        state.page = c.from;
        // Only the second_breed case marks a mix; the other pages are stepped back from as for a
        // pure breed.
        if (c.mix) state.breed2 = 1;
        EXPECT_EQ(adopt_back(state), c.to) << int(c.from);
    }
}

// Back all the way from the name: each page highlights the row it was left
// by, so Enter there changes nothing. The mix was picked after a pure breed
// had been, and the refused second breed was never chosen.
TEST(AdoptPages, GoingBackHighlightsWhatWasChosen) {
    const int mixed = static_cast<int>(cat_breeds().size());
    AdoptState state;
    walk(state, {1, 2});
    // Back to the breed list after a pure breed, so the mix below replaces a choice already made.
    state.page = *adopt_back(state);
    walk(state, {mixed, 3});
    // The same breed twice is refused here and must not be remembered as the second breed.
    EXPECT_FALSE(adopt_next(state, 3).show);
    walk(state, {5, 2, 1, 2, 1});
    ASSERT_EQ(state.page, AdoptPage::name);
    const std::pair<AdoptPage, size_t> back_to[] = {
        {AdoptPage::indoor, 1},
        {AdoptPage::age, 2},
        {AdoptPage::sex, 1},
        {AdoptPage::color, 2},
        {AdoptPage::second_breed, 5},
        {AdoptPage::first_breed, 3},
        {AdoptPage::breed, static_cast<size_t>(mixed)},
        {AdoptPage::species, 1},
    };
    for (const auto& [page, row] : back_to) {
        const std::optional<AdoptPage> back = adopt_back(state);
        ASSERT_EQ(back, page);
        // The row is asked for before state.page moves on; the breed page shows the mix row, not
        // the pure breed 2 chosen first.
        EXPECT_EQ(adopt_chosen_row(state, page), row) << int(page);
        state.page = page;
    }
}

TEST(AdoptPages, TheFirstPageSaysWhoIsAdopting) {
    GameState game;
    AdoptPageView view = adopt_page_view(game);
    EXPECT_EQ(view.text, "Welcome to Tailwick! First, would you like a dog or a cat?");
    EXPECT_FALSE(view.back_shown);
    game.tick.said_goodbye = true;
    EXPECT_EQ(adopt_page_view(game).text,
              "When you're ready, choose a new pet. First, a dog or a cat?");
    game.adopt.opened_from_game = true;
    view = adopt_page_view(game);
    EXPECT_EQ(view.text,
              "Adopt a pet. The fee is $30, paid when you bring your new pet home. First, a dog "
              "or a cat? (Escape goes back.)");
    // Opened from the game, Escape leads back and the back control is shown.
    EXPECT_TRUE(view.back_shown);
    game.adopt.page = AdoptPage::name;
    view = adopt_page_view(game);
    EXPECT_FALSE(view.list_shown);
    EXPECT_TRUE(view.done_button);
}

TEST(AdoptName, CapitalisedOnlyWhenTypedWithoutCapitals) {
    // Only a name typed with no capital at all gets its first letter raised; any capital leaves it
    // alone, and surrounding spaces and tabs are trimmed.
    EXPECT_EQ(adoption_name("rex"), "Rex");
    EXPECT_EQ(adoption_name("McTavish"), "McTavish");
    EXPECT_EQ(adoption_name("rEX"), "rEX");
    EXPECT_EQ(adoption_name("  Bo \t"), "Bo");
    // The raised letter can be a non-ASCII one.
    EXPECT_EQ(adoption_name("éclair"), "Éclair");
    EXPECT_EQ(adoption_name("   "), "");
}

class AdoptDone : public GameFolderTest {
protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        // Every finish test starts on the name page, in the folder and game the GameFolderTest
        // fixture sets up.
        game.adopt.page = AdoptPage::name;
    }
};

TEST_F(AdoptDone, TheFirstPetStartsAHouseholdAndSavesIt) {
    game.tick.said_goodbye = true;
    Supplies kept;
    kept.money = 500;
    game.tick.kept_supplies = kept;
    // A first pet after a goodbye: the money check expects at least the 500 kept, and the goodbye
    // and kept supplies are cleared once the household starts.
    const AdoptFinish done = finish_adoption(game, " rex ", 7);
    ASSERT_EQ(done.outcome, AdoptOutcome::started);
    ASSERT_TRUE(game.household);
    EXPECT_EQ(game.household->pets[0].name, "Rex");
    EXPECT_EQ(done.note.rfind("Welcome home, Rex! ", 0), 0u);
    EXPECT_FALSE(game.tick.kept_supplies);
    EXPECT_FALSE(game.tick.said_goodbye);
    EXPECT_TRUE(game.settings.alpha5_told && game.settings.alpha6_told);
    EXPECT_TRUE(file_exists(join_path(root_, "Settings.txt")));
    EXPECT_GE(game.household->supplies.money, 500);
}

// Started over beside an old game's household file, which the player may
// keep: the new game's saves are numbered past it, so a first save cut
// short is finished as the new game's, never taken for an older one.
TEST_F(AdoptDone, ANewGameSavesPastTheOldGamesFiles) {
    Household old = new_household(Pet{});
    old.save_number = 35;
    ASSERT_FALSE(write_file_safely(household_path(root_), write_household_file(old)).has_value());
    ASSERT_EQ(finish_adoption(game, "Bella", 7).outcome, AdoptOutcome::started);
    // The old file's save number is 35, so the new game's first save is numbered 36.
    EXPECT_EQ(save_number_of(text_at(household_path(root_))), 36u);
}

TEST_F(AdoptDone, AFailedFirstSaveKeepsTheSuppliesAndTheGoodbye) {
    ASSERT_FALSE(write_file_safely(join_path(root_, "blocker"), "x").has_value());
    // game.folder now names a plain file, so no save can be written under it.
    game.folder = join_path(root_, "blocker");
    game.tick.said_goodbye = true;
    game.tick.kept_supplies = Supplies{};
    const AdoptFinish done = finish_adoption(game, "Rex", 7);
    EXPECT_EQ(done.outcome, AdoptOutcome::save_failed);
    EXPECT_FALSE(done.error.empty());
    // On a failed save nothing is started: no household, and the goodbye and kept supplies wait
    // for another try.
    EXPECT_FALSE(game.household);
    EXPECT_TRUE(game.tick.kept_supplies);
    EXPECT_TRUE(game.tick.said_goodbye);
}

TEST_F(AdoptDone, EmptyAndTakenNamesStay) {
    // An all-space name is asked for again; the default species here is a dog, hence "your dog".
    EXPECT_EQ(finish_adoption(game, "  ", 7).speak, "Please type a name for your dog.");
    ASSERT_EQ(finish_adoption(game, "Rex", 7).outcome, AdoptOutcome::started);
    game.adopt.opened_from_game = true;
    // Name checks ignore case and surrounding spaces, but the refusal quotes the name trimmed, in
    // the case typed.
    const AdoptFinish again = finish_adoption(game, "REX ", 8);
    EXPECT_EQ(again.outcome, AdoptOutcome::stay);
    EXPECT_EQ(again.speak, "You already have a pet named REX. Please pick another name.");
}

// Every refused name keeps the page and its choices as they were, so the
// name typed next is adopted on its own, whatever was refused before it.
TEST_F(AdoptDone, ARefusedNameLeavesTheNextOneToJoinAlone) {
    ASSERT_EQ(finish_adoption(game, "Coco", 7).outcome, AdoptOutcome::started);
    const int64_t money = game.household->supplies.money;
    const struct {
        const char* typed;
        const char* said;
    } refusals[] = {
        {"", "Please type a name for your dog."},
        {" \t ", "Please type a name for your dog."},
        {"coco", "You already have a pet named Coco. Please pick another name."},
        {" COCO ", "You already have a pet named COCO. Please pick another name."},
        // Another name, but the same file as Coco's.
        {"Co/co", "You already have a pet named Co/co. Please pick another name."},
    };
    // Set once before the loop: a refusal must leave it set, unlike a join, which clears it.
    game.adopt.opened_from_game = true;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.typed);
        const AdoptFinish done = finish_adoption(game, refusal.typed, 8);
        EXPECT_EQ(done.outcome, AdoptOutcome::stay);
        EXPECT_EQ(done.speak, refusal.said);
        EXPECT_TRUE(game.adopt.opened_from_game);
        EXPECT_EQ(game.household->pets.size(), 1u);
        EXPECT_EQ(game.household->supplies.money, money);
    }
    // After all the refusals the next name joins alone, capitalised, as the second pet.
    ASSERT_EQ(finish_adoption(game, "bo", 9).outcome, AdoptOutcome::joined);
    ASSERT_EQ(game.household->pets.size(), 2u);
    EXPECT_EQ(game.household->pets[1].name, "Bo");
}

TEST_F(AdoptDone, OneMorePetJoinsOrIsRefused) {
    ASSERT_EQ(finish_adoption(game, "Rex", 7).outcome, AdoptOutcome::started);
    game.household->supplies.money = 100;
    game.adopt.opened_from_game = true;
    const AdoptFinish joined = finish_adoption(game, "Lady", 8);
    EXPECT_EQ(joined.outcome, AdoptOutcome::joined);
    EXPECT_FALSE(game.adopt.opened_from_game);
    ASSERT_EQ(game.household->pets.size(), 2u);
    EXPECT_EQ(game.shown_pet, 1u);
    EXPECT_EQ(joined.lines.front().text.rfind("Welcome home, Lady!", 0), 0u);

    game.settings.pet_cap = 1;  // two pets allowed
    game.adopt.opened_from_game = true;
    // With two pets already, one more would pass the limit, so nothing joins and the reply gives
    // both the count and the limit.
    const AdoptFinish refused = finish_adoption(game, "Scout", 9);
    EXPECT_EQ(refused.outcome, AdoptOutcome::refused);
    EXPECT_EQ(refused.speak,
              "You have 2 pets, the most allowed by Settings (2). You can change that in "
              "Settings.");
    EXPECT_EQ(game.household->pets.size(), 2u);
}

}  // namespace
}  // namespace tw
