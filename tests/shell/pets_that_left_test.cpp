// A pet that left the game never comes back, whatever failed as it left:
// an adoption whose first save failed, a pet that died while the past-pets
// list couldn't be written. Each start here is what the game does at start:
// it loads, then saves and backs up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"
#include "game_folder.h"
#include "pet/home/household.h"
#include "save/household_file.h"
#include "save/load_game.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_game.h"
#include "save/save_text.h"
#include "shell/adopt.h"
#include "shell/game_state.h"
#include "shell/saving.h"
#include "shell/tick.h"

namespace tw {
namespace {

// Each pet's number comes from its odd seed.
Pet dog(const char* name, uint64_t seed) {
    return new_pet(Species::dog, name, Sex::boy, 0, false, 0, "black", 1, seed);
}

// The pets of a start, by name in order, or "no game" / the load error.
std::vector<std::string> start(const std::string& folder) {
    LoadedGame game = load_game(folder);
    if (std::holds_alternative<NoGame>(game)) return {"no game"};
    if (const auto* error = std::get_if<LoadError>(&game)) return {error->text};
    Loaded& loaded = std::get<Loaded>(game);
    EXPECT_TRUE(loaded.notices.empty()) << loaded.notices.front();
    EXPECT_EQ(save_game(folder, loaded.household), std::nullopt);
    EXPECT_EQ(save_backups(folder, loaded.household), std::nullopt);
    std::vector<std::string> names;
    for (const Pet& pet : loaded.household.pets)
        names.push_back(pet.name);
    std::sort(names.begin(), names.end());
    return names;
}

// The files in "My pets" (not its backups) and in "Backups" that hold the pet.
int files_holding(const std::string& folder, uint64_t id) {
    int found = 0;
    for (const std::string& where : {pets_folder(folder), backups_folder(folder)}) {
        const std::optional<std::vector<std::string>> names = list_folder(where).names;
        if (!names) continue;
        for (const std::string& name : *names)
            found += pet_in_file(join_path(where, name)) == id ? 1 : 0;
    }
    return found;
}

int times_listed(const std::string& folder, uint64_t id) {
    const std::vector<PastPet> listed = load_past_pets(folder);
    return static_cast<int>(std::count_if(listed.begin(), listed.end(),
                                          [&](const PastPet& pet) { return pet.number == id; }));
}

std::vector<std::string> temporary_files(const std::string& folder) {
    std::vector<std::string> found;
    const std::optional<std::vector<std::string>> names = list_folder(pets_folder(folder)).names;
    for (const std::string& name : names.value_or(std::vector<std::string>{})) {
        if (name.ends_with(".saving")) found.push_back(name);
    }
    return found;
}

// Another program holding a file, as far as the game can tell: a folder in
// its place can be neither replaced nor removed.
void hold(const std::string& path) {
    ASSERT_FALSE(make_folders(join_path(path, "held")).has_value());
}

void let_go(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

class PetsThatLeft : public GameFolderTest {
protected:
    // A game folder of its own for each case, with its own game state.
    GameState& new_case(const std::string& name) {
        cases_.push_back(std::make_unique<GameState>());
        GameState& game = *cases_.back();
        game.folder = join_path(root_, name);
        game.adopt.page = AdoptPage::name;
        return game;
    }
    void TearDown() override {
        clear_file_failure_for_test();
        let_go_of_files_for_test();
        set_file_call_hook_for_test(nullptr);
        for (auto& game : cases_)
            wait_for_saves(game->saving.writer);
        GameFolderTest::TearDown();
    }
    std::vector<std::unique_ptr<GameState>> cases_;
};

// How the player came to the adoption window: a first run, or a start over
// (every pet file deleted, as the README says) with the old household file
// kept or deleted.
enum class Before : uint8_t { first_run, household_kept, household_deleted };

void set_up(const std::string& folder, Before before) {
    if (before == Before::first_run) return;
    ASSERT_FALSE(make_folders(pets_folder(folder)).has_value());
    if (before == Before::household_deleted) return;
    Household old = new_household(dog("Rex", 101));
    add_pet(old, dog("Mia", 103));
    old.save_number = 35;
    ASSERT_FALSE(write_file_safely(household_path(folder), write_household_file(old)));
}

// The calls of each kind that a first save makes, counted through the file
// module's seam.
std::array<int, 6> calls_counted{};

void count_call(FileCall call, const std::string&) {
    switch (call) {
        case FileCall::create: ++calls_counted[size_t(FileStep::create)]; break;
        case FileCall::write: ++calls_counted[size_t(FileStep::write)]; break;
        case FileCall::flush: ++calls_counted[size_t(FileStep::flush)]; break;
        case FileCall::replace: ++calls_counted[size_t(FileStep::replace)]; break;
        case FileCall::remove: ++calls_counted[size_t(FileStep::remove)]; break;
        case FileCall::make_folder: ++calls_counted[size_t(FileStep::make_folder)]; break;
        case FileCall::flush_folder: break;
    }
}

std::array<int, 6> first_save_calls(const std::string& folder, Before before) {
    set_up(folder, before);
    Household household = new_household(dog("Bella", 7));
    household.save_number = newest_save_number(folder);
    calls_counted = {};
    set_file_call_hook_for_test(count_call);
    EXPECT_EQ(save_game(folder, household), std::nullopt);
    set_file_call_hook_for_test(nullptr);
    return calls_counted;
}

// After the failed adoption of Bella, Coco is adopted on the same page and
// played with, the game quits, and it starts twice: Coco alone each time,
// and no file of Bella's is left.
void adopt_coco_play_quit_and_start_twice(GameState& game, uint64_t bella) {
    ASSERT_EQ(finish_adoption(game, "Coco", 9).outcome, AdoptOutcome::started);
    EXPECT_EQ(save_game(game.folder, *game.household), std::nullopt);  // a save in play
    EXPECT_TRUE(save_before_leaving(game).empty());                     // the quit
    wait_for_saves(game.saving.writer);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"Coco"}) << "start " << n + 1;
        EXPECT_EQ(files_holding(game.folder, bella), 0) << "start " << n + 1;
    }
}

TEST_F(PetsThatLeft, AnAdoptionWhoseFirstSaveFailsAtAnyFileCallLeavesTheNextPetAlone) {
    const uint64_t bella = dog("Bella", 7).id;
    const FileStep steps[] = {FileStep::make_folder, FileStep::create, FileStep::write,
                              FileStep::flush, FileStep::replace};
    const Before befores[] = {Before::first_run, Before::household_kept,
                              Before::household_deleted};
    std::array<int, 6> calls_of[3]{};
    for (const Before before : befores)
        calls_of[size_t(before)] =
            first_save_calls(join_path(root_, "count " + std::to_string(int(before))), before);
    int n = 0;
    for (const Before before : befores) {
        const std::array<int, 6>& calls = calls_of[size_t(before)];
        for (const FileStep step : steps) {
            for (int skip = 0; skip < calls[size_t(step)]; ++skip) {
                SCOPED_TRACE(testing::Message() << "before " << int(before) << ", step "
                                                << int(step) << ", call " << skip + 1);
                GameState& game = new_case("case " + std::to_string(++n));
                set_up(game.folder, before);
                fail_file_step_for_test(step, skip);
                const AdoptFinish bella_done = finish_adoption(game, "Bella", 7);
                clear_file_failure_for_test();
                EXPECT_EQ(bella_done.outcome, AdoptOutcome::save_failed);
                EXPECT_FALSE(game.household);
                // Taken back at once, so nothing of it is found again.
                EXPECT_EQ(files_holding(game.folder, bella), 0);
                EXPECT_EQ(temporary_files(game.folder), std::vector<std::string>{});
                adopt_coco_play_quit_and_start_twice(game, bella);
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GT(n, 8);
}

// Household.txt held by another program, and Bella's file held too when
// the failed save would take it back: the next game carries her, gone, and
// its first start removes her file.
TEST_F(PetsThatLeft, AFailedAdoptionWhoseFileCantBeTakenBackStaysGone) {
    const uint64_t bella = dog("Bella", 7).id;
    GameState& game = new_case("held");
    hold(household_path(game.folder));
    fail_file_step_for_test(FileStep::remove, 0, 1000);
    EXPECT_EQ(finish_adoption(game, "Bella", 7).outcome, AdoptOutcome::save_failed);
    clear_file_failure_for_test();
    EXPECT_EQ(files_holding(game.folder, bella), 1);
    let_go(household_path(game.folder));
    adopt_coco_play_quit_and_start_twice(game, bella);
}

// Bella's first save fails at the household file, which another program
// holds, after her file moved in; a scanner that has just seen her file
// holds it too, sharing it with no one, so it can be neither taken back nor
// read. Coco is adopted, and no start brings Bella back beside him; her file
// goes once it is let go.
TEST_F(PetsThatLeft, AFailedAdoptionWhoseFileCanBeNeitherTakenBackNorReadStaysGone) {
    GameState& game = new_case("held alone");
    const std::string bella_file = join_path(pets_folder(game.folder), "Bella.pet");
    hold(household_path(game.folder));
    hold_file_for_test(bella_file);
    EXPECT_EQ(finish_adoption(game, "Bella", 7).outcome, AdoptOutcome::save_failed);
    ASSERT_TRUE(file_exists(bella_file));
    let_go(household_path(game.folder));
    ASSERT_EQ(finish_adoption(game, "Coco", 9).outcome, AdoptOutcome::started);
    EXPECT_TRUE(save_before_leaving(game).empty());
    wait_for_saves(game.saving.writer);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"Coco"}) << "start " << n + 1;
        EXPECT_TRUE(file_exists(bella_file)) << "start " << n + 1 << ", still held";
    }
    let_go_of_files_for_test();
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"Coco"}) << "start " << n + 1;
        EXPECT_FALSE(file_exists(bella_file)) << "start " << n + 1 << ", let go";
    }
}

// Rex, Mia and Bo, saved and backed up; Bo is about to die of old age.
GameState& game_with_bo_dying(GameState& game) {
    game.household = new_household(dog("Rex", 11));
    add_pet(*game.household, dog("Mia", 21));
    add_pet(*game.household, dog("Bo", 31));
    EXPECT_EQ(save_game(game.folder, *game.household), std::nullopt);
    EXPECT_EQ(save_backups(game.folder, *game.household), std::nullopt);
    game.household->pets[2].death = Death{"Bo passed away.", "old age"};
    return game;
}

// The list can't be written: another program holds it (it can't be
// replaced), or it can't even be read.
const char* const list_blockers[] = {"Past pets.txt.saving", "Past pets.txt"};

TEST_F(PetsThatLeft, APetThatDiedStaysGoneUntilTheListCanBeWrittenAndIsListedOnce) {
    const uint64_t bo = dog("Bo", 31).id;
    for (const char* blocker : list_blockers) {
        SCOPED_TRACE(blocker);
        GameState& game = game_with_bo_dying(new_case(blocker));
        const std::string held = join_path(pets_folder(game.folder), blocker);
        hold(held);
        const Departures out = take_departed_pets(game);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors[0].rfind("The past-pets list couldn't be saved: ", 0), 0u);
        wait_for_saves(game.saving.writer);
        // Nothing of Bo's is deleted while the list doesn't hold him.
        EXPECT_TRUE(file_exists(join_path(pets_folder(game.folder), "Bo.pet")));
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(start(game.folder), (std::vector<std::string>{"Mia", "Rex"}))
                << "start " << n + 1 << " with the list held";
            EXPECT_GT(files_holding(game.folder, bo), 0);
        }
        let_go(held);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(start(game.folder), (std::vector<std::string>{"Mia", "Rex"}))
                << "start " << n + 1 << " with the list free";
            EXPECT_EQ(times_listed(game.folder, bo), 1);
            EXPECT_EQ(files_holding(game.folder, bo), 0);
        }
    }
}

// Bo died while the list was held, so his file waits; then it is cut short
// (damaged), or another program holds it, sharing it with no one. No start
// stops at it or brings him back, and it goes once the list holds him and
// the file can be removed.
TEST_F(PetsThatLeft, AWaitingFileOfAPetThatDiedNeverStopsAStart) {
    enum class Spoiled : uint8_t { cut_short, held };
    const uint64_t bo = dog("Bo", 31).id;
    for (const Spoiled spoiled : {Spoiled::cut_short, Spoiled::held}) {
        const char* name = spoiled == Spoiled::held ? "held" : "cut short";
        SCOPED_TRACE(name);
        GameState& game = game_with_bo_dying(new_case(name));
        const std::string list = join_path(pets_folder(game.folder), list_blockers[0]);
        const std::string bo_file = join_path(pets_folder(game.folder), "Bo.pet");
        hold(list);
        ASSERT_EQ(take_departed_pets(game).errors.size(), 1u);
        wait_for_saves(game.saving.writer);
        ASSERT_TRUE(file_exists(bo_file));
        if (spoiled == Spoiled::held) {
            hold_file_for_test(bo_file);
        } else {
            std::filesystem::resize_file(bo_file, 120);
        }
        const std::vector<std::string> mia_and_rex{"Mia", "Rex"};
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(start(game.folder), mia_and_rex) << "start " << n + 1 << ", list held";
            EXPECT_TRUE(file_exists(bo_file));
        }
        let_go(list);
        const int starts_held = spoiled == Spoiled::held ? 2 : 0;
        for (int n = 0; n < starts_held; ++n) {
            EXPECT_EQ(start(game.folder), mia_and_rex) << "start " << n + 1 << ", file held";
            EXPECT_EQ(times_listed(game.folder, bo), 1);
            EXPECT_TRUE(file_exists(bo_file));
        }
        let_go_of_files_for_test();
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(start(game.folder), mia_and_rex) << "start " << n + 1 << ", all free";
            EXPECT_EQ(times_listed(game.folder, bo), 1);
            EXPECT_FALSE(file_exists(bo_file));
            EXPECT_EQ(files_holding(game.folder, bo), 0);
        }
    }
}

// Rex died and is on the list; a copy of his file that Explorer made stays
// in "My pets". A start that can't read the list (another program holds it)
// doesn't take him for a new pet, and deletes nothing; the next start, with
// the list free, deletes the copy as a past pet's.
TEST_F(PetsThatLeft, AStartThatCantReadTheListBringsNoDeadPetBack) {
    GameState& game = new_case("list unread");
    game.household = new_household(dog("Rex", 11));
    add_pet(*game.household, dog("Mia", 21));
    ASSERT_EQ(save_game(game.folder, *game.household), std::nullopt);
    const std::string copy = join_path(pets_folder(game.folder), "Rex - Copy.pet");
    std::filesystem::copy_file(join_path(pets_folder(game.folder), "Rex.pet"), copy);
    game.household->pets[0].death = Death{"Rex passed away.", "old age"};
    ASSERT_EQ(take_departed_pets(game).errors.size(), 0u);
    wait_for_saves(game.saving.writer);
    ASSERT_EQ(times_listed(game.folder, dog("Rex", 11).id), 1);
    hold_file_for_test(past_pets_path(game.folder));
    EXPECT_EQ(start(game.folder), std::vector<std::string>{"Mia"});
    EXPECT_TRUE(file_exists(copy));
    let_go_of_files_for_test();
    EXPECT_EQ(start(game.folder), std::vector<std::string>{"Mia"});
    EXPECT_FALSE(file_exists(copy));
}

TEST_F(PetsThatLeft, TheLineOfAPetThatDiedGoesToTheListAtTheNextSaveThatCanWriteIt) {
    const uint64_t bo = dog("Bo", 31).id;
    GameState& game = game_with_bo_dying(new_case("later save"));
    const std::string held = join_path(pets_folder(game.folder), list_blockers[0]);
    hold(held);
    take_departed_pets(game);
    wait_for_saves(game.saving.writer);
    save_in_background(game);  // the list still held
    wait_for_saves(game.saving.writer);
    EXPECT_EQ(times_listed(game.folder, bo), 0);
    let_go(held);
    save_in_background(game);
    wait_for_saves(game.saving.writer);
    (void)save_result_lines(game);
    EXPECT_EQ(times_listed(game.folder, bo), 1);
    EXPECT_EQ(files_holding(game.folder, bo), 0);
    ASSERT_EQ(game.past_pet_list.size(), 1u);
    EXPECT_EQ(game.past_pet_list[0].name, "Bo");
    save_in_background(game);
    wait_for_saves(game.saving.writer);
    EXPECT_EQ(start(game.folder), (std::vector<std::string>{"Mia", "Rex"}));
    EXPECT_EQ(times_listed(game.folder, bo), 1);
}

// The last pet dies while the list is held: there is no game to start, and
// Bo is listed once the list can be written, whether the player adopts
// Coco before or after that.
TEST_F(PetsThatLeft, TheLastPetThatDiedWhileTheListWasHeldStaysGone) {
    const uint64_t bo = dog("Bo", 31).id;
    for (const bool adopt_while_held : {false, true}) {
        SCOPED_TRACE(adopt_while_held ? "adopted while held" : "adopted after");
        GameState& game = new_case(adopt_while_held ? "adopted while held" : "adopted after");
        game.household = new_household(dog("Bo", 31));
        ASSERT_EQ(save_game(game.folder, *game.household), std::nullopt);
        game.household->pets[0].death = Death{"Bo passed away.", "old age"};
        const std::string held = join_path(pets_folder(game.folder), list_blockers[0]);
        hold(held);
        EXPECT_TRUE(take_departed_pets(game).last_pet_gone);
        wait_for_saves(game.saving.writer);
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"no game"});
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"no game"});
        if (!adopt_while_held) let_go(held);
        ASSERT_EQ(finish_adoption(game, "Coco", 9).outcome, AdoptOutcome::started);
        wait_for_saves(game.saving.writer);
        let_go(held);
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"Coco"});
        EXPECT_EQ(start(game.folder), std::vector<std::string>{"Coco"});
        EXPECT_EQ(times_listed(game.folder, bo), 1);
        EXPECT_EQ(files_holding(game.folder, bo), 0);
    }
}

}  // namespace
}  // namespace tw
