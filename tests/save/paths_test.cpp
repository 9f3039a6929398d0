/*
 * Checks how pet names become file names, where the household file and the backups live, which
 * folder entries count as pet files, and how names compare in either case mode. pet_file_name
 * cleans a name into a stem and adds ".pet". backup_stem takes that suffix off again to build
 * backup paths.
 */
#include "save/paths.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "base/unicode.h"
#include "name_case.h"
#include "temp_folder.h"

namespace tw {
namespace {

// Outer blanks and trailing full stops are removed, characters not allowed in file names are
// dropped along with control characters, and an empty result becomes "My dog.pet". A stem whose
// part before its first full stop is a device name, trailing blanks included, gets a leading "_".
// "Con?" loses its "?" first and then matches, while COM10 and LPT don't.
TEST(PetFileName, FromThePetsName) {
    struct Case {
        std::string_view name, file;
    };
    const Case cases[] = {
        {"Bella", "Bella.pet"},
        {"  Bella.  ", "Bella.pet"},
        {"Bella ..", "Bella .pet"},  // the blank the full stops uncovered stays
        {"Max/Rex", "MaxRex.pet"},
        {"???", "My dog.pet"},
        {"", "My dog.pet"},
        {"Bo\tBo", "BoBo.pet"},
        {"a.pet", "a.pet.pet"},
        {"Zo\xc3\xab", "Zo\xc3\xab.pet"},
        {"A\xc2\x85"
         "B\xc2\xa0"
         "C",
         "AB\xc2\xa0"
         "C.pet"},  // U+0085 is a control, U+00A0 is not
        {"\\/:*?\"<>|x\x7f", "x.pet"},
        // Device names would be unwritable on Windows.
        {"con", "_con.pet"},
        {"Nul", "_Nul.pet"},
        {"aux.dog", "_aux.dog.pet"},
        {"COM0", "_COM0.pet"},
        {"lpt9", "_lpt9.pet"},
        {"PRN .x", "_PRN .x.pet"},
        {"Con?", "_Con.pet"},
        {"Connie", "Connie.pet"},
        {"COM10", "COM10.pet"},
        {"LPT", "LPT.pet"},
        {"my con", "my con.pet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pet_file_name(c.name), c.file) << c.name;
}

// Backups sit in "My pets/Backups" under the game folder, named by the stem plus a blank and a
// number. backup_stem drops only a final ".pet" in any case, so "a.pet.pet" keeps "a.pet" and
// "odd.txt" stays whole.
TEST(BackupNames, FollowThePetFilesStem) {
    const std::string game = "game";
    const std::string backups = join_path(join_path(game, "My pets"), "Backups");
    EXPECT_EQ(backups_folder(game), backups);
    EXPECT_EQ(household_path(game), join_path(join_path(game, "My pets"), "Household.txt"));
    EXPECT_EQ(household_backup_path(game, 1), join_path(backups, "Household 1.txt"));
    EXPECT_EQ(pet_backup_path(game, "Bella", 5), join_path(backups, "Bella 5.pet"));
    EXPECT_EQ(pet_backup_path(game, backup_stem("a.pet.pet"), 1),
              join_path(backups, "a.pet 1.pet"));
    EXPECT_EQ(backup_stem("Max.PET"), "Max");
    EXPECT_EQ(backup_stem("My dog.pet"), "My dog");
    EXPECT_EQ(backup_stem("odd.txt"), "odd.txt");
}

using PetFilesInFolder = TempFolderTest;

// Only files whose name ends in ".pet" in any case, with something before it, are counted; the
// folder "Folder.pet" and the bare ".pet" are not. The listing is not sorted, and a missing folder
// gives nullopt.
TEST_F(PetFilesInFolder, TakesPetFilesInAnyCaseButNoFolders) {
    for (std::string_view name : {"Bella.pet", "Max.PET", "Rex.Pet", "a.pet.pet", "Household.txt",
                                  "Bella.saving", ".pet", "pet", "Mia.pets"}) {
        ASSERT_FALSE(write_file_safely(join_path(root_, name), "x").has_value());
    }
    ASSERT_FALSE(make_folders(join_path(root_, "Folder.pet")).has_value());
    std::optional<std::vector<std::string>> files = pet_files_in_folder(root_);
    ASSERT_TRUE(files);
    std::sort(files->begin(), files->end());
    EXPECT_EQ(*files, (std::vector<std::string>{"Bella.pet", "Max.PET", "Rex.Pet", "a.pet.pet"}));
    EXPECT_FALSE(pet_files_in_folder(join_path(root_, "missing")));
}

// The default mode follows the platform. The loop then forces each mode and checks the same pairs
// both ways, a non-ASCII letter included.
TEST(SameFileName, ComparesAsTheSystemComparesNames) {
#ifdef _WIN32
    EXPECT_TRUE(file_names_ignore_case());
#else
    EXPECT_FALSE(file_names_ignore_case());
#endif
    struct Case {
        std::string_view a, b;
        bool same_ignoring_case, same_exactly;
    };
    const Case cases[] = {
        {"Household.pet", "Household.pet", true, true},
        {"household.pet", "Household.pet", true, false},
        {"HOUSEHOLD.PET", "Household.pet", true, false},
        {"\xc3\x89mile.pet", "\xc3\xa9mile.pet", true, false},  // Emile with an accent, both cases
        {"Household 1.pet", "Household 1.txt", false, false},
    };
    for (bool ignore : {true, false}) {
        test::NameCase name_case(ignore);
        EXPECT_EQ(file_names_ignore_case(), ignore);
        for (const Case& c : cases) {
            EXPECT_EQ(same_file_name(c.a, c.b), ignore ? c.same_ignoring_case : c.same_exactly)
                << c.a << " " << c.b << " ignoring case: " << ignore;
        }
    }
}

// Plain ASCII names fold without the Unicode tables, and must fold as they
// do.
TEST(SameFileName, AsciiFoldsAsTheUnicodeTablesFold) {
    test::NameCase name_case(true);
    // Every ASCII character except NUL goes through the key, so the ASCII folding is checked
    // against to_lower for each one.
    for (int c = 1; c < 0x80; ++c) {
        const std::string name = "Rex" + std::string(1, static_cast<char>(c)) + ".pet";
        EXPECT_EQ(file_name_key(name), to_lower(name)) << c;
    }
}

}  // namespace
}  // namespace tw
