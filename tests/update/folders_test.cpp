/*
 * Checks the folder helpers: telling files, folders and missing entries apart, listing a folder's
 * direct entries, removing a tree whole while its parent stays, and that a removal lists each
 * folder only once, counted through a test hook.
 */
#include "update/folders.h"

#include <gtest/gtest.h>

#include <atomic>

#include "base/files.h"
#include "save/temp_folder.h"

namespace tw {
namespace {

class Folders : public TempFolderTest {};

std::atomic<int> removal_listings{0};

TEST_F(Folders, EntriesAreToldApartAndATreeIsRemovedWhole) {
    const std::string tree = join_path(root_, "tree");
    ASSERT_FALSE(write_and_flush(join_path(tree, "a.txt"), "a"));
    ASSERT_FALSE(write_and_flush(join_path(tree, "sub/deeper/b.txt"), "b"));
    EXPECT_EQ(entry_kind(join_path(tree, "a.txt")), EntryKind::file);
    EXPECT_EQ(entry_kind(join_path(tree, "sub")), EntryKind::folder);
    EXPECT_EQ(entry_kind(join_path(tree, "none")), EntryKind::missing);
    const auto entries = read_folder_entries(tree);
    ASSERT_TRUE(entries);
    // Only direct entries are listed: a.txt and sub, not the file deeper down.
    EXPECT_EQ(entries->size(), 2u);
    EXPECT_FALSE(read_folder_entries(join_path(tree, "none")));
    remove_tree(tree);
    EXPECT_EQ(entry_kind(tree), EntryKind::missing);
    // The removal stops at the tree itself; root_ around it is left.
    EXPECT_TRUE(folder_exists(root_));
}

// Listing the folder above again after each folder it removed made a wide
// work folder take time by the square of its width.
TEST_F(Folders, RemovalListsEachFolderOnce) {
    const std::string tree = join_path(root_, "wide");
    constexpr int side_by_side = 30;
    for (int i = 0; i < side_by_side; ++i) {
        const std::string folder = join_path(tree, "folder " + std::to_string(i));
        ASSERT_FALSE(make_folders(join_path(folder, "inner")));
        ASSERT_FALSE(write_and_flush(join_path(folder, "file"), "x"));
    }
    removal_listings = 0;
    set_removal_listing_hook_for_test([] { ++removal_listings; });
    EXPECT_TRUE(remove_tree(tree));
    set_removal_listing_hook_for_test(nullptr);
    // One listing for the top folder plus two for each side-by-side folder (the folder and its
    // inner one): 1 + 2 * 30 = 61.
    EXPECT_EQ(removal_listings, 1 + 2 * side_by_side);
    EXPECT_TRUE(folder_exists(root_));
}

TEST_F(Folders, ProgramKnowsItsOwnFile) {
    // The running test program must find its own file, and that path must name a plain file.
    const std::optional<std::string> own = own_program_file();
    ASSERT_TRUE(own);
    EXPECT_EQ(entry_kind(*own), EntryKind::file);
}

}  // namespace
}  // namespace tw
