/*
 * Tests how a pet that has died is recorded in the past-pets list under the save root, and how its
 * files are removed. Each test builds files in a temporary folder given by TempFolderTest and
 * calls record_past_pet, which returns an empty optional when it succeeds. It then checks the
 * list's text, which pet and backup files remain, and what load_past_pets and describe_past_pet
 * give back. The list is a header line and then one tab-separated line per pet.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "pet/pet.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "temp_folder.h"

namespace tw {
namespace {

class RecordPastPet : public TempFolderTest {
protected:
    // A fixed dog: id 7 becomes the list's number column, and 1200.5 days is written as "1200.50",
    // which describe_past_pet shows as "3 years and 3 months".
    Pet rex() const {
        Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
        pet.id = 7;
        pet.age_days = 1200.5;
        return pet;
    }
    std::string pet_path(const std::string& file) const {
        return join_path(pets_folder(root_), file);
    }
    // Backups sit in a Backups folder inside the pets folder, named after the pet file's stem plus
    // a number, e.g. "Rex 3.pet".
    std::string backup(const std::string& name) const {
        return join_path(join_path(pets_folder(root_), "Backups"), name);
    }
    // An ASSERT in a void helper only returns from the helper, but the test is still marked
    // failed; an empty optional from write_file_safely means the file was written.
    void put(const std::string& path, std::string_view text) const {
        ASSERT_FALSE(write_file_safely(path, text).has_value());
    }
};

// Every expected list text starts with this line, followed by one line per recorded pet.
constexpr std::string_view header =
    "Tailwick: past pets (number, name, breed, age in days, cause, trophies)\n";

TEST_F(RecordPastPet, OnceWithItsTrophiesThenItsFilesGo) {
    Pet pet = rex();
    pet.awards = {{160, 2026, 4, 1, 2, 1, ShowKind::dog_show, 0},
                  {40, 2026, 5, 2, 1, 2, ShowKind::dog_show, 0}};
    put(pet_path("Rex.pet"), "pet");
    // Five backups of Rex and two files of another pet, so the test can tell that only the
    // recorded pet's files are deleted.
    for (int n = 1; n <= 5; ++n)
        put(backup("Rex " + std::to_string(n) + ".pet"), "backup");
    put(pet_path("Lady.pet"), "another pet");
    put(backup("Lady 1.pet"), "another backup");

    EXPECT_FALSE(record_past_pet(root_, pet, "old age").has_value());
    // The trophies column counts the awards and then lists them in stored order, each with place,
    // show, date, prize and money.
    const std::string expected =
        std::string(header) +
        "7\tRex\tLabrador Retriever\t1200.50\told age\t1 trophy and 1 ribbon (First place, state "
        "dog show, April 1, 2026: trophy and $160; Second place, town dog show, May 2, 2026: red "
        "ribbon and $40)\n";
    EXPECT_EQ(text_at(past_pets_path(root_)), expected);
    EXPECT_FALSE(file_exists(pet_path("Rex.pet")));
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(file_exists(backup("Rex " + std::to_string(n) + ".pet"))) << n;
    EXPECT_TRUE(file_exists(pet_path("Lady.pet")));
    EXPECT_TRUE(file_exists(backup("Lady 1.pet")));

    // A second recording lists it once and removes its files again.
    put(pet_path("Rex.pet"), "pet");
    EXPECT_FALSE(record_past_pet(root_, pet, "old age").has_value());
    EXPECT_EQ(text_at(past_pets_path(root_)), expected);
    EXPECT_FALSE(file_exists(pet_path("Rex.pet")));

    const std::vector<PastPet> listed = load_past_pets(root_);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(describe_past_pet(listed[0]),
              "Rex, Labrador Retriever, lived to 3 years and 3 months (old age). Won 1 trophy and "
              "1 ribbon (First place, state dog show, April 1, 2026: trophy and $160; Second "
              "place, town dog show, May 2, 2026: red ribbon and $40)");
}

TEST_F(RecordPastPet, FieldsCantBreakTheLine) {
    Pet pet = rex();
    // Tab, newline and CR each become one space, so the trailing CR leaves a trailing space in
    // "Rex the great ".
    pet.name = "Rex\tthe\ngreat\r";
    pet.breed2 = 4;
    EXPECT_FALSE(record_past_pet(root_, pet, "a serious\tillness").has_value());
    EXPECT_EQ(text_at(past_pets_path(root_)),
              std::string(header) +
                  "7\tRex the great \tLabrador Retriever and Beagle mix\t1200.50\ta serious "
                  "illness\t\n");
    const std::vector<PastPet> listed = load_past_pets(root_);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(describe_past_pet(listed[0]),
              "Rex the great , Labrador Retriever and Beagle mix, lived to 3 years and 3 months (a "
              "serious illness)");
}

TEST_F(RecordPastPet, AddsAfterAListWithoutItsLastLineFeed) {
    // The list's last line has no line feed; the new line must start on a line of its own, or Rex
    // would run into Lady's trophies field.
    put(past_pets_path(root_), std::string(header) + "3\tLady\tBeagle\t900.00\told age\t");
    EXPECT_FALSE(record_past_pet(root_, rex(), "old age").has_value());
    const std::vector<PastPet> listed = load_past_pets(root_);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].number, 3u);
    EXPECT_EQ(listed[0].cause, "old age");
    EXPECT_EQ(listed[1].number, 7u);
}

TEST_F(RecordPastPet, ThePetsOwnFileNameIsTheOneRemoved) {
    Pet pet = rex();
    // The file to delete comes from file_name and not from the name, so "Rex.pet", which belongs
    // to another pet, stays.
    pet.file_name = "Rex 2.pet";  // another pet had the name's file
    put(pet_path("Rex.pet"), "the other Rex");
    put(pet_path("Rex 2.pet"), "this Rex");
    put(backup("Rex 2 1.pet"), "backup");
    EXPECT_FALSE(record_past_pet(root_, pet, "old age").has_value());
    EXPECT_TRUE(file_exists(pet_path("Rex.pet")));
    EXPECT_FALSE(file_exists(pet_path("Rex 2.pet")));
    EXPECT_FALSE(file_exists(backup("Rex 2 1.pet")));
}

TEST_F(RecordPastPet, AListThatCantBeReadIsNeverReplaced) {
    // A folder where the list should be: there, but not readable as a file.
    ASSERT_FALSE(make_folders(past_pets_path(root_)).has_value());
    put(pet_path("Rex.pet"), "pet");
    const std::optional<std::string> error = record_past_pet(root_, rex(), "old age");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind("The past-pets list couldn't be saved: ", 0), 0u) << *error;
    EXPECT_TRUE(folder_exists(past_pets_path(root_)));
    EXPECT_TRUE(file_exists(pet_path("Rex.pet")));
}

TEST(PastPetSummary, WithAndWithoutTrophies) {
    // Fields in order: number, name, breed, age in days, cause, trophies; 100 days reads as "14
    // weeks".
    PastPet pet{12, "Mia", "Siamese", 100, "hairballs", ""};
    EXPECT_EQ(describe_past_pet(pet), "Mia, Siamese, lived to 14 weeks (hairballs)");
    pet.trophies =
        "1 ribbon (Third place, neighborhood cat show, March 5, 2026: yellow ribbon and "
        "$10)";
    EXPECT_EQ(describe_past_pet(pet),
              "Mia, Siamese, lived to 14 weeks (hairballs). Won 1 ribbon (Third place, "
              "neighborhood cat show, March 5, 2026: yellow ribbon and $10)");
    EXPECT_EQ(clean_past_pet_field("a\tb\nc\rd"), "a b c d");
}

}  // namespace
}  // namespace tw
