#include "save/save_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "save/household_file.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "name_case.h"
#include "temp_folder.h"

namespace tw {
namespace {

Pet pet_named(Species species, std::string_view name, uint64_t id) {
    Pet pet = new_pet(species, name, Sex::girl, 1, false, 0, "brown", 1, id * 7919);
    pet.id = id;
    return pet;
}

Household three_pets() {
    Household household = new_household(pet_named(Species::dog, "Rex", 1));
    add_pet(household, pet_named(Species::cat, "Mia", 2));
    add_pet(household, pet_named(Species::dog, "Bo", 3));
    household.supplies.money = 777;
    household.earned = 5.5;
    household.payday_in = 100;
    household.pets[0].earned = 1;  // a pet's own pay fields are not the household's
    return household;
}

// A file's text without its save number and check line, which every backup
// renews.
std::string without_number(const std::string& text) {
    const size_t number = text.find("\nsave_number=");
    return number == std::string::npos ? text : text.substr(0, number + 1);
}

class SaveGameTest : public TempFolderTest {
protected:
    std::string pet_path(std::string_view file) const {
        return join_path(pets_folder(root_), file);
    }
    std::string backup(std::string_view stem, int n) const {
        return text_at(pet_backup_path(root_, stem, n));
    }
};

TEST_F(SaveGameTest, EveryPetFileHoldsTheHouseholdsSuppliesAndPay) {
    Household household = three_pets();
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    EXPECT_EQ(household.save_number, 1u);  // every file of the save carries it
    EXPECT_EQ(text_at(household_path(root_)), write_household_file(household));
    for (const Pet& pet : household.pets) {
        EXPECT_EQ(pet.file_name, pet.name + ".pet");
        Pet expected = pet;
        expected.supplies = household.supplies;
        expected.earned = 5.5;
        expected.pay_part = household.pay_part;
        expected.payday_in = 100;
        EXPECT_EQ(text_at(pet_path(pet.file_name)), write_pet_file(expected, 1)) << pet.name;
        EXPECT_FALSE(file_exists(saving_path(pet_path(pet.file_name))));
    }
    // Lending is the household's business; saving leaves the pets as they were.
    EXPECT_EQ(household.pets[0].supplies.money, 0);
    EXPECT_EQ(household.pets[0].earned, 1);
}

// A save is one unit: a file that can't be written stops it before any file
// moves into place, so the files there stay the last whole save.
TEST_F(SaveGameTest, AFileThatCantBeWrittenStopsTheSaveBeforeAnythingMoves) {
    Household household = three_pets();
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    const std::string before = text_at(household_path(root_));
    household.supplies.money = 1;

    fail_file_step_for_test(FileStep::write, 1);  // Mia's
    EXPECT_EQ(save_game(root_, household), "Mia couldn't be saved: simulated failure");
    EXPECT_EQ(text_at(household_path(root_)), before);
    EXPECT_NE(text_at(pet_path("Rex.pet")).find("money=777"), std::string::npos);
    const std::optional<std::vector<std::string>> left = list_folder(pets_folder(root_)).names;
    ASSERT_TRUE(left);
    EXPECT_EQ(left->size(), 4u);  // no temporary file stays behind

    fail_file_step_for_test(FileStep::flush, 3);
    EXPECT_EQ(save_game(root_, household), "The household couldn't be saved: simulated failure");
    EXPECT_EQ(text_at(household_path(root_)), before);
}

// The player hears what couldn't be written, in the game's words, before the
// system's reason.
TEST_F(SaveGameTest, AFailureNamesWhatCouldntBeWritten) {
    const struct {
        SaveKind kind;
        bool file_for_folder;  // a file stands where the save's folder should be
        FileStep step;
        int skip;
        std::string_view what;
    } cases[] = {
        {SaveKind::game, true, FileStep::write, 0, "the \"My pets\" folder couldn't be made"},
        {SaveKind::backups, true, FileStep::write, 0, "the \"Backups\" folder couldn't be made"},
        {SaveKind::game, false, FileStep::write, 1, "Mia's file couldn't be written"},
        {SaveKind::game, false, FileStep::replace, 3, "the household file couldn't be written"},
        {SaveKind::backups, false, FileStep::flush, 2, "a backup couldn't be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        std::filesystem::remove_all(pets_folder(root_), ignored);
        Household household = three_pets();
        const SaveBatch batch = c.kind == SaveKind::game ? prepare_save(root_, household)
                                                         : prepare_backups(root_, household);
        if (c.file_for_folder) {
            ASSERT_FALSE(write_file_safely(batch.folder, "not a folder"));
        } else {
            fail_file_step_for_test(c.step, c.skip);
        }
        const std::optional<SaveFailure> failure = write_save_files(batch);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what, c.what);
        if (c.file_for_folder) {
            EXPECT_EQ(failure->reason, make_folders(batch.folder).value_or("(made)"));
        } else {
            EXPECT_EQ(failure->reason, "simulated failure");
        }
    }
}

// When a move into place fails, the files moved so far are the new save's
// and the rest stay in their temporary files, for the next start to finish.
TEST_F(SaveGameTest, AMoveThatFailsLeavesTheRestToFinish) {
    Household household = three_pets();
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    household.supplies.money = 1;
    fail_file_step_for_test(FileStep::replace, 1);  // Mia's
    const std::optional<std::string> error = save_game(root_, household);
    EXPECT_EQ(error, "Mia couldn't be saved: simulated failure");
    EXPECT_NE(text_at(pet_path("Rex.pet")).find("money=1\n"), std::string::npos);
    EXPECT_TRUE(file_exists(saving_path(pet_path("Mia.pet"))));
    EXPECT_TRUE(file_exists(saving_path(pet_path("Bo.pet"))));
    EXPECT_TRUE(file_exists(saving_path(household_path(root_))));
}

// A pet still on a file named like the household's (loaded, not yet saved)
// writes backups "Household 1.pet" beside the household's "Household 1.txt".
TEST_F(SaveGameTest, NoTwoFilesOfASaveShareATemporaryFile) {
    for (bool ignore_case : {false, true}) {
        test::NameCase name_case(ignore_case);
        Household household = new_household(pet_named(Species::dog, "Household", 1));
        household.pets[0].file_name = ignore_case ? "household.pet" : "Household.pet";
        add_pet(household, pet_named(Species::cat, "Past pets", 2));
        const SaveBatch batches[] = {prepare_backups(root_, household),
                                     prepare_save(root_, household)};
        for (const SaveBatch& batch : batches) {
            std::vector<std::string> temporaries;
            for (const SaveFile& file : batch.files)
                temporaries.push_back(saving_path(file.path));
            temporaries.push_back(saving_path(past_pets_path(root_)));
            for (size_t i = 0; i < temporaries.size(); ++i) {
                for (size_t j = i + 1; j < temporaries.size(); ++j)
                    EXPECT_FALSE(same_file_name(temporaries[i], temporaries[j]))
                        << temporaries[i] << " ignoring case: " << ignore_case;
            }
        }
    }
}

// Until every file of the save is in place, the old file is all there is of
// the pet in this save's place.
TEST_F(SaveGameTest, AGivenUpFileStaysWhileTheSaveIsntWhole) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1));
    household.pets[0].file_name = "Household.pet";
    ASSERT_FALSE(write_file_safely(pet_path("Household.pet"), "Rex as loaded").has_value());
    fail_file_step_for_test(FileStep::replace, 1);  // the household file's
    EXPECT_EQ(save_game(root_, household), "The household couldn't be saved: simulated failure");
    EXPECT_EQ(household.pets[0].file_name, "Rex.pet");
    EXPECT_TRUE(file_exists(pet_path("Rex.pet")));
    EXPECT_EQ(text_at(pet_path("Household.pet")), "Rex as loaded");
}

// Once a whole save has removed the file a pet gave up, the pet forgets
// it, so later saves of the run don't look for it again; a save that fails
// keeps it for the next.
TEST_F(SaveGameTest, AGivenUpFileIsForgottenOnceItIsRemoved) {
    Household household = new_household(pet_named(Species::dog, "Rex", 1));
    household.pets[0].file_name = "Household.pet";
    ASSERT_FALSE(write_file_safely(pet_path("Household.pet"), "Rex as loaded").has_value());
    fail_file_step_for_test(FileStep::replace, 1);  // the household file's
    ASSERT_TRUE(save_game(root_, household));
    EXPECT_EQ(household.pets[0].given_up_files, std::vector<std::string>{"Household.pet"});
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    EXPECT_FALSE(file_exists(pet_path("Household.pet")));
    EXPECT_TRUE(household.pets[0].given_up_files.empty());
    EXPECT_TRUE(prepare_save(root_, household).given_up.empty());
}

TEST_F(SaveGameTest, EachPetKeepsToItsOwnFile) {
    Household household = new_household(pet_named(Species::dog, "Max", 1));
    add_pet(household, pet_named(Species::dog, "max.", 2));
    add_pet(household, pet_named(Species::cat, "Mia", 3));
    add_pet(household, pet_named(Species::dog, "Max 2", 4));
    household.pets[2].file_name = "Old name.pet";
    ASSERT_EQ(save_game(root_, household), std::nullopt);
    EXPECT_EQ(household.pets[0].file_name, "Max.pet");
    EXPECT_EQ(household.pets[1].file_name, "max 2.pet");
    EXPECT_EQ(household.pets[2].file_name, "Old name.pet");
    EXPECT_EQ(household.pets[3].file_name, "Max 2 2.pet");
    for (const Pet& pet : household.pets) {
        ReadResult<Pet> back = parse_pet_file(text_at(pet_path(pet.file_name)));
        ASSERT_TRUE(back.ok()) << pet.file_name;
        EXPECT_EQ(back.value->id, pet.id);
    }
    EXPECT_FALSE(file_exists(pet_path("Mia.pet")));

    // The names stay put from one save to the next, and backups follow them.
    ASSERT_EQ(save_backups(root_, household), std::nullopt);
    EXPECT_EQ(household.pets[1].file_name, "max 2.pet");
    EXPECT_NE(backup("max 2", 1), "(none)");
    EXPECT_NE(backup("Old name", 1), "(none)");
}

TEST_F(SaveGameTest, BackupsMoveDownAndTheOldestIsDropped) {
    Household household = three_pets();
    household.pets.resize(1);
    household.rels.clear();
    for (int n = 1; n <= 5; ++n) {
        ASSERT_FALSE(write_file_safely(pet_backup_path(root_, "Rex", n), "rex " + std::to_string(n))
                         .has_value());
    }
    ASSERT_FALSE(write_file_safely(household_backup_path(root_, 1), "household 1").has_value());

    ASSERT_EQ(save_backups(root_, household), std::nullopt);
    Pet expected = household.pets[0];
    expected.supplies = household.supplies;  // the pay fields stay the pet's own
    EXPECT_EQ(backup("Rex", 1), write_pet_file(expected, household.save_number));
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(backup("Rex", n), "rex " + std::to_string(n - 1));
    EXPECT_EQ(text_at(household_backup_path(root_, 1)), write_household_file(household));
    // With only generation 1 there, it becomes 2 and nothing further moves.
    EXPECT_EQ(text_at(household_backup_path(root_, 2)), "household 1");
    EXPECT_FALSE(file_exists(household_backup_path(root_, 3)));
    const std::optional<std::vector<std::string>> left = list_folder(backups_folder(root_)).names;
    ASSERT_TRUE(left);
    EXPECT_EQ(left->size(), 7u);  // no temporary file stays behind
}

// Whatever step fails, every generation that was there is still there (the
// oldest one, 5, may have made room for the new one), each one whole.
TEST_F(SaveGameTest, AFailingBackupNeverLosesAGeneration) {
    const struct {
        FileStep step;
        int skip;
    } failures[] = {
        {FileStep::write, 0},   {FileStep::flush, 0},   {FileStep::replace, 0},
        {FileStep::replace, 1}, {FileStep::replace, 2}, {FileStep::replace, 3},
        {FileStep::replace, 4},  // the new generation 1 put in place
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(failure.step) << " " << failure.skip);
        Household household = three_pets();
        household.pets.resize(1);
        household.rels.clear();
        Pet expected = household.pets[0];
        expected.supplies = household.supplies;
        const std::string new_text = without_number(write_pet_file(expected));
        for (int n = 1; n <= 5; ++n) {
            ASSERT_FALSE(
                write_file_safely(pet_backup_path(root_, "Rex", n), "rex " + std::to_string(n))
                    .has_value());
        }

        // The same fault twice over: a disk that keeps failing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            fail_file_step_for_test(failure.step, attempt == 0 ? failure.skip : 0);
            EXPECT_EQ(save_backups(root_, household),
                      "A backup couldn't be saved: simulated failure");
        }
        std::vector<std::string> held;
        for (int n = 1; n <= 5; ++n)
            held.push_back(without_number(backup("Rex", n)));
        for (int n = 1; n <= 4; ++n) {
            EXPECT_NE(std::find(held.begin(), held.end(), "rex " + std::to_string(n)), held.end())
                << "generation " << n << " was lost";
        }
        for (const std::string& text : held) {
            EXPECT_TRUE(text == "(none)" || text == new_text || text.starts_with("rex ")) << text;
        }
        // A new generation that can't be written stops the whole backup; one
        // pet's that can't move in doesn't keep the household from its own.
        if (failure.step == FileStep::replace) {
            EXPECT_EQ(without_number(text_at(household_backup_path(root_, 1))),
                      without_number(write_household_file(household)));
        } else {
            EXPECT_FALSE(file_exists(household_backup_path(root_, 1)));
        }
        // The next backup goes through and tidies up.
        ASSERT_EQ(save_backups(root_, household), std::nullopt);
        EXPECT_EQ(without_number(backup("Rex", 1)), new_text);

        EXPECT_FALSE(file_exists(saving_path(pet_backup_path(root_, "Rex", 1))));
        std::error_code ignored;
        std::filesystem::remove_all(backups_folder(root_), ignored);
    }
}

}  // namespace
}  // namespace tw
