/*
 * Checks that finding a pet's own file compares names the way the file system does, running every
 * case once with case ignored and once exactly. Each case gives the names of the pet files in the
 * folder, the backups' names and the pet's name. It expects a file found in the folder, a name
 * known only from the backups, or nothing. The table built by own_file_table and the direct
 * own_file_of overload must give the same answer.
 */
#include "save/own_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "name_case.h"

namespace tw {

// gtest finds this PrintTo by argument-dependent lookup in namespace tw and uses it to print
// OwnFile values in failure messages.
void PrintTo(const OwnFile& own, std::ostream* out) {
    *out << own.file_name << (own.in_folder ? " in the folder" : " gone");
}

// Lets EXPECT_EQ compare std::optional<OwnFile> results, field by field.
bool operator==(const OwnFile& a, const OwnFile& b) {
    return a.file_name == b.file_name && a.in_folder == b.in_folder;
}

namespace {

// Names that differ only in case, in ASCII or beyond it, are one file where
// the system ignores case and two where it doesn't: the pet's own file is
// found alike both ways, however its files and backups spell it.
TEST(OwnFileTable, NamesMeetAsTheSystemComparesThem) {
    const std::string emile = "\xc3\x89mile";  // capital E with an accent
    // The last two fields are the expected answers in each mode; in_folder false means only a
    // backup carries that spelling.
    const struct {
        const char* what;
        std::vector<PetFileName> in_folder;
        std::vector<PetFileName> backups;
        std::string pet_name;
        std::optional<OwnFile> ignoring_case;
        std::optional<OwnFile> exactly;
    } cases[] = {
        {"backups named in another case",
         {{"rex.pet", 1, 23}, {"Rex - Copy.pet", 1, 23}},
         {{"REX.pet", 1, 22}},
         "Rex",
         OwnFile{"rex.pet", true},
         OwnFile{"REX.pet", false}},
        {"named for the pet in another case beyond ASCII",
         {{"\xc3\xa9mile.pet", 1, 3}, {emile + " - Copy.pet", 1, 3}},
         {},
         emile,
         OwnFile{"\xc3\xa9mile.pet", true},
         std::nullopt},
        {"the backups' name now another pet's file",
         {{"MAX.pet", 2, 20}, {"Max (1).pet", 1, 20}},
         {{"Max.pet", 1, 19}},
         "Max",
         std::nullopt,
         OwnFile{"Max.pet", false}},
        {"the household's name in another case",
         {{"household.PET", 1, 5}},
         {{"household.PET", 1, 4}},
         "Household",
         std::nullopt,
         OwnFile{"household.PET", true}},
        {"the pet's name lifts its own file over a newer one",
         {{"BUDDY.pet", 1, 9}, {"rex.PET", 1, 9}},
         {{"Buddy.pet", 1, 9}, {"Rex.pet", 1, 5}},
         "Rex",
         OwnFile{"rex.PET", true},
         OwnFile{"Rex.pet", false}},
        {"without it the newer one, as first spelt",
         {{"BUDDY.pet", 1, 9}, {"rex.PET", 1, 9}},
         {{"Buddy.pet", 1, 9}, {"Rex.pet", 1, 5}},
         "Spot",
         OwnFile{"BUDDY.pet", true},
         OwnFile{"Buddy.pet", false}},
    };
    // test::NameCase makes file_names_ignore_case() report the given mode, as the paths test
    // checks, so both comparisons run on any platform.
    for (bool ignore : {true, false}) {
        test::NameCase name_case(ignore);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", ignoring case: " << ignore);
            // The folder listing passed to own_file_table is just the names from in_folder, in the
            // same order.
            std::vector<std::string> names;
            for (const PetFileName& file : c.in_folder)
                names.push_back(file.file_name);
            const OwnFileTable table = own_file_table(c.in_folder, c.backups, names);
            // Pet number 1 is passed with the pet's name, and the expected answer is chosen by the
            // mode in force.
            EXPECT_EQ(own_file_of(table, 1, c.pet_name), ignore ? c.ignoring_case : c.exactly);
            EXPECT_EQ(own_file_of(1, c.pet_name, c.in_folder, c.backups, names),
                      ignore ? c.ignoring_case : c.exactly);
        }
    }
}

}  // namespace
}  // namespace tw
