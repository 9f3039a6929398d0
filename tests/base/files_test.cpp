/*
 * Exercises the file helpers, each test in its own temporary folder: safe writes, reads, listing,
 * renames, removal and folder making. Injected failures from fail_file_step_for_test make one
 * chosen step of a later operation fail. write_file_safely, make_folders, rename_file and
 * remove_file return an error text only on failure, so ASSERT_FALSE(...has_value()) means success.
 * saving_path and join_path are pinned down without the file system.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>


namespace tw {
namespace {

std::string text_of(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A fresh folder for each test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // Two random numbers in the name keep concurrent or leftover runs from sharing a folder.
        // The ASSERT stops the test if the folder can't be made.
        root_ = (std::filesystem::temp_directory_path() /
                 ("tailwick-files-" + std::to_string(random()) + std::to_string(random())))
                    .string();
        ASSERT_FALSE(make_folders(root_).has_value());
    }
    void TearDown() override {
        // Errors are ignored so that tidying up never fails a test.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::string at(std::string_view name) const { return join_path(root_, name); }
    std::string root_;
};

TEST_F(FilesTest, NonAsciiNameRoundTripsThroughWriteReadAndList) {
    const std::string name = "Ünïcødé 🐕.txt";
    ASSERT_FALSE(write_file_safely(at(name), "Woof\nMeow\n").has_value());

    EXPECT_TRUE(file_exists(at(name)));
    ReadFileResult read = read_file(at(name));
    ASSERT_TRUE(read.bytes.has_value()) << read.error;
    EXPECT_EQ(text_of(*read.bytes), "Woof\nMeow\n");

    ListFolderResult listed = list_folder(root_);
    ASSERT_TRUE(listed.names.has_value()) << listed.error;
    // Exactly one name is listed, so the safe write left no temporary file beside it.
    EXPECT_EQ(*listed.names, std::vector<std::string>{name});
}

TEST_F(FilesTest, SafeWriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    const std::string target = at("Bella.pet");
    ASSERT_FALSE(write_file_safely(target, "old contents that are longer").has_value());
    // Shorter contents over longer ones must leave only the new bytes, with no tail of the old.
    ASSERT_FALSE(write_file_safely(target, "new").has_value());

    ReadFileResult read = read_file(target);
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(text_of(*read.bytes), "new");
    EXPECT_FALSE(file_exists(at("Bella.pet.saving")));
    EXPECT_EQ(list_folder(root_).names->size(), 1u);
}

TEST_F(FilesTest, SafeWriteMakesMissingFolders) {
    const std::string target = join_path(join_path(at("My pets"), "Backups"), "Household 1.txt");
    // Two missing parent levels are made, and empty contents still give an existing, empty file.
    ASSERT_FALSE(write_file_safely(target, "").has_value());
    EXPECT_TRUE(folder_exists(join_path(at("My pets"), "Backups")));
    ReadFileResult read = read_file(target);
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_TRUE(read.bytes->empty());
}

TEST_F(FilesTest, FailedReplaceLeavesTheTargetAsItWas) {
    // A folder where the file should go cannot be replaced by a file.
    const std::string target = at("Max.pet");
    ASSERT_FALSE(make_folders(join_path(target, "inside")).has_value());
    std::optional<std::string> error = write_file_safely(target, "text");
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_TRUE(folder_exists(join_path(target, "inside")));
}

TEST_F(FilesTest, ReadingAMissingFileGivesTheSystemsReason) {
    ReadFileResult read = read_file(at("nothing here.txt"));
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_FALSE(read.error.empty());
    EXPECT_FALSE(file_exists(at("nothing here.txt")));
}

TEST_F(FilesTest, RenameReplacesAnExistingFile) {
    ASSERT_FALSE(write_file_safely(at("Rex 1.pet"), "newer").has_value());
    ASSERT_FALSE(write_file_safely(at("Rex 2.pet"), "older").has_value());
    ASSERT_FALSE(rename_file(at("Rex 1.pet"), at("Rex 2.pet")).has_value());
    EXPECT_FALSE(file_exists(at("Rex 1.pet")));
    EXPECT_EQ(text_of(*read_file(at("Rex 2.pet")).bytes), "newer");
    // The source is gone after the first rename, so renaming it again reports an error.
    EXPECT_TRUE(rename_file(at("Rex 1.pet"), at("Rex 3.pet")).has_value());
}

TEST_F(FilesTest, RemoveDeletesAFileAndReportsAMissingOne) {
    ASSERT_FALSE(write_file_safely(at("Past pets.txt"), "x").has_value());
    EXPECT_FALSE(remove_file(at("Past pets.txt")).has_value());
    EXPECT_FALSE(file_exists(at("Past pets.txt")));
    // Removing a file that isn't there reports an error rather than passing silently.
    EXPECT_TRUE(remove_file(at("Past pets.txt")).has_value());
}

TEST_F(FilesTest, FoldersAreMadeOnceAndAFileInTheWayIsAnError) {
    const std::string nested = join_path(join_path(at("a"), "b"), "c");
    EXPECT_FALSE(make_folders(nested).has_value());
    // Making folders that already exist succeeds again.
    EXPECT_FALSE(make_folders(nested).has_value());
    EXPECT_TRUE(folder_exists(nested));
    EXPECT_FALSE(folder_exists(at("missing")));

    ASSERT_FALSE(write_file_safely(at("file"), "x").has_value());
    EXPECT_FALSE(folder_exists(at("file")));
    // A file in the path makes folder creation fail.
    EXPECT_TRUE(make_folders(join_path(at("file"), "sub")).has_value());
}

TEST_F(FilesTest, ListingSeesFilesAndFoldersButNotAMissingFolder) {
    ASSERT_FALSE(write_file_safely(at("Bella.pet"), "x").has_value());
    ASSERT_FALSE(make_folders(at("Backups")).has_value());
    ListFolderResult listed = list_folder(root_);
    ASSERT_TRUE(listed.names.has_value());
    std::vector<std::string> names = *listed.names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Backups", "Bella.pet"}));

    ListFolderResult missing = list_folder(at("missing"));
    EXPECT_FALSE(missing.names.has_value());
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(FilesTest, AFailureAtAnyStepOfASafeWriteLeavesTheOldFileWhole) {
    const std::string target = at("Bella.pet");
    const std::string old_text(1000, 'o');
    const std::string new_text(2000, 'n');
    const struct {
        FileStep step;
        bool half_written;  // what the temporary file holds
    } cases[] = {
        {FileStep::write, true},
        {FileStep::flush, false},
        {FileStep::replace, false},
    };
    // For a write failure the temporary holds only the first 1000 of the 2000 new bytes. After a
    // flush or replace failure it holds all of them. In every case the target keeps the old 1000
    // bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        ASSERT_FALSE(write_file_safely(target, old_text).has_value());
        fail_file_step_for_test(c.step);
        EXPECT_EQ(write_file_safely(target, new_text), "simulated failure");
        EXPECT_EQ(text_of(*read_file(target).bytes), old_text);
        const std::string left = text_of(*read_file(at("Bella.pet.saving")).bytes);
        EXPECT_EQ(left, c.half_written ? new_text.substr(0, 1000) : new_text);

        // One failure only: the next write goes through and tidies up.
        ASSERT_FALSE(write_file_safely(target, new_text).has_value());
        EXPECT_EQ(text_of(*read_file(target).bytes), new_text);
        EXPECT_FALSE(file_exists(at("Bella.pet.saving")));
    }
}

TEST_F(FilesTest, AnInjectedFailureWaitsForItsTurn) {
    ASSERT_FALSE(write_file_safely(at("a"), "1").has_value());
    // The second argument lets one replace step pass first: the first rename works, the second
    // fails, and the third works because the failure is used up.
    fail_file_step_for_test(FileStep::replace, 1);
    EXPECT_FALSE(rename_file(at("a"), at("b")).has_value());
    EXPECT_EQ(rename_file(at("b"), at("c")), "simulated failure");
    EXPECT_TRUE(file_exists(at("b")));
    EXPECT_FALSE(rename_file(at("b"), at("c")).has_value());
}

TEST(SavingPath, AddsToTheWholeNameSoNoTwoFilesShareOne) {
    struct Case {
        std::string path, expected;
    };
    // The suffix goes after the whole name, so "Household 1.txt" and "Household 1.pet" get
    // different temporaries.
    const Case cases[] = {
        {"Bella.pet", "Bella.pet.saving"},
        {"Settings.txt", "Settings.txt.saving"},
        {"Backups/Household 1.txt", "Backups/Household 1.txt.saving"},
        {"Backups/Household 1.pet", "Backups/Household 1.pet.saving"},
        {"sounds", "sounds.saving"},
        {".hidden", ".hidden.saving"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saving_path(c.path), c.expected) << c.path;
}

TEST(JoinPath, AddsOneSeparatorOnlyWhenNeeded) {
    EXPECT_EQ(join_path("", "Sounds"), "Sounds");
    const std::string joined = join_path("game", "Sounds");
    // Sizes are compared rather than texts, so the check holds whatever separator the platform
    // uses. An empty name adds no second separator, and an empty folder leaves the name as it is.
    EXPECT_EQ(joined.size(), std::string("game/Sounds").size());
    EXPECT_EQ(join_path(join_path("game", ""), "Sounds"), joined);
}

}  // namespace
}  // namespace tw
