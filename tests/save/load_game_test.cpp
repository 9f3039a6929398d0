#include "save/load_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <variant>

#include "base/files.h"
#include "edited_file.h"
#include "name_case.h"
#include "pet/home/adoption.h"
#include "save/household_file.h"
#include "save/paths.h"
#include "save/past_pets.h"
#include "save/pet_file.h"
#include "save/save_game.h"
#include "temp_folder.h"

namespace tw {
namespace {

Pet pet_named(Species species, std::string_view name, uint64_t id, int64_t money = 0) {
    Pet pet = new_pet(species, name, Sex::boy, 2, false, 0, "black", 1, id * 104729);
    pet.id = id;
    pet.seed |= 1;  // as it reads back, so a second save writes the same
    pet.supplies = {};
    pet.supplies.money = money;
    return pet;
}

std::vector<uint64_t> ids_of(const Household& household) {
    std::vector<uint64_t> ids;
    for (const Pet& pet : household.pets)
        ids.push_back(pet.id);
    return ids;
}

class LoadGameTest : public TempFolderTest {
protected:
    std::string pet_path(std::string_view file) const {
        return join_path(pets_folder(root_), file);
    }
    void put(const std::string& path, std::string_view text) const {
        ASSERT_FALSE(write_file_safely(path, text).has_value()) << path;
    }
    void put_pet(std::string_view file, const Pet& pet) const {
        put(pet_path(file), write_pet_file(pet));
    }
    void put_backup(std::string_view stem, int n, const Pet& pet) const {
        put(pet_backup_path(root_, stem, n), write_pet_file(pet));
    }
    // Each case of a table starts from no saved game.
    void clear_pets_folder() const {
        std::error_code ignored;
        std::filesystem::remove_all(pets_folder(root_), ignored);
    }
    Loaded loaded() const {
        LoadedGame game = load_game(root_);
        if (const LoadError* error = std::get_if<LoadError>(&game)) ADD_FAILURE() << error->text;
        EXPECT_TRUE(std::holds_alternative<Loaded>(game));
        return std::holds_alternative<Loaded>(game) ? std::get<Loaded>(std::move(game)) : Loaded{};
    }
};

constexpr std::string_view damaged_text = "name=Rex\ncheck=0000000000000000\n";

TEST_F(LoadGameTest, NoGameWithoutPets) {
    EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    put(household_path(root_),
        write_household_file(new_household(pet_named(Species::dog, "Rex", 1))));
    EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    // A folder named like a pet file is no pet, and doesn't stop the load.
    ASSERT_FALSE(make_folders(pet_path("Folder.pet")).has_value());
    EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    put_pet("Rex.pet", pet_named(Species::dog, "Rex", 1));
    EXPECT_TRUE(std::holds_alternative<Loaded>(load_game(root_)));
}

TEST_F(LoadGameTest, APetOnThePastPetsListIsDeletedAndNotLoaded) {
    put(past_pets_path(root_),
        "Tailwick: past pets (number, name, breed, age in days, cause, trophies)\n"
        "7\tRex\tBeagle\t100.00\told age\t\n");
    put_pet("Rex.pet", pet_named(Species::dog, "Rex", 7));
    EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    EXPECT_FALSE(file_exists(pet_path("Rex.pet")));

    put_pet("Rex.pet", pet_named(Species::dog, "Rex", 7));
    put_pet("Mia.pet", pet_named(Species::cat, "Mia", 8));
    EXPECT_EQ(ids_of(loaded().household), (std::vector<uint64_t>{8}));
    EXPECT_FALSE(file_exists(pet_path("Rex.pet")));
}

// Stopped after Bo went to the past-pets list but before the next save: the
// household file still holds Bo's friendships, which the game drops.
TEST_F(LoadGameTest, FriendshipsWithAPetNoLongerThereAreDropped) {
    Household saved = new_household(pet_named(Species::dog, "Rex", 1));
    add_pet(saved, pet_named(Species::cat, "Mia", 2));
    add_pet(saved, pet_named(Species::dog, "Bo", 3));
    ASSERT_EQ(saved.rels.size(), 3u);
    ASSERT_EQ(save_game(root_, saved), std::nullopt);
    put(past_pets_path(root_),
        "Tailwick: past pets (number, name, breed, age in days, cause, trophies)\n"
        "3\tBo\tBeagle\t100.00\told age\t\n");

    Household household = loaded().household;
    EXPECT_EQ(ids_of(household), (std::vector<uint64_t>{1, 2}));
    ASSERT_EQ(household.rels.size(), 1u);
    EXPECT_EQ(std::minmax(household.rels[0].pet_a, household.rels[0].pet_b),
              std::minmax(uint64_t{1}, uint64_t{2}));
}

TEST_F(LoadGameTest, PetsInFileNameOrderAndEachIdOnce) {
    put_pet("bella.pet", pet_named(Species::dog, "bella", 1, 10));
    put_pet("Max.pet", pet_named(Species::dog, "Max", 2, 20));
    put_pet("Zed.pet", pet_named(Species::dog, "Zed", 2, 30));  // Max again
    put_pet("Mia.PET", pet_named(Species::cat, "Mia", 3, 40));
    const Loaded game = loaded();
    // Character codes: upper-case letters come before lower-case ones.
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_EQ(game.household.pets[0].file_name, "Max.pet");
    EXPECT_EQ(game.household.pets[1].file_name, "Mia.PET");
    EXPECT_TRUE(game.notices.empty());
    EXPECT_TRUE(file_exists(pet_path("Zed.pet")));

    // Without a household file: the first pet's supplies and pay, the
    // house of a new household, and a litter box and post for the cat even
    // though the first pet is a dog.
    EXPECT_EQ(game.household.supplies.money, 20);
    EXPECT_EQ(game.household.litter_box, 1);
    EXPECT_EQ(game.household.post, 1);
    EXPECT_EQ(game.household.door_open, 1);
    EXPECT_EQ(game.household.upgrade_notice, 0);
    EXPECT_EQ(game.household.rels.size(), 3u);
}

TEST_F(LoadGameTest, AHouseholdOfDogsRebuiltHasNoLitterBox) {
    put_pet("Max.pet", pet_named(Species::dog, "Max", 2, 20));
    put_pet("Rex.pet", pet_named(Species::dog, "Rex", 3));
    const Loaded game = loaded();
    EXPECT_EQ(game.household.litter_box, 0);
    EXPECT_EQ(game.household.post, 0);
}

TEST_F(LoadGameTest, ADamagedPetFileFallsBackToItsNewestGoodBackup) {
    put_pet("Max.pet", pet_named(Species::dog, "Max", 2));
    put(pet_path("Rex.pet"), damaged_text);
    put(pet_backup_path(root_, "Rex", 1), "damaged too");
    put_backup("Rex", 2, pet_named(Species::dog, "Rexie", 5));
    put_backup("Rex", 3, pet_named(Species::dog, "Rex the third", 5));
    const Loaded game = loaded();
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 5}));
    EXPECT_EQ(game.household.pets[1].name, "Rexie");
    // The next save puts the good copy where the damaged file is.
    EXPECT_EQ(game.household.pets[1].file_name, "Rex.pet");
    EXPECT_EQ(game.notices,
              (std::vector<std::string>{
                  "Rexie's file was damaged, so the game used the most recent good backup copy."}));
    EXPECT_EQ(text_at(pet_path("Rex.pet")), damaged_text);
}

// Only "Rex 1.pet" and on are the backups' numbers; a stray name below one
// ranks after them.
TEST_F(LoadGameTest, ABackupNamedBelowOneNeverOutranksTheNewest) {
    for (const std::string_view stray : {"Rex -1.pet", "Rex -0.pet"}) {
        SCOPED_TRACE(stray);
        clear_pets_folder();
        put(pet_path("Rex.pet"), damaged_text);
        put_backup("Rex", 1, pet_named(Species::dog, "Rexie", 5));
        put(join_path(backups_folder(root_), stray),
            write_pet_file(pet_named(Species::dog, "Impostor", 5)));
        const Loaded game = loaded();
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{5}));
        EXPECT_EQ(game.household.pets[0].name, "Rexie");
    }
}

TEST_F(LoadGameTest, BackupsOfAPastPetArePassedOver) {
    put(past_pets_path(root_), "5\tRex\tBeagle\t1\told age\n");
    put(pet_path("Rex.pet"), damaged_text);
    put_backup("Rex", 1, pet_named(Species::dog, "Rex", 5));
    put_backup("Rex", 2, pet_named(Species::dog, "Rex", 6));
    EXPECT_EQ(ids_of(loaded().household), (std::vector<uint64_t>{6}));
}

// Rex died while the past-pets list couldn't be written, and the save that
// says so in the household file was cut before that file moved in. Finishing
// the cut save is what tells that Rex left, and his backups are then his, not
// a good copy for a damaged file of his name: his file, whole or damaged,
// stays out, and the damaged one doesn't stop the load either.
TEST_F(LoadGameTest, BackupsOfAPetThatLeftInACutSaveArePassedOver) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "Rex's file damaged" : "Rex's file whole");
        clear_pets_folder();
        std::error_code ignored;
        std::filesystem::remove(past_pets_path(root_), ignored);
        Household household = new_household(pet_named(Species::dog, "Rex", 1));
        add_pet(household, pet_named(Species::cat, "Max", 2));
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        const std::string household_before = text_at(household_path(root_));
        const std::string rex_backup = text_at(pet_backup_path(root_, "Rex", 1));
        std::optional<Pet> rex = remove_pet(household, 1);
        ASSERT_TRUE(rex);
        household.left.push_back(LeftPet{1, past_pet_line(*rex, "old age"), "Rex.pet"});
        const std::string hold = saving_path(past_pets_path(root_));
        ASSERT_FALSE(make_folders(join_path(hold, "held")));
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        std::filesystem::remove_all(hold, ignored);
        ASSERT_EQ(text_at(pet_backup_path(root_, "Rex", 1)), rex_backup);
        if (damaged) put(pet_path("Rex.pet"), damaged_text);
        // The save cut with Max's file in and the household file still waiting
        // (a safe write of the one in place goes through the temporary's name).
        const std::string household_cut = text_at(household_path(root_));
        put(household_path(root_), household_before);
        put(saving_path(household_path(root_)), household_cut);
        const Loaded game = loaded();
        EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2}));
        EXPECT_EQ(game.notices, std::vector<std::string>{});
        EXPECT_TRUE(file_exists(pet_path("Rex.pet")));
    }
}

TEST_F(LoadGameTest, ABackupOfAPetAlreadyLoadedAddsNothing) {
    put_pet("Max.pet", pet_named(Species::dog, "Max", 2));
    put(pet_path("Rex.pet"), damaged_text);
    put_backup("Rex", 1, pet_named(Species::dog, "Max", 2));
    const Loaded game = loaded();
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2}));
    EXPECT_TRUE(game.notices.empty());
}

TEST_F(LoadGameTest, ADamagedPetFileWithoutAGoodBackupStopsTheLoad) {
    put_pet("Max.pet", pet_named(Species::dog, "Max", 2));
    const struct {
        std::string text;
        std::string_view error;
    } cases[] = {
        {std::string(damaged_text),
         "Rex's file couldn't be read (it was damaged), and there's no good backup."},
        {"", "Rex's file couldn't be read (it has no check line), and there's no good backup."},
        {"name=Rex\n",
         "Rex's file couldn't be read (it has no check line), and there's no good "
         "backup."},
        {[] {
             std::string text = "name=Rex\nbreed=Beagle\n";
             append_check_line(text);
             return text;
         }(),
         "Rex's file couldn't be read (age_days is missing), and there's no good backup."},
    };
    for (int n = 1; n <= 5; ++n)
        put(pet_backup_path(root_, "Rex", n), "damaged " + std::to_string(n));
    for (const auto& c : cases) {
        put(pet_path("Rex.pet"), c.text);
        LoadedGame game = load_game(root_);
        ASSERT_TRUE(std::holds_alternative<LoadError>(game)) << c.error;
        EXPECT_EQ(std::get<LoadError>(game).text, c.error);
        EXPECT_EQ(text_at(pet_path("Rex.pet")), c.text);
    }
}

// Another program holds Rex's file and shares it with no one: the player
// hears that it is held, not that it is damaged.
TEST_F(LoadGameTest, AHeldPetFileIsToldAsHeld) {
    const struct {
        bool backup;
        std::string_view told;
    } cases[] = {
        {false,
         "Rex's file couldn't be read (another program is using it), and there's no good "
         "backup."},
        {true,
         "Rex's file is in use by another program, so the game used the most recent good "
         "backup copy."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        clear_pets_folder();
        put_pet("Max.pet", pet_named(Species::dog, "Max", 2));
        put_pet("Rex.pet", pet_named(Species::dog, "Rex", 5));
        if (c.backup) put_backup("Rex", 1, pet_named(Species::dog, "Rex", 5));
        hold_file_for_test(pet_path("Rex.pet"));
        LoadedGame game = load_game(root_);
        let_go_of_files_for_test();
        if (c.backup) {
            ASSERT_TRUE(std::holds_alternative<Loaded>(game));
            EXPECT_EQ(ids_of(std::get<Loaded>(game).household), (std::vector<uint64_t>{2, 5}));
            EXPECT_EQ(std::get<Loaded>(game).notices,
                      std::vector<std::string>{std::string(c.told)});
        } else {
            ASSERT_TRUE(std::holds_alternative<LoadError>(game));
            EXPECT_EQ(std::get<LoadError>(game).text, c.told);
        }
    }
}

TEST_F(LoadGameTest, TheHouseholdFileOrItsNewestGoodBackup) {
    Household saved = new_household(pet_named(Species::dog, "Max", 2));
    add_pet(saved, pet_named(Species::dog, "Rex", 5));
    saved.supplies.money = 321;
    saved.gate_kind = GateKind::pet_gate;
    saved.gate_up = 1;
    saved.rels[0].score = 12.5;
    Household older = saved;
    older.supplies.money = 111;
    std::swap(older.pets[0], older.pets[1]);

    put_pet("Max.pet", pet_named(Species::dog, "Max", 2, 7));
    put(pet_path("Rex.pet"), damaged_text);
    put_backup("Rex", 1, pet_named(Species::dog, "Rex", 5));
    Household others = new_household(pet_named(Species::dog, "Bo", 77));
    others.supplies.money = 999;
    // Each says only what happened to the household file.
    const std::string damaged_notice =
        "The household file was damaged, so the game used the most recent good backup copy.";
    const std::string missing_notice =
        "The household file was missing, so the game used the most recent good backup copy.";
    const std::string others_notice =
        "The household file was another game's, so the game used the most recent good backup "
        "copy.";
    const std::string pet_notice =
        "Rex's file was damaged, so the game used the most recent good backup copy.";

    const struct {
        std::optional<std::string> file;  // none: there is no household file
        std::vector<std::string> backups;
        int64_t money;
        std::vector<uint64_t> order;
        std::vector<std::string> notices;
    } cases[] = {
        {write_household_file(saved), {}, 321, {2, 5}, {pet_notice}},
        {"damaged",
         {"damaged", write_household_file(older)},
         111,
         {5, 2},
         {pet_notice, damaged_notice}},
        // A missing household file falls back the same way, and so does one
        // of another game, whose pets aren't these.
        {std::nullopt, {write_household_file(older)}, 111, {5, 2}, {pet_notice, missing_notice}},
        {write_household_file(others),
         {write_household_file(older)},
         111,
         {5, 2},
         {pet_notice, others_notice}},
        {std::nullopt, {}, 7, {2, 5}, {pet_notice}},
        {"damaged", {"x", "x", "x", "x", "x"}, 7, {2, 5}, {pet_notice}},
    };
    for (const auto& c : cases) {
        std::error_code ignored;
        std::filesystem::remove(household_path(root_), ignored);
        for (int n = 1; n <= 5; ++n)
            std::filesystem::remove(household_backup_path(root_, n), ignored);
        if (c.file) put(household_path(root_), *c.file);
        for (size_t n = 0; n < c.backups.size(); ++n)
            put(household_backup_path(root_, static_cast<int>(n + 1)), c.backups[n]);

        const Loaded game = loaded();
        SCOPED_TRACE(c.money);
        EXPECT_EQ(game.household.supplies.money, c.money);
        EXPECT_EQ(ids_of(game.household), c.order);
        EXPECT_EQ(game.notices, c.notices);
        const bool from_file = c.money != 7;
        EXPECT_EQ(game.household.gate_up, from_file ? 1 : 0);
        ASSERT_EQ(game.household.rels.size(), 1u);
        if (from_file) {
            EXPECT_EQ(game.household.rels[0].score, 12.5);
        }
    }
}

// A game with everything set goes to disk and back, and the files it then
// writes are the same bytes, natively and under Wine.
TEST_F(LoadGameTest, ASavedGameLoadsAndSavesByteForByte) {
    Pet rex = pet_named(Species::dog, "Rex", 11);
    rex.awards = {{150, 2026, 3, 14, 2, 1, ShowKind::dog_show, 1}};
    rex.issues = {{0.35, 2, IssueKind::others, 1}};
    rex.sick = Illness::cough;
    rex.sick_for = 3600;
    rex.dying = 1234.5;
    rex.activity = Idle{PetPose::lying_down};
    rex.mess_room = 2;
    rex.mess_x = 0.75;
    rex.crate_kind = 2;
    rex.crate_comfort = 0.5;
    Pet mia = pet_named(Species::cat, "Zo\xc3\xab", 22);
    mia.activity = Sleeping{};
    Household household = new_household(rex);
    add_pet(household, mia);
    add_pet(household, pet_named(Species::dog, "Bo", 33));
    household.supplies.money = 1234;
    household.supplies.debt = 56;
    household.supplies.food = {{ItemKind::lamb_dog_food, 13.5}};
    household.supplies.treats = {{ItemKind::chicken_bites, 20}};
    household.supplies.cans = {{ItemKind::tuna_can, 259200}};
    household.supplies.litter = 15.5;
    household.door_open = 0;
    household.bath_door = 0;
    household.gate_kind = GateKind::tall_gate;
    household.gate_up = 1;
    household.box_room = Room::bathroom;
    household.earned = 12.5;
    household.payday_in = 4321.2;

    const std::string first = join_path(root_, "first");
    const std::string second = join_path(root_, "second");
    ASSERT_EQ(save_game(first, household), std::nullopt);
    ASSERT_EQ(save_backups(first, household), std::nullopt);
    LoadedGame game = load_game(first);
    ASSERT_TRUE(std::holds_alternative<Loaded>(game));
    Loaded& back = std::get<Loaded>(game);
    EXPECT_TRUE(back.notices.empty());
    EXPECT_EQ(ids_of(back.household), (std::vector<uint64_t>{11, 22, 33}));
    EXPECT_EQ(write_household_file(back.household), write_household_file(household));
    // The next save takes a number past every file there, backups too.
    EXPECT_EQ(back.household.save_number, 2u);
    back.household.save_number = 0;  // so the second folder's saves are numbered alike
    ASSERT_EQ(save_game(second, back.household), std::nullopt);
    ASSERT_EQ(save_backups(second, back.household), std::nullopt);

    const std::vector<std::string> files = {"Rex.pet", "Zo\xc3\xab.pet", "Bo.pet", "Household.txt"};
    for (const std::string& file : files) {
        const std::string a = text_at(join_path(pets_folder(first), file));
        EXPECT_NE(a, "(none)") << file;
        EXPECT_EQ(text_at(join_path(pets_folder(second), file)), a) << file;
    }
    // A pet's backup keeps the pet's own pay fields, which loading has just
    // set from its file, so only the household's backup is the same again.
    EXPECT_EQ(text_at(household_backup_path(second, 1)), text_at(household_backup_path(first, 1)));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A game of two pets saved twice: the second save with more money.
class InterruptedSaveTest : public LoadGameTest {
protected:
    void SetUp() override {
        LoadGameTest::SetUp();
        household_ = new_household(pet_named(Species::dog, "Rex", 1, 100));
        add_pet(household_, pet_named(Species::cat, "Mia", 2));
        ASSERT_EQ(save_game(root_, household_), std::nullopt);
        ASSERT_EQ(save_backups(root_, household_), std::nullopt);
        household_.supplies.money = 200;
    }
    int64_t money_loaded(std::vector<std::string>* notices = nullptr) const {
        Loaded game = loaded();
        if (notices) *notices = game.notices;
        for (const Pet& pet : game.household.pets)
            EXPECT_EQ(pet.supplies.money, 0);  // lent only while an action runs
        return game.household.supplies.money;
    }
    Household household_;
};

TEST_F(InterruptedSaveTest, ASaveCutOffWhileMovingInIsFinished) {
    fail_file_step_for_test(FileStep::replace, 1);  // Mia's file stays in its temporary file
    ASSERT_TRUE(save_game(root_, household_));
    std::vector<std::string> notices;
    EXPECT_EQ(money_loaded(&notices), 200);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(file_exists(saving_path(pet_path("Mia.pet"))));
    EXPECT_FALSE(file_exists(saving_path(household_path(root_))));
    // The finished save loads as it is, and the next save goes on from it.
    EXPECT_EQ(money_loaded(), 200);
}

TEST_F(InterruptedSaveTest, LeftoverTemporaryFilesOfASaveThatNeverMovedAreRemoved) {
    fail_file_step_for_test(FileStep::replace, 0);  // nothing moves in
    ASSERT_TRUE(save_game(root_, household_));
    put(saving_path(pet_backup_path(root_, "Rex", 1)), "half a backup");
    EXPECT_EQ(money_loaded(), 100);
    const std::optional<std::vector<std::string>> left = list_folder(pets_folder(root_)).names;
    ASSERT_TRUE(left);
    for (const std::string& name : *left)
        EXPECT_FALSE(name.ends_with(".saving")) << name;
    EXPECT_FALSE(file_exists(saving_path(pet_backup_path(root_, "Rex", 1))));
}

// Without the temporary files no cut save is known: the files were put
// there as they are from outside, and each loads as it is, the one out of
// step named, rather than the game going back to its backup.
TEST_F(InterruptedSaveTest, WithoutItsTemporaryFilesEachFileLoadsAsItIs) {
    fail_file_step_for_test(FileStep::replace, 1);
    ASSERT_TRUE(save_game(root_, household_));
    ASSERT_FALSE(remove_file(saving_path(pet_path("Mia.pet"))));
    ASSERT_FALSE(remove_file(saving_path(household_path(root_))));
    std::vector<std::string> notices;
    EXPECT_EQ(money_loaded(&notices), 100);
    EXPECT_EQ(notices, std::vector<std::string>{
                           "Rex's file is from a later save than the rest of the game, and the "
                           "game loaded it as it is."});
}

// A copy of a pet's file numbered above every save (brought in from
// another game folder while the game was closed) doesn't decide which save
// is the newest: the cut-off save is finished from its temporary files.
TEST_F(InterruptedSaveTest, ACopyNumberedAboveTheSavesLeavesTheCutSaveToFinish) {
    fail_file_step_for_test(FileStep::replace, 1);  // Mia's file stays in its temporary file
    ASSERT_TRUE(save_game(root_, household_));
    Pet rex = household_.pets[0];
    rex.age_days = 99;
    const std::string copy = write_pet_file(rex, 40);
    put(pet_path("Rex - Copy.pet"), copy);
    std::vector<std::string> notices;
    EXPECT_EQ(money_loaded(&notices), 200);
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_FALSE(file_exists(saving_path(pet_path("Mia.pet"))));
    EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy);
}

// A cut save whose first pet's temporary file is gone: moved in, or
// deleted by a start that threw the save away and was stopped. It had begun
// only if the pet's own file in "My pets" carries its number; a copy of the
// pet or a backup that does proves nothing, and the game is the save
// before, whole.
TEST_F(InterruptedSaveTest, OnlyAPetsOwnFileOfTheCutSaveShowsItBegan) {
    const struct {
        const char* what;
        std::string path;
        int64_t money;
    } cases[] = {
        {"Rex's own file moved in", pet_path("Rex.pet"), 200},
        {"a copy of Rex", pet_path("Rex - Copy.pet"), 100},
        {"a backup of Rex", pet_backup_path(root_, "Rex", 1), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_pets_folder();
        household_.supplies.money = 100;
        ASSERT_EQ(save_game(root_, household_), std::nullopt);
        ASSERT_EQ(save_backups(root_, household_), std::nullopt);
        household_.supplies.money = 200;
        fail_file_step_for_test(FileStep::replace, 0);  // nothing moves in
        ASSERT_TRUE(save_game(root_, household_));
        const std::string rex = text_at(saving_path(pet_path("Rex.pet")));
        ASSERT_FALSE(remove_file(saving_path(pet_path("Rex.pet"))));
        put(c.path, rex);
        std::vector<std::string> notices;
        EXPECT_EQ(money_loaded(&notices), c.money);
        EXPECT_TRUE(notices.empty()) << notices.front();
        EXPECT_FALSE(file_exists(saving_path(household_path(root_))));
    }
}

// A household file that can't move in at start is kept for the next start
// to try again; this start goes back to the newest whole save (here the
// backup) and says so, whatever the household file in place is.
TEST_F(InterruptedSaveTest, AFileThatCantMoveInAtStartIsKeptForTheNextStart) {
    enum class InPlace : uint8_t { older, damaged, missing };
    for (const InPlace in_place : {InPlace::older, InPlace::damaged, InPlace::missing}) {
        SCOPED_TRACE(static_cast<int>(in_place));
        clear_pets_folder();
        household_.supplies.money = 100;
        ASSERT_EQ(save_game(root_, household_), std::nullopt);
        ASSERT_EQ(save_backups(root_, household_), std::nullopt);
        household_.supplies.money = 200;
        fail_file_step_for_test(FileStep::replace, 2);  // the household file stays out
        ASSERT_TRUE(save_game(root_, household_));
        // Written around the file module, whose safe write would go through
        // the very temporary file the test keeps.
        if (in_place == InPlace::damaged) std::ofstream(household_path(root_)) << damaged_text;
        if (in_place == InPlace::missing) {
            ASSERT_FALSE(remove_file(household_path(root_)));
        }

        fail_file_step_for_test(FileStep::replace, 0);
        std::vector<std::string> notices;
        EXPECT_EQ(money_loaded(&notices), 100);
        EXPECT_EQ(notices,
                  std::vector<std::string>{
                      "The game's last save didn't finish, so it went back to the last whole "
                      "save: Rex and Mia and the household are as they were then."});
        EXPECT_TRUE(file_exists(saving_path(household_path(root_))));

        // The next start moves it in, and the newest save is whole again.
        EXPECT_EQ(money_loaded(&notices), 200);
        EXPECT_TRUE(notices.empty());
        EXPECT_FALSE(file_exists(saving_path(household_path(root_))));
    }
}

// A pet's file that can't move in at start keeps the household file's
// waiting too, as the save itself would: this start goes back to the newest
// whole save, and the next one moves both in.
TEST_F(InterruptedSaveTest, APetFileThatCantMoveInAtStartKeepsTheHouseholdFileWaiting) {
    fail_file_step_for_test(FileStep::replace, 1);  // Rex's file moves in, Mia's doesn't
    ASSERT_TRUE(save_game(root_, household_));
    fail_file_step_for_test(FileStep::replace, 0);  // nor at the start
    std::vector<std::string> notices;
    EXPECT_EQ(money_loaded(&notices), 100);
    EXPECT_EQ(notices, std::vector<std::string>{
                           "The game's last save didn't finish, so it went back to the last whole "
                           "save: Rex and Mia and the household are as they were then."});
    EXPECT_TRUE(file_exists(saving_path(pet_path("Mia.pet"))));
    EXPECT_TRUE(file_exists(saving_path(household_path(root_))));

    EXPECT_EQ(money_loaded(&notices), 200);
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_FALSE(file_exists(saving_path(pet_path("Mia.pet"))));
    EXPECT_FALSE(file_exists(saving_path(household_path(root_))));
}

// With no whole save anywhere, the pets out of step are named: Mia's file
// stayed behind (its temporary file gone) while the household file moved
// in at the start, or Rex's moved in while the household file stayed
// behind, its temporary file gone or unable to move in at the start. Only
// the last is a cut save still there to finish.
TEST_F(LoadGameTest, WithNoWholeSaveThePetsOutOfStepAreNamed) {
    enum class HouseholdTemporary : uint8_t { moves_in, gone, stuck };
    const struct {
        HouseholdTemporary household;
        int64_t money;
        std::string_view notice;
    } cases[] = {
        {HouseholdTemporary::moves_in, 200,
         "Mia's file is from an earlier save than the rest of the game, and the game loaded it as "
         "it is."},
        {HouseholdTemporary::gone, 100,
         "Rex's file is from a later save than the rest of the game, and the game loaded it as it "
         "is."},
        {HouseholdTemporary::stuck, 100,
         "The game's last save didn't finish, and no whole save was left to go back to: Rex is "
         "as at the last save, the rest of the game as at the one before."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        clear_pets_folder();
        Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
        add_pet(household, pet_named(Species::cat, "Mia", 2));
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        household.supplies.money = 200;
        fail_file_step_for_test(FileStep::replace, 1);
        ASSERT_TRUE(save_game(root_, household));
        ASSERT_FALSE(remove_file(saving_path(pet_path("Mia.pet"))));
        if (c.household == HouseholdTemporary::gone) {
            ASSERT_FALSE(remove_file(saving_path(household_path(root_))));
        }
        if (c.household == HouseholdTemporary::stuck) fail_file_step_for_test(FileStep::replace, 0);
        Loaded game = loaded();
        EXPECT_EQ(game.household.supplies.money, c.money);
        EXPECT_EQ(game.notices, std::vector<std::string>{std::string(c.notice)});
    }
}

// A pet adopted by a save that couldn't finish isn't part of the game;
// with no cut save known (its temporary files gone), its file is a pet file
// like any other, and it joins.
TEST_F(InterruptedSaveTest, APetAddedByASaveThatDidntFinishFollowsTheHousehold) {
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut save" : "no temporary files");
        clear_pets_folder();
        Household household = household_;
        household.supplies.money = 100;
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        household.supplies.money = 200;
        adopt_pet(household, pet_named(Species::dog, "Bo", 3), 0);
        fail_file_step_for_test(FileStep::replace, 3);  // the household file stays out
        ASSERT_TRUE(save_game(root_, household));
        if (cut) {
            fail_file_step_for_test(FileStep::replace, 0);  // and at the start too
        } else {
            ASSERT_FALSE(remove_file(saving_path(household_path(root_))));
        }
        Loaded game = loaded();
        EXPECT_EQ(ids_of(game.household),
                  cut ? (std::vector<uint64_t>{1, 2}) : (std::vector<uint64_t>{1, 2, 3}));
        EXPECT_EQ(game.household.supplies.money, 100);
        EXPECT_EQ(game.notices,
                  std::vector<std::string>{
                      cut ? "The game's last save didn't finish, so it went back to the last "
                            "whole save: Rex and Mia and the household are as they were then."
                          : "The household file is from an earlier save than the pets' files, "
                            "and the game loaded it as it is."});
        // Its file stays.
        EXPECT_TRUE(file_exists(pet_path("Bo.pet")));
    }
}

// Files from before save numbers load as they always did.
TEST_F(LoadGameTest, FilesWithoutSaveNumbersLoadAsBefore) {
    put_pet("Rex.pet", pet_named(Species::dog, "Rex", 1));
    Household household = new_household(pet_named(Species::dog, "Rex", 1, 5));
    const std::string text =
        test::edited_text(write_household_file(household), {{"save_number", std::nullopt}});
    put(household_path(root_), text);
    Loaded game = loaded();
    EXPECT_TRUE(game.notices.empty());
    EXPECT_EQ(game.household.supplies.money, 5);
}

// A name longer than a pet's may be: the pet still loads, keeps to its file,
// and its name is cut to 30 characters.
TEST_F(LoadGameTest, ALongerNameKeepsThePetAndItsFile) {
    const std::string long_name(40, 'a');
    put(pet_path(long_name + ".pet"),
        test::edited_text(write_pet_file(pet_named(Species::dog, "Rex", 1)),
                          {{"name", long_name}}));
    Loaded game = loaded();
    ASSERT_EQ(game.household.pets.size(), 1u);
    EXPECT_EQ(game.household.pets[0].name, std::string(30, 'a'));
    EXPECT_EQ(game.household.pets[0].file_name, long_name + ".pet");
    ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    EXPECT_FALSE(file_exists(pet_path(std::string(30, 'a') + ".pet")));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

struct ReservedFile {
    std::string_view file;
    bool ignore_case;          // as the system compares names
    std::string_view kept_as;  // the pet's file after two saves
};

void PrintTo(const ReservedFile& c, std::ostream* out) {
    *out << c.file << (c.ignore_case ? " ignoring case" : " with case");
}

class ReservedPetFileTest : public LoadGameTest,
                            public ::testing::WithParamInterface<ReservedFile> {};

// A pet file named like the household's or the past-pets list's, as an
// earlier build wrote it or the player copied it in, gives up its name at the
// next save, and the household file stays the household's.
TEST_P(ReservedPetFileTest, IsLoadedAndSavedTwiceUnderAFreeName) {
    const ReservedFile c = GetParam();
    test::NameCase name_case(c.ignore_case);
    put_pet(c.file, pet_named(Species::dog, "Household", 1, 100));
    Household household = loaded().household;
    ASSERT_EQ(household.pets.size(), 1u);
    ASSERT_EQ(household.pets[0].file_name, c.file);
    for (int64_t money : {201, 202}) {
        household.supplies.money = money;
        ASSERT_EQ(save_game(root_, household), std::nullopt) << money;
    }
    EXPECT_EQ(household.pets[0].file_name, c.kept_as);
    EXPECT_TRUE(text_at(household_path(root_)).starts_with(household_file_header));
    std::vector<std::string> in_folder = *list_folder(pets_folder(root_)).names;
    std::sort(in_folder.begin(), in_folder.end());
    std::vector<std::string> expected{std::string(c.kept_as), "Household.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(in_folder, expected);

    const Loaded again = loaded();
    EXPECT_TRUE(again.notices.empty());
    EXPECT_EQ(again.household.supplies.money, 202);
    ASSERT_EQ(again.household.pets.size(), 1u);
    EXPECT_EQ(again.household.pets[0].file_name, c.kept_as);
}

INSTANTIATE_TEST_SUITE_P(Names, ReservedPetFileTest,
                         ::testing::Values(ReservedFile{"Household.pet", false, "Household 2.pet"},
                                           ReservedFile{"Past pets.pet", false, "Household 2.pet"},
                                           ReservedFile{"household.pet", true, "Household 2.pet"},
                                           ReservedFile{"PAST PETS.PET", true, "Household 2.pet"},
                                           // Where case counts, it is a name like any other.
                                           ReservedFile{"household.pet", false, "household.pet"}));

TEST_F(LoadGameTest, TheStartRemovesTheTemporaryFilesOfSettingsAndPastPets) {
    // This build's temporary names and those of earlier builds.
    const std::string left[] = {
        saving_path(settings_path(root_)),
        join_path(root_, "Settings.saving"),
        saving_path(past_pets_path(root_)),
        join_path(pets_folder(root_), "Past pets.saving"),
    };
    for (const std::string& path : left)
        put(path, "half a file");
    EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    for (const std::string& path : left)
        EXPECT_FALSE(file_exists(path)) << path;
}

// An earlier build named a temporary file by replacing the extension.
TEST_F(InterruptedSaveTest, AnEarlierBuildsCutOffSaveIsFinishedToo) {
    fail_file_step_for_test(FileStep::replace, 1);  // Mia's file stays in its temporary file
    ASSERT_TRUE(save_game(root_, household_));
    ASSERT_FALSE(rename_file(saving_path(pet_path("Mia.pet")), pet_path("Mia.saving")));
    ASSERT_FALSE(rename_file(saving_path(household_path(root_)), pet_path("Household.saving")));
    std::vector<std::string> notices;
    EXPECT_EQ(money_loaded(&notices), 200);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(file_exists(pet_path("Mia.saving")));
    EXPECT_FALSE(file_exists(pet_path("Household.saving")));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// An earlier build named the temporary file of "Max.pet.pet" (a pet named
// "Max.pet") "Max.pet.saving", which this build would name Max.pet's: the
// pet inside tells which file it finishes.
TEST_F(LoadGameTest, AnEarlierBuildsTemporaryNameFinishesThePetInside) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
    add_pet(household, pet_named(Species::dog, "Max.pet", 2));
    add_pet(household, pet_named(Species::dog, "Max", 3));
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    ASSERT_EQ(household.pets[1].file_name, "Max.pet.pet");
    ASSERT_EQ(household.pets[2].file_name, "Max.pet");
    household.supplies.money = 200;
    fail_file_step_for_test(FileStep::replace, 1);  // Rex's file moves in, no other
    ASSERT_TRUE(save_game(root_, household));
    // The names the earlier build gave them, Max's first as it would clash.
    ASSERT_FALSE(rename_file(saving_path(pet_path("Max.pet")), pet_path("Max.saving")));
    ASSERT_FALSE(rename_file(saving_path(pet_path("Max.pet.pet")), pet_path("Max.pet.saving")));
    ASSERT_FALSE(rename_file(saving_path(household_path(root_)), pet_path("Household.saving")));

    const Loaded game = loaded();
    EXPECT_TRUE(game.notices.empty());
    EXPECT_EQ(game.household.supplies.money, 200);
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2, 3}));
    for (const Pet& pet : game.household.pets) {
        const ReadResult<Pet> in_file = parse_pet_file(text_at(pet_path(pet.file_name)));
        ASSERT_TRUE(in_file.ok()) << pet.file_name;
        EXPECT_EQ(in_file.value->id, pet.id) << pet.file_name;
        EXPECT_EQ(in_file.value->name, pet.name) << pet.file_name;
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Copies of one pet's file (Explorer's "Rex - Copy.pet", or a file given up
// for a free name that is still there): the one of the household file's
// save loads, else the newest, and of equals the pet's own file, the one its
// backups are named after, else the one named for it. The pet saves into
// its own file whichever gave it; every file stays as it was.
TEST_F(LoadGameTest, OfOnePetsFilesTheOneOfTheHouseholdsSaveLoads) {
    constexpr std::string_view rex_earlier =
        "The household file is from a later save than Rex's file, and the game loaded both as "
        "they are.";
    struct File {
        std::string_view name;
        uint64_t number;
    };
    const struct {
        std::vector<File> files;
        uint64_t household;  // 0: no household file
        std::string_view loaded;
        std::string_view saved_into;
        std::vector<std::string_view> backed_up = {};  // stems with a backup of the pet
        std::string_view notice = {};
    } cases[] = {
        {{{"Rex - Copy.pet", 3}, {"Rex.pet", 23}}, 23, "Rex.pet", "Rex.pet"},
        {{{"Household.pet", 22}, {"Rex.pet", 23}}, 23, "Rex.pet", "Rex.pet"},
        {{{"Rex.pet", 23}, {"Rex - Copy.pet", 3}}, 0, "Rex.pet", "Rex.pet"},
        // A copy of a later save than the household's passes over, and so
        // does one above every save without the household file.
        {{{"Rex.pet", 23}, {"Rex 2.pet", 40}}, 23, "Rex.pet", "Rex.pet"},
        {{{"Rex - Copy.pet", 999}, {"Rex.pet", 903}}, 0, "Rex.pet", "Rex.pet"},
        {{{"A.pet", 7}, {"B.pet", 9}}, 0, "B.pet", "B.pet"},
        // An exact copy, which sorts first.
        {{{"Rex - Copy.pet", 23}, {"Rex.pet", 23}}, 23, "Rex.pet", "Rex.pet"},
        {{{"Rex - Copy.pet", 23}, {"Rex.pet", 23}}, 0, "Rex.pet", "Rex.pet"},
        {{{"Rex - Copy.pet", 23}, {"Rex.pet", 23}}, 23, "Rex.pet", "Rex.pet", {"Rex"}},
        // Named by its backups, not by the pet.
        {{{"Buddy - Copy.pet", 23}, {"Buddy.pet", 23}}, 23, "Buddy.pet", "Buddy.pet", {"Buddy"}},
        // The copy holds the household's save, as an earlier build saved
        // into it: the pet's own file, whole, gives it all the same, the
        // one named for it when both have backups, and the player hears
        // that it and the household file are of different saves.
        {{{"Rex - Copy.pet", 13}, {"Rex.pet", 9}}, 13, "Rex.pet", "Rex.pet", {}, rex_earlier},
        {{{"Rex - Copy.pet", 13}, {"Rex.pet", 9}},
         13,
         "Rex.pet",
         "Rex.pet",
         {"Rex", "Rex - Copy"},
         rex_earlier},
        {{{"Rex - Copy.pet", 13}, {"Rex.pet", 9}}, 0, "Rex.pet", "Rex.pet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.files.front().name << " " << c.files.front().number << ", household "
                     << c.household << ", " << c.backed_up.size() << " backed up");
        clear_pets_folder();
        std::vector<std::pair<std::string, std::string>> texts;
        for (const File& file : c.files) {
            Pet rex = pet_named(Species::dog, "Rex", 1);
            rex.age_days = static_cast<double>(file.number);
            texts.emplace_back(pet_path(file.name), write_pet_file(rex, file.number));
            put(texts.back().first, texts.back().second);
        }
        for (std::string_view stem : c.backed_up)
            put_backup(stem, 1, pet_named(Species::dog, "Rex", 1));
        if (c.household != 0) {
            Household household = new_household(pet_named(Species::dog, "Rex", 1));
            household.save_number = c.household;
            put(household_path(root_), write_household_file(household));
        }
        const Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notice.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{std::string(c.notice)});
        ASSERT_EQ(game.household.pets.size(), 1u);
        EXPECT_EQ(game.household.pets[0].file_name, c.saved_into);
        const auto chosen = std::find_if(c.files.begin(), c.files.end(),
                                         [&](const File& file) { return file.name == c.loaded; });
        EXPECT_EQ(game.household.pets[0].age_days, static_cast<double>(chosen->number));
        for (const auto& [path, text] : texts)
            EXPECT_EQ(text_at(path), text) << path;
    }
}

// A pet's copy is no second pet, and the game goes on saving into the file
// it loaded.
TEST_F(LoadGameTest, ACopiedPetFileIsLeftAlone) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
    add_pet(household, pet_named(Species::cat, "Mia", 2));
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(save_game(root_, household), std::nullopt);
    const std::string copy = text_at(pet_path("Rex.pet"));
    put(pet_path("Rex - Copy.pet"), copy);
    household.supplies.money = 200;
    household.pets[0].age_days = 50;
    for (int n = 0; n < 20; ++n)
        ASSERT_EQ(save_game(root_, household), std::nullopt);

    Loaded game = loaded();
    EXPECT_TRUE(game.notices.empty()) << game.notices.front();
    EXPECT_EQ(game.household.supplies.money, 200);
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(game.household.pets[0].age_days, 50);
    EXPECT_EQ(game.household.pets[0].file_name, "Rex.pet");
    ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy);
    EXPECT_EQ(loaded().household.pets[0].age_days, 50);
}

// Explorer's copy of a pet file, made while the game is closed, holds the
// same save as the pet's own file: the game goes on saving into its own
// file, and the copy, deleted later for the stale copy it is, takes nothing
// with it.
TEST_F(LoadGameTest, AnExactCopyNeverBecomesTheFileTheGameSavesInto) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
    add_pet(household, pet_named(Species::cat, "Mia", 2));
    household.pets[0].age_days = 900;
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    ASSERT_EQ(save_backups(root_, household), std::nullopt);
    const std::string copy = text_at(pet_path("Rex.pet"));
    put(pet_path("Rex - Copy.pet"), copy);

    Loaded game = loaded();
    EXPECT_TRUE(game.notices.empty()) << game.notices.front();
    ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(game.household.pets[0].file_name, "Rex.pet");
    game.household.pets[0].age_days = 905;
    ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    ASSERT_EQ(save_backups(root_, game.household), std::nullopt);
    EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy);
    EXPECT_TRUE(file_exists(pet_backup_path(root_, "Rex", 2)));
    EXPECT_FALSE(file_exists(pet_backup_path(root_, "Rex - Copy", 1)));

    ASSERT_FALSE(remove_file(pet_path("Rex - Copy.pet")));
    game = loaded();
    EXPECT_TRUE(game.notices.empty()) << game.notices.front();
    ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(game.household.pets[0].age_days, 905);
}

// A second pet named Rex saves to "Rex 2.pet". Before its first backup, a
// copy that sorts before it ("Rex 2 - Copy.pet": a blank before a dot),
// as old as it, older or numbered above every save, never gives the pet
// nor becomes the file the game saves into: the file the game names for
// the pet is its own.
TEST_F(LoadGameTest, ASecondPetOfANamesOwnFileIsTheNumberedOneBeforeAnyBackup) {
    const struct {
        const char* what;
        uint64_t copy_number;  // 0: as old as its own file
    } cases[] = {{"an exact copy", 0}, {"an older copy", 1}, {"a copy numbered above", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_pets_folder();
        Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
        add_pet(household, pet_named(Species::dog, "Rex", 2));
        household.pets[1].age_days = 40;
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(household.pets[1].file_name, "Rex 2.pet");
        Pet copied = household.pets[1];
        copied.age_days = 99;
        const std::string copy = c.copy_number == 0 ? text_at(pet_path("Rex 2.pet"))
                                                    : write_pet_file(copied, c.copy_number);
        put(pet_path("Rex 2 - Copy.pet"), copy);

        Loaded game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
        EXPECT_EQ(game.household.pets[0].file_name, "Rex.pet");
        EXPECT_EQ(game.household.pets[1].file_name, "Rex 2.pet");
        EXPECT_EQ(game.household.pets[1].age_days, 40);
        game.household.pets[1].age_days = 41;
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
        EXPECT_EQ(text_at(pet_path("Rex 2 - Copy.pet")), copy);
        game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        EXPECT_EQ(game.household.pets[1].age_days, 41);
        EXPECT_EQ(game.household.pets[1].file_name, "Rex 2.pet");
    }
}

// A pet that gives up a file named like the household's keeps it until a
// save is whole, however many fail first, and a start in between finds it
// again. A file another pet has meanwhile taken that name with stays.
TEST_F(LoadGameTest, AGivenUpFileGoesWithTheFirstWholeSave) {
    const struct {
        bool restart;
        bool other_pet_there;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "restart " << c.restart << ", other pet " << c.other_pet_there);
        clear_pets_folder();
        put_pet("Household.pet", pet_named(Species::dog, "Rex", 1, 100));
        Household household = loaded().household;
        fail_file_step_for_test(FileStep::replace, 1);  // the household file's
        ASSERT_TRUE(save_game(root_, household));
        ASSERT_TRUE(file_exists(pet_path("Rex.pet")));
        if (c.restart) {
            Loaded game = loaded();
            EXPECT_TRUE(game.notices.empty()) << game.notices.front();
            household = std::move(game.household);
            ASSERT_EQ(household.pets.size(), 1u);
            EXPECT_EQ(household.pets[0].file_name, "Rex.pet");
        }
        fail_file_step_for_test(FileStep::write, 0);
        ASSERT_TRUE(save_game(root_, household));
        EXPECT_TRUE(file_exists(pet_path("Household.pet")));
        if (c.other_pet_there) put_pet("Household.pet", pet_named(Species::cat, "Mia", 2));

        ASSERT_EQ(save_game(root_, household), std::nullopt);
        EXPECT_EQ(file_exists(pet_path("Household.pet")), c.other_pet_there);
        EXPECT_TRUE(file_exists(pet_path("Rex.pet")));
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Rex's file is gone (deleted by mistake, moved by a sync tool) while the
// household file lists him: he comes back from his newest good backup, and
// the player is told.
class MissingPetFileTest : public LoadGameTest {
protected:
    void SetUp() override {
        LoadGameTest::SetUp();
        household_ = new_household(pet_named(Species::dog, "Max", 2, 100));
        add_pet(household_, pet_named(Species::dog, "Rex", 5));
        // Saves 1 and 3, backups 2 and 4, and save 5 at 30 days.
        for (double age : {10.0, 20.0, 30.0}) {
            for (Pet& pet : household_.pets)
                pet.age_days = age;
            ASSERT_EQ(save_game(root_, household_), std::nullopt);
            if (age < 30) {
                ASSERT_EQ(save_backups(root_, household_), std::nullopt);
            }
        }
        ASSERT_FALSE(remove_file(pet_path("Rex.pet")));
    }
    Household household_;
};

constexpr std::string_view rex_missing =
    "Rex's file was missing, so the game used the most recent good backup copy.";

TEST_F(MissingPetFileTest, ComesBackFromItsNewestGoodBackup) {
    Loaded game = loaded();
    EXPECT_EQ(game.notices, std::vector<std::string>{std::string(rex_missing)});
    ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 5}));
    EXPECT_EQ(game.household.supplies.money, 100);
    EXPECT_EQ(game.household.pets[0].age_days, 30);
    EXPECT_EQ(game.household.pets[1].age_days, 20);
    EXPECT_EQ(game.household.pets[1].file_name, "Rex.pet");
    ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    game = loaded();
    EXPECT_TRUE(game.notices.empty()) << game.notices.front();
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 5}));
}

TEST_F(MissingPetFileTest, WhateverElseIsMissingOrDamaged) {
    const std::string damaged_household =
        "The household file was damaged, so the game used the most recent good backup copy.";
    const struct {
        std::string_view what;
        bool first_backup_damaged;
        bool household_damaged;
        std::vector<uint64_t> ids;
        double rex_age;
        std::vector<std::string> notices;
    } cases[] = {
        {"backup 1 damaged", true, false, {2, 5}, 10, {std::string(rex_missing)}},
        {"household damaged",
         false,
         true,
         {2, 5},
         20,
         {std::string(rex_missing), damaged_household}},
    };
    const std::string household = text_at(household_path(root_));
    const std::string backup = text_at(pet_backup_path(root_, "Rex", 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(household_path(root_), c.household_damaged ? "damaged" : household);
        put(pet_backup_path(root_, "Rex", 1), c.first_backup_damaged ? "damaged" : backup);
        const Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notices);
        ASSERT_EQ(ids_of(game.household), c.ids);
        EXPECT_EQ(game.household.pets[1].age_days, c.rex_age);
    }
}

// An older copy of Rex's file lying about (Explorer's "Rex - Copy.pet") is
// one more copy of him beside his backups: the newest of them gives him,
// with a notice naming what gave him, and the rest of the game is as saved. He goes back
// to his own file, and the copy stays as it is.
TEST_F(MissingPetFileTest, WithACopyLyingAboutTheNewestOfItAndTheBackupsGivesHim) {
    const struct {
        uint64_t number;
        double age;
        double rex_age;
        std::string_view notice;
    } cases[] = {
        {1, 10, 20, rex_missing},  // older than his newest backup
        // Of the last save, copied before his file went.
        {5, 30, 30, "Rex's file was missing, so the game used Rex - Copy.pet in its place."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        remove_file(pet_path("Rex.pet"));
        Pet rex = household_.pets[1];
        rex.age_days = c.age;
        const std::string copy = write_pet_file(rex, c.number);
        put(pet_path("Rex - Copy.pet"), copy);

        Loaded game = loaded();
        EXPECT_EQ(game.notices, std::vector<std::string>{std::string(c.notice)});
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 5}));
        EXPECT_EQ(game.household.pets[0].age_days, 30);
        EXPECT_EQ(game.household.pets[1].age_days, c.rex_age);
        EXPECT_EQ(game.household.pets[1].file_name, "Rex.pet");
        EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy);

        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
        game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{2, 5}));
        EXPECT_EQ(game.household.pets[1].age_days, c.rex_age);
        EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy);
    }
}

// A player who clears "My pets" to start again, and leaves the backups,
// starts again: with the household file or without, there is no game.
TEST_F(MissingPetFileTest, EveryPetFileDeletedIsNoGame) {
    ASSERT_FALSE(remove_file(pet_path("Max.pet")));
    const std::string household = text_at(household_path(root_));
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(household), std::optional<std::string>("damaged"),
          std::optional<std::string>()}) {
        SCOPED_TRACE(text ? text->substr(0, 10) : "no household file");
        remove_file(household_path(root_));
        if (text) put(household_path(root_), *text);
        EXPECT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    }
    EXPECT_NE(text_at(pet_backup_path(root_, "Max", 1)), "(none)");
}

// A game started again beside the old game's backups is a game of its own:
// a save of it that was cut off goes back to its own last whole save, and a
// damaged household file is never the old game's, nor brings the old pets
// back.
TEST_F(MissingPetFileTest, AGameStartedAgainBesideTheOldBackupsStaysItsOwn) {
    ASSERT_FALSE(remove_file(pet_path("Max.pet")));
    ASSERT_FALSE(remove_file(household_path(root_)));
    ASSERT_TRUE(std::holds_alternative<NoGame>(load_game(root_)));
    Household again = new_household(pet_named(Species::cat, "Zoe", 9, 7));
    ASSERT_EQ(save_game(root_, again), std::nullopt);
    put(household_path(root_), "damaged");
    Loaded game = loaded();
    EXPECT_TRUE(game.notices.empty()) << game.notices.front();
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{9}));
    EXPECT_EQ(game.household.supplies.money, 7);

    ASSERT_EQ(save_game(root_, again), std::nullopt);
    ASSERT_EQ(save_backups(root_, again), std::nullopt);
    again.supplies.money = 8;
    fail_file_step_for_test(FileStep::replace, 1);  // Zoe's file moves in, no other
    ASSERT_TRUE(save_game(root_, again));
    fail_file_step_for_test(FileStep::replace, 0);  // and the household's can't at the start
    game = loaded();
    EXPECT_EQ(game.notices,
              std::vector<std::string>{
                  "The game's last save didn't finish, so it went back to the last whole save: "
                  "Zoe and the household are as they were then."});
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{9}));
    EXPECT_EQ(game.household.supplies.money, 7);
}

// The old game's household file, kept as the README has it, beside the
// first save of a game started again that only got as far as the new pet's
// file (numbered from 1, as an earlier build numbered it): it lists none of
// the pets there, so it is another game's, and the new game loads alone.
TEST_F(MissingPetFileTest, TheOldHouseholdFileBesideAGameStartedAgainIsAnotherGames) {
    ASSERT_FALSE(remove_file(pet_path("Max.pet")));
    const uint64_t old_number = household_.save_number;
    ASSERT_GT(old_number, 1u);
    put(pet_path("Bella.pet"), write_pet_file(pet_named(Species::cat, "Bella", 9, 7), 1));
    for (int start = 0; start < 2; ++start) {
        Loaded game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{9}));
        EXPECT_EQ(game.household.supplies.money, 7);
        EXPECT_GE(game.household.save_number, old_number);
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    }
}

// A pet that a copy in "My pets" gives is of this game as much as one its
// own file gives: every pet the household lists comes back, each with its
// notice, whether all the own files were deleted beside an older copy or a
// sync tool renamed one while another went missing.
TEST_F(LoadGameTest, BesideAPetFromACopyEveryListedPetComesBack) {
    const std::string zoe = "Zo\xc3\xab Ann";
    const struct {
        std::string_view what;
        std::vector<std::string_view> deleted;
        std::string_view renamed_to;  // Rex.pet's new name, if any
        std::vector<std::string> notices;
    } cases[] = {
        {"all deleted beside an older copy",
         {"Rex.pet", "Mia.pet", "Zo\xc3\xab Ann.pet"},
         "",
         {std::string(rex_missing),
          "Mia's file was missing, so the game used the most recent good backup copy.",
          zoe + "'s file was missing, so the game used the most recent good backup copy."}},
        {"renamed by a sync tool",
         {"Mia.pet"},
         "Rex (1).pet",
         {"Rex's file was missing, so the game used Rex (1).pet in its place.",
          "Mia's file was missing, so the game used the most recent good backup copy."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_pets_folder();
        Household household = new_household(pet_named(Species::dog, "Rex", 1, 35));
        add_pet(household, pet_named(Species::cat, "Mia", 2));
        add_pet(household, pet_named(Species::cat, zoe, 3));
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        put(pet_path("Rex - Copy.pet"), text_at(pet_path("Rex.pet")));
        for (int n = 0; n < 12; ++n)
            ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        if (!c.renamed_to.empty()) {
            ASSERT_FALSE(rename_file(pet_path("Rex.pet"), pet_path(c.renamed_to)));
        }
        for (std::string_view file : c.deleted)
            ASSERT_FALSE(remove_file(pet_path(file)));

        Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notices);
        EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2, 3}));
        EXPECT_EQ(game.household.supplies.money, 35);
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
        game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2, 3}));
    }
}

// A copy never gives a pet while its own file is whole, even numbered at
// the top of the range with the household file gone; nor does its number
// become the game's, which would wrap the next save's to 0.
TEST_F(LoadGameTest, ACopyAtTheTopOfTheRangeNeverGivesThePetNorItsNumber) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1, 35));
    add_pet(household, pet_named(Species::cat, "Mia", 2));
    household.pets[0].age_days = 903;
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    ASSERT_EQ(save_backups(root_, household), std::nullopt);
    Pet copy = household.pets[0];
    copy.age_days = 999;
    put(pet_path("Rex - Copy.pet"), write_pet_file(copy, std::numeric_limits<uint64_t>::max()));
    ASSERT_FALSE(remove_file(household_path(root_)));
    for (double day = 903; day < 908; ++day) {
        SCOPED_TRACE(day);
        Loaded game = loaded();
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
        EXPECT_EQ(game.household.pets[0].age_days, day);
        EXPECT_EQ(game.household.pets[0].file_name, "Rex.pet");
        EXPECT_LT(game.household.save_number, 10u);
        for (Pet& pet : game.household.pets)
            pet.age_days = day + 1;
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
    }
}

// The save number stays at the top of its range rather than wrap to 0.
TEST_F(LoadGameTest, TheSaveNumberNeverWraps) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1));
    household.save_number = std::numeric_limits<uint64_t>::max() - 1;
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    EXPECT_EQ(household.save_number, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(loaded().household.save_number, std::numeric_limits<uint64_t>::max());
}

// A pet file put back from an earlier save with the game closed (a copy
// kept aside, or a backup copied over it) is no cut save: it loads as it
// is, the rest of the game as last saved, and the player hears which file
// is of an earlier save.
TEST_F(LoadGameTest, APetFilePutBackFromAnEarlierSaveLoadsAsItIs) {
    for (const bool from_backup : {false, true}) {
        SCOPED_TRACE(from_backup ? "backup copied over it" : "copy put back");
        clear_pets_folder();
        Household household = new_household(pet_named(Species::dog, "Rex", 1, 22));
        add_pet(household, pet_named(Species::cat, "Misty", 2));
        std::string kept;
        for (int day = 22; day <= 31; ++day) {
            for (Pet& pet : household.pets)
                pet.age_days = day;
            household.supplies.money = day;
            ASSERT_EQ(save_game(root_, household), std::nullopt);
            if (day == 22) kept = text_at(pet_path("Rex.pet"));
            ASSERT_EQ(save_backups(root_, household), std::nullopt);
        }
        if (from_backup) kept = text_at(pet_backup_path(root_, "Rex", 2));
        put(pet_path("Rex.pet"), kept);

        Loaded game = loaded();
        EXPECT_EQ(game.notices, std::vector<std::string>{
                                    "Rex's file is from an earlier save than the rest of the "
                                    "game, and the game loaded it as it is."});
        ASSERT_EQ(ids_of(game.household), (std::vector<uint64_t>{1, 2}));
        EXPECT_EQ(game.household.supplies.money, 31);
        EXPECT_EQ(game.household.pets[0].age_days, from_backup ? 30 : 22);
        EXPECT_EQ(game.household.pets[1].age_days, 31);
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
        game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        EXPECT_EQ(game.household.supplies.money, 31);
    }
}

// Rex's own file, a copy of it, the backups, the household file and Mia's
// file, each as a player or a sync tool may leave them: who loads from
// which file (told by Rex's age: 30 his own file and the last save, 20 the
// backups, 10 an older copy, 99 a copy numbered above every save), which
// file Rex saves into, and what the player hears.
TEST_F(LoadGameTest, WhoLoadsFromWhichFile) {
    enum class Own : uint8_t { whole, missing, damaged };
    enum class Copy : uint8_t { none, older, equal, above };
    enum class Household : uint8_t { there, gone, another_games };
    const std::string missing_household =
        "The household file was missing, so the game used the most recent good backup copy.";
    const std::string mia_missing =
        "Mia's file was missing, so the game used the most recent good backup copy.";
    const std::string rex_from_copy =
        "Rex's file was missing, so the game used Rex - Copy.pet in its place.";
    const std::string rex_damaged =
        "Rex's file was damaged, so the game used the most recent good backup copy.";
    const std::string rex_damaged_copy =
        "Rex's file was damaged, so the game used Rex - Copy.pet in its place.";
    const std::string left_out =
        "A pet's file was missing, and there's no good backup copy of it, so the game went on "
        "without that pet.";
    const struct {
        Own own;
        Copy copy;
        bool backups;
        Household household;
        bool mia;
        double rex_age;  // 0: Rex isn't loaded
        double mia_age;  // 0: Mia isn't loaded
        std::vector<std::string> notices;
        std::string_view rex_file = "Rex.pet";  // the file he saves into
    } cases[] = {
        {Own::whole, Copy::none, true, Household::there, true, 30, 30, {}},
        {Own::whole, Copy::above, false, Household::gone, true, 30, 30, {}},
        {Own::whole, Copy::above, true, Household::there, false, 30, 20, {mia_missing}},
        {Own::whole, Copy::older, false, Household::another_games, true, 30, 30, {}},
        {Own::whole,
         Copy::equal,
         true,
         Household::gone,
         false,
         30,
         20,
         {mia_missing, missing_household}},
        {Own::missing,
         Copy::none,
         true,
         Household::there,
         true,
         20,
         30,
         {std::string(rex_missing)}},
        {Own::missing,
         Copy::older,
         true,
         Household::there,
         true,
         20,
         30,
         {std::string(rex_missing)}},
        {Own::missing, Copy::equal, true, Household::there, true, 30, 30, {rex_from_copy}},
        // Without backups nothing tells the copy from Rex's own file: it is
        // his file now, and of the newest save there is.
        {Own::missing,
         Copy::above,
         false,
         Household::gone,
         true,
         99,
         30,
         {"Mia's file is from an earlier save than the rest of the game, and the game loaded it "
          "as it is."},
         "Rex - Copy.pet"},
        // Without a backup or a copy, the pet is left out with a word.
        {Own::missing, Copy::none, false, Household::there, true, 0, 30, {left_out}},
        {Own::missing,
         Copy::equal,
         false,
         Household::there,
         false,
         30,
         0,
         {left_out},
         "Rex - Copy.pet"},
        {Own::missing,
         Copy::older,
         true,
         Household::there,
         false,
         20,
         20,
         {std::string(rex_missing), mia_missing}},
        {Own::damaged, Copy::none, true, Household::there, true, 20, 30, {rex_damaged}},
        {Own::damaged, Copy::equal, true, Household::there, true, 30, 30, {rex_damaged_copy}},
        {Own::damaged,
         Copy::above,
         true,
         Household::gone,
         true,
         99,
         30,
         {rex_damaged_copy, missing_household}},
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(testing::Message() << "row " << row);
        clear_pets_folder();
        tw::Household saved = new_household(pet_named(Species::dog, "Rex", 1, 100));
        add_pet(saved, pet_named(Species::cat, "Mia", 2));
        for (double age : {10.0, 20.0, 30.0}) {
            for (Pet& pet : saved.pets)
                pet.age_days = age;
            if (age == 20) {
                ASSERT_EQ(save_backups(root_, saved), std::nullopt);
            } else {
                ASSERT_EQ(save_game(root_, saved), std::nullopt);
            }
        }
        Pet copy = saved.pets[0];
        const std::string copy_text = c.copy == Copy::equal ? text_at(pet_path("Rex.pet"))
                                      : c.copy == Copy::older
                                          ? (copy.age_days = 10, write_pet_file(copy, 1))
                                          : (copy.age_days = 99, write_pet_file(copy, 50));
        if (c.copy != Copy::none) put(pet_path("Rex - Copy.pet"), copy_text);
        if (c.own == Own::missing) {
            ASSERT_FALSE(remove_file(pet_path("Rex.pet")));
        }
        if (c.own == Own::damaged) put(pet_path("Rex.pet"), damaged_text);
        if (!c.backups) std::filesystem::remove_all(backups_folder(root_));
        if (c.household == Household::gone) {
            ASSERT_FALSE(remove_file(household_path(root_)));
        }
        if (c.household == Household::another_games) {
            tw::Household other = new_household(pet_named(Species::dog, "Bo", 77));
            other.save_number = 3;
            put(household_path(root_), write_household_file(other));
        }
        if (!c.mia) {
            ASSERT_FALSE(remove_file(pet_path("Mia.pet")));
        }

        Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notices);
        std::vector<uint64_t> ids;
        if (c.rex_age != 0) ids.push_back(1);
        if (c.mia_age != 0) ids.push_back(2);
        std::vector<uint64_t> loaded_ids = ids_of(game.household);
        std::sort(loaded_ids.begin(), loaded_ids.end());
        ASSERT_EQ(loaded_ids, ids);
        for (const Pet& pet : game.household.pets) {
            EXPECT_EQ(pet.age_days, pet.id == 1 ? c.rex_age : c.mia_age) << pet.name;
            EXPECT_EQ(pet.file_name, pet.id == 1 ? c.rex_file : "Mia.pet");
        }
        ASSERT_EQ(save_game(root_, game.household), std::nullopt);
        if (c.copy != Copy::none && c.rex_file == "Rex.pet") {
            EXPECT_EQ(text_at(pet_path("Rex - Copy.pet")), copy_text);
        }
        game = loaded();
        EXPECT_TRUE(game.notices.empty()) << game.notices.front();
        for (const Pet& pet : game.household.pets)
            EXPECT_EQ(pet.age_days, pet.id == 1 ? c.rex_age : c.mia_age) << pet.name;
    }
}

// Without a good backup (all of them damaged, or the "Backups" folder not
// carried to a new computer), Rex stays away, and the player hears that a
// pet was left out: nothing else holds his name. Gone to the past-pets
// list, he stays away without a word.
TEST_F(MissingPetFileTest, StaysAwayWithoutAGoodBackup) {
    const std::vector<std::string> left_out{
        "A pet's file was missing, and there's no good backup copy of it, so the game went on "
        "without that pet."};
    enum class Backups : uint8_t { damaged, not_carried, past };
    const struct {
        Backups backups;
        std::vector<std::string> notices;
    } cases[] = {
        {Backups::damaged, left_out},
        {Backups::not_carried, left_out},
        {Backups::past, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.backups));
        if (c.backups == Backups::past) {
            put(past_pets_path(root_), "5\tRex\tBeagle\t1\told age\n");
        } else if (c.backups == Backups::damaged) {
            for (int n = 1; n <= 5; ++n)
                put(pet_backup_path(root_, "Rex", n), "damaged");
        } else {
            std::error_code ignored;
            std::filesystem::remove_all(backups_folder(root_), ignored);
        }
        const Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notices);
        EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2}));
    }
}

// Two pets' files missing without a backup: the notice counts them.
TEST_F(MissingPetFileTest, TwoPetsLeftOutAreCounted) {
    Household household = household_;
    add_pet(household, pet_named(Species::cat, "Mia", 7));
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    ASSERT_FALSE(remove_file(pet_path("Rex.pet")));
    ASSERT_FALSE(remove_file(pet_path("Mia.pet")));
    std::error_code ignored;
    std::filesystem::remove_all(backups_folder(root_), ignored);
    const Loaded game = loaded();
    EXPECT_EQ(game.notices,
              std::vector<std::string>{
                  "The files of 2 pets were missing, and there's no good backup copy of them, "
                  "so the game went on without those pets."});
    EXPECT_EQ(ids_of(game.household), (std::vector<uint64_t>{2}));
}

// The household file put back from "Backups" with the game closed loads as
// it is, with a notice that says only what happened: it is this game's,
// though the one pet it lists has lost its file, and in a game of one pet
// it is simply of another save than the pet's file.
TEST_F(LoadGameTest, AHouseholdFilePutBackFromABackupLoadsAsItIs) {
    const struct {
        const char* what;
        bool second_pet;           // Mia adopted after the backup put back
        bool rex_file_deleted;     // and Rex's file deleted too
        bool rex_file_put_back;    // Rex's file put back instead of the household's
        int64_t money;
        std::vector<std::string> notices;
    } cases[] = {
        {"one pet, the household put back", false, false, false, 100,
         {"The household file is from an earlier save than Rex's file, and the game loaded both "
          "as they are."}},
        {"one pet, his file put back", false, false, true, 300,
         {"The household file is from a later save than Rex's file, and the game loaded both as "
          "they are."}},
        {"the pet it lists without his file", true, true, false, 100,
         {"Rex's file was missing, so the game used the most recent good backup copy.",
          "The household file is from an earlier save than Mia's file, and the game loaded both "
          "as they are."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_pets_folder();
        Household household = new_household(pet_named(Species::dog, "Rex", 1, 100));
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        if (c.second_pet) adopt_pet(household, pet_named(Species::cat, "Mia", 2), 0);
        household.supplies.money = 300;
        ASSERT_EQ(save_game(root_, household), std::nullopt);
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        if (c.rex_file_put_back) {
            put(pet_path("Rex.pet"), text_at(pet_backup_path(root_, "Rex", 2)));
        } else {
            put(household_path(root_), text_at(household_backup_path(root_, 2)));
        }
        if (c.rex_file_deleted) {
            ASSERT_FALSE(remove_file(pet_path("Rex.pet")));
        }

        const Loaded game = loaded();
        EXPECT_EQ(game.notices, c.notices);
        EXPECT_EQ(game.household.supplies.money, c.money);
        std::vector<uint64_t> ids{1};
        if (c.second_pet) ids.push_back(2);
        EXPECT_EQ(ids_of(game.household), ids);
    }
}

}  // namespace
}  // namespace tw
