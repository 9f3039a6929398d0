#include "update/folders.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "save/temp_folder.h"

namespace tw {
namespace {

class Folders : public TempFolderTest {};

TEST_F(Folders, EntriesAreToldApartAndATreeIsRemovedWhole) {
    const std::string tree = join_path(root_, "tree");
    ASSERT_FALSE(write_and_flush(join_path(tree, "a.txt"), "a"));
    ASSERT_FALSE(write_and_flush(join_path(tree, "sub/deeper/b.txt"), "b"));
    EXPECT_EQ(entry_kind(join_path(tree, "a.txt")), EntryKind::file);
    EXPECT_EQ(entry_kind(join_path(tree, "sub")), EntryKind::folder);
    EXPECT_EQ(entry_kind(join_path(tree, "none")), EntryKind::missing);
    const auto entries = read_folder_entries(tree);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 2u);
    EXPECT_FALSE(read_folder_entries(join_path(tree, "none")));
    remove_tree(tree);
    EXPECT_EQ(entry_kind(tree), EntryKind::missing);
    EXPECT_TRUE(folder_exists(root_));
}

TEST_F(Folders, ProgramKnowsItsOwnFile) {
    const std::optional<std::string> own = own_program_file();
    ASSERT_TRUE(own);
    EXPECT_EQ(entry_kind(*own), EntryKind::file);
}

}  // namespace
}  // namespace tw
