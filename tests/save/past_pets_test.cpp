/*
 * Checks reading of the past-pets list: a header line, then one tab-separated line per pet giving
 * number, name, breed, age in days, cause and trophies. parse_past_pet_line refuses a bad line,
 * while parse_past_pets skips it and keeps the rest. load_past_pets reads the file under "My
 * pets", or gives an empty list when there is none.
 */
#include "save/past_pets.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "save/paths.h"
#include "temp_folder.h"

namespace tw {
namespace {

TEST(PastPets, ReadingOneLine) {
    // The number, age, cause and trophies are trimmed, but the name and breed are not. Fields past
    // the sixth are ignored.
    std::optional<PastPet> pet =
        parse_past_pet_line(" 42 \t Rex \tBeagle\t 4018.25 \t old age \t 1 trophy (first) \textra");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->number, 42u);
    EXPECT_EQ(pet->name, " Rex ");  // name and breed stand as written
    EXPECT_EQ(pet->breed, "Beagle");
    EXPECT_EQ(pet->age_days, 4018.25);
    EXPECT_EQ(pet->cause, "old age");
    EXPECT_EQ(pet->trophies, "1 trophy (first)");

    // A leading plus sign is accepted, the trailing carriage return is dropped, and a missing
    // trophies field reads as empty.
    pet = parse_past_pet_line("+7\tMia\tSiamese\t100\tillness\r");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->number, 7u);
    EXPECT_EQ(pet->cause, "illness");
    EXPECT_EQ(pet->trophies, "");

    // Each of these is refused: the header, a line with too few fields, a number or age that
    // doesn't parse, a negative number, a decimal comma and an empty line.
    for (std::string_view not_a_pet :
         {"Tailwick: past pets (number, name, breed, age in days, cause, trophies)",
          "7\tMia\tSiamese\t100", "x\tMia\tSiamese\t100\tillness", "7\tMia\tSiamese\told\tillness",
          "-7\tMia\tSiamese\t1\tillness", "7\tMia\tSiamese\t1,5\tillness", ""}) {
        EXPECT_FALSE(parse_past_pet_line(not_a_pet)) << not_a_pet;
    }
}

TEST(PastPets, ABadLineBlocksNothing) {
    // Bytes that aren't UTF-8 are repaired for showing, and the number, which
    // keeps a dead pet from coming back, is still read.
    const std::string text = std::string(past_pets_header) +
                             "\n1\tBo\xff\tBeagle\t10.00\tage\t\n"
                             "garbage \xc3\n"
                             "2\tMax\tBoxer\tinf\tillness\t\n"
                             "3\tZo\xc3\xab\tPersian\t20.50\tage\t2 ribbons (a; b)";
    // The header and the garbage line are skipped. The "inf" age reads as 0 instead of losing the
    // pet, so its number is still counted.
    const std::vector<PastPet> pets = parse_past_pets(text);
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_EQ(pets[0].number, 1u);
    EXPECT_EQ(pets[0].name, "Bo\xef\xbf\xbd");
    EXPECT_EQ(pets[1].number, 2u);
    EXPECT_EQ(pets[1].age_days, 0);
    EXPECT_EQ(pets[2].name, "Zo\xc3\xab");
    EXPECT_EQ(pets[2].trophies, "2 ribbons (a; b)");
}

class PastPetsFile : public TempFolderTest {};

TEST_F(PastPetsFile, LoadsFromMyPetsOrGivesNothing) {
    // With no file written yet, the result is an empty list rather than an error.
    EXPECT_TRUE(load_past_pets(root_).empty());
    // write_file_safely returns an empty optional on success, which is what ASSERT_FALSE expects.
    ASSERT_FALSE(
        write_file_safely(join_path(join_path(root_, "My pets"), "Past pets.txt"),
                          std::string(past_pets_header) + "\n5\tPip\tPoodle\t30.00\tage\t\n"));
    const std::vector<PastPet> pets = load_past_pets(root_);
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].number, 5u);
    EXPECT_EQ(past_pets_path(root_), join_path(join_path(root_, "My pets"), "Past pets.txt"));
}

}  // namespace
}  // namespace tw
