/*
 * Round-trips a household through write_household_file and parse_household against a hand-written
 * golden file, and checks how the reader treats damaged input. full_household moves every saved
 * field away from its starting value, and golden appends a fixed check line to golden_body. edited
 * rewrites chosen keys of golden_body and signs the text again, so a damaged value still passes
 * the check line and reaches the field reader. parsed wraps parse_household and fails the test on
 * a refusal, while ids_of lists pet ids in household order so pet order can be compared.
 */
#include "save/household_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "edited_file.h"
#include "pet/home/home_fixtures.h"
#include "pet/home/household_tick.h"

namespace tw {
namespace {

using test::make_pet;

// The third argument is the pet's id: Rex is 11 and Mia is 22, the ids that golden's pets= and
// rels= lines name, so the default pets given to parsed match the golden file.
std::vector<Pet> rex_and_mia() {
    return {make_pet(Species::dog, "Rex", 11), make_pet(Species::cat, "Mia", 22)};
}

// A household with every saved field away from where a new one starts.
Household full_household() {
    std::vector<Pet> pets = rex_and_mia();
    // rels is assigned next, which replaces every relationship the household holds at that point
    // rather than adding one.
    Household household = new_household(pets[0]);
    add_pet(household, pets[1]);
    // The fields are pet_a, pet_b, score and next_moment; the 17 is never written, so reading back
    // gives 120, as EverySavedFieldReadsBack checks.
    household.rels = {{22, 11, 63.25, 17}};
    Supplies& supplies = household.supplies;
    supplies.money = 1234;
    supplies.debt = 56;
    // Each food bag is written as its kind's number, a colon and the meals to three decimals, so
    // 13.5 lamb dog food becomes 2:13.500, and bags are joined by semicolons.
    supplies.food = {{ItemKind::lamb_dog_food, 13.5}, {ItemKind::chicken_cat_food, 0.25}};
    supplies.treats = {{ItemKind::chicken_bites, 20}};
    supplies.toys = {{ToyKind::chew_bone, 99.5}};
    supplies.litter = 15.5;
    // 259200 is the three-day cap that spoil times are clamped to on reading, and the golden file
    // writes it as a whole number.
    supplies.cans = {{ItemKind::tuna_can, 259200}};
    // The reader falls back to 1 for door_open and bath_door, so 0 is the value away from the
    // default for these two, while the other flags are set to 1.
    household.door_open = 0;
    household.gate_kind = GateKind::tall_gate;
    household.gate_up = 1;
    household.bath_door = 0;
    household.box_room = Room::bathroom;
    household.litter_box = 1;
    household.post = 1;
    household.box_dirt = 4.25;
    household.save_number = 42;
    // earned and pay_part are written to four decimals, so these values already match that
    // precision and read back unchanged.
    household.earned = 12.3457;
    household.pay_part = 0.1235;
    household.payday_in = 4321.2;
    return household;
}

// The file of full_household(), written out by hand; its digest was worked
// out independently of the code under test.
constexpr std::string_view golden_body = R"(Tailwick household file, version 1
pets=11,22
money=1234
debt=56
food=2:13.500;15:0.250
treats=4:20
toys=3:99.50
litter=15.50
cans=21:259200
door_open=0
gate=2,1
bath_door=0
box_room=5
litter_box=1
post=1
box_dirt=4.25
earned=12.3457
pay_part=0.1235
payday_in=4321.2
rels=22:11:63.25
save_number=42
)";

// The check line covers golden_body exactly, so any change to the body that is not signed again
// makes parse_household refuse the file as damaged.
std::string golden() {
    return std::string(golden_body) + "check=63464934b967a481\n";
}

// The golden file with some keys' lines replaced, or dropped where the new
// value is nothing, and signed again.
using test::Edits;
std::string edited(const Edits& edits) {
    return test::edited_text(golden_body, edits);
}

// The default pets are the two that golden names. On a refusal the reason is reported and an empty
// Household is returned, so later checks fail rather than read a missing value.
Household parsed(const std::string& text, std::vector<Pet> pets = rex_and_mia()) {
    ReadResult<Household> result = parse_household(text, std::move(pets));
    EXPECT_TRUE(result.ok()) << result.reason;
    return result.ok() ? std::move(*result.value) : Household{};
}

std::vector<uint64_t> ids_of(const Household& household) {
    std::vector<uint64_t> ids;
    for (const Pet& pet : household.pets)
        ids.push_back(pet.id);
    return ids;
}

TEST(HouseholdFile, WritesEveryKeyInOrderWithItsPrecision) {
    // The same bytes on every platform: this runs natively and under Wine.
    EXPECT_EQ(write_household_file(full_household()), golden());
}

TEST(HouseholdFile, EverySavedFieldReadsBack) {
    const Household back = parsed(golden());
    EXPECT_EQ(ids_of(back), (std::vector<uint64_t>{11, 22}));
    EXPECT_EQ(back.supplies.money, 1234);
    EXPECT_EQ(back.supplies.debt, 56);
    ASSERT_EQ(back.supplies.food.size(), 2u);
    EXPECT_EQ(back.supplies.food[1].item, ItemKind::chicken_cat_food);
    EXPECT_EQ(back.supplies.food[1].meals, 0.25);
    ASSERT_EQ(back.rels.size(), 1u);  // the saved pair is not met again
    EXPECT_EQ(back.rels[0].score, 63.25);
    // next_moment is not saved, so every relationship that is read gets 120, the same value
    // parse_relationship gives.
    EXPECT_EQ(back.rels[0].next_moment, 120);
    EXPECT_EQ(back.door_open, 0);
    EXPECT_EQ(back.gate_kind, GateKind::tall_gate);
    EXPECT_EQ(back.gate_up, 1);
    EXPECT_EQ(back.bath_door, 0);
    EXPECT_EQ(back.box_room, Room::bathroom);
    // upgrade_notice stays 0 because the file has a readable box_room line.
    EXPECT_EQ(back.upgrade_notice, 0);
    EXPECT_EQ(back.box_dirt, 4.25);
    EXPECT_EQ(back.payday_in, 4321.2);
    // Supplies are held by the household, and each pet's own supplies come back empty.
    for (const Pet& pet : back.pets)
        EXPECT_TRUE(test::is_empty(pet.supplies));
    // Writing the household that was read gives the golden bytes again, so reading neither alters
    // nor loses a field.
    EXPECT_EQ(write_household_file(back), golden());
}

TEST(HouseholdFile, CheckLine) {
    // Both CR LF line ends and trailing blank lines are accepted, and neither leaves a trace when
    // the file is written again.
    std::string crlf;
    for (char c : golden())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(write_household_file(parsed(crlf)), golden());
    EXPECT_EQ(write_household_file(parsed(golden() + "\n\n")), golden());

    // Only the digest follows the last '=', and an upper-cased digest is refused as damaged, so
    // the digest is compared by case.
    std::string upper = golden();
    for (size_t i = upper.rfind('=') + 1; i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    std::string edited_value = golden();
    // One digit of money is changed without signing again, which is refused in the same way;
    // golden_body alone has no check line at all.
    edited_value.replace(edited_value.find("money=1234"), 10, "money=1235");
    const struct {
        std::string text;
        std::string_view reason;
    } refused[] = {
        {upper, "it was damaged"},
        {edited_value, "it was damaged"},
        {std::string(golden_body), "it has no check line"},
    };
    for (const auto& c : refused) {
        const ReadResult<Household> result = parse_household(c.text, rex_and_mia());
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason, c.reason);
    }
    // A file that is otherwise valid is still refused when no pets are loaded.
    const ReadResult<Household> no_pets = parse_household(golden(), {});
    EXPECT_FALSE(no_pets.ok());
    EXPECT_EQ(no_pets.reason, "there are no pets");
}

TEST(HouseholdFile, PetsTakeTheFilesOrder) {
    const std::vector<Pet> loaded = {make_pet(Species::dog, "A", 3), make_pet(Species::dog, "B", 5),
                                     make_pet(Species::dog, "C", 7)};
    // Listed ids come first, in the file's order, and spaces around an id are trimmed. Pieces that
    // are not ids, and ids with no loaded pet, are skipped. An empty or unreadable list leaves the
    // loaded order 3, 5, 7.
    const struct {
        std::string_view pets;
        std::vector<uint64_t> order;
    } cases[] = {
        {"7,3", {7, 3, 5}},  // an unlisted pet comes after the listed ones
        {"5, x ,3,7", {5, 3, 7}}, {"", {3, 5, 7}},
        {"x", {3, 5, 7}},         {"9", {3, 5, 7}},  // a pet whose file is gone is simply absent
    };
    for (const auto& c : cases) {
        // rels is emptied, so no saved friendship names these pets, and each of the three pairs
        // among three pets gets a new relationship.
        const Household household = parsed(edited({{"pets", c.pets}, {"rels", ""}}), loaded);
        EXPECT_EQ(ids_of(household), c.order) << c.pets;
        // Pets the file holds no friendship for meet as new.
        EXPECT_EQ(household.rels.size(), 3u) << c.pets;
    }
}

TEST(HouseholdFile, DamagedValuesTakeTheirDefaults) {
    struct Case {
        Edits edits;
        std::function<void(const Household&)> check;
    };
    // Each case edits golden_body, signs it again and checks the fields the reader falls back on
    // or clamps. parsed fails the test on a refusal, so the file must be accepted in every case.
    const Case cases[] = {
        {{{"money", "12.9"}, {"debt", "-3.5"}},
         [](const Household& h) {
             // Fractions are cut toward zero: 12.9 reads as 12 and -3.5 as -3.
             EXPECT_EQ(h.supplies.money, 12);
             EXPECT_EQ(h.supplies.debt, -3);
         }},
        {{{"money", "1e30"}, {"debt", "-1e30"}},
         [](const Household& h) {
             // Values past the int64 range saturate at its ends instead of failing.
             EXPECT_EQ(h.supplies.money, INT64_MAX);
             EXPECT_EQ(h.supplies.debt, INT64_MIN);
         }},
        // Not a number, or not a finite one: nothing, not the first pet's money.
        {{{"money", "abc"}, {"debt", "nan"}},
         [](const Household& h) {
             EXPECT_EQ(h.supplies.money, 0);
             EXPECT_EQ(h.supplies.debt, 0);
         }},
        {{{"money", std::nullopt}, {"litter", "-2"}, {"box_dirt", "nan"}},
         [](const Household& h) {
             // A missing money line gives 0, and both a negative litter and a NaN box_dirt read as
             // 0.
             EXPECT_EQ(h.supplies.money, 0);
             EXPECT_EQ(h.supplies.litter, 0);
             EXPECT_EQ(h.box_dirt, 0);
         }},
        {{{"food", "4:1;2:3"},
          {"treats", "4:0;5:2;0:1"},
          {"toys", "12:5;9:5"},
          {"cans", "2:1;22:5"}},
         [](const Household& h) {
             // Kinds that belong to another list are dropped. Food keeps only kind 2, because 4 is
             // a treat. Treats lose 0:1, because 0 is a food, and 4:0 goes too. Cans keep only 22,
             // because 2 is a food.
             ASSERT_EQ(h.supplies.food.size(), 1u);
             EXPECT_EQ(h.supplies.food[0].item, ItemKind::lamb_dog_food);
             ASSERT_EQ(h.supplies.treats.size(), 1u);
             EXPECT_EQ(h.supplies.treats[0].item, ItemKind::sweet_potato_chews);
             ASSERT_EQ(h.supplies.toys.size(), 1u);
             EXPECT_EQ(h.supplies.toys[0].kind, ToyKind::crinkle_ball);
             ASSERT_EQ(h.supplies.cans.size(), 1u);
             EXPECT_EQ(h.supplies.cans[0].item, ItemKind::chicken_can);
         }},
        {{{"box_room", "3"}},
         [](const Household& h) { EXPECT_EQ(h.box_room, Room::laundry_room); }},
        {{{"box_room", "9"}}, [](const Household& h) { EXPECT_EQ(h.box_room, Room::bathroom); }},
        {{{"box_room", "-2"}}, [](const Household& h) { EXPECT_EQ(h.box_room, Room::bedroom); }},
        {{{"box_room", "2.7"}},
         [](const Household& h) {
             // Room numbers clamp into range, so 9 gives bathroom (written as 5) and -2 gives
             // bedroom, and fractions are cut, so 2.7 is kitchen. A readable value, even a damaged
             // one, raises no upgrade notice.
             EXPECT_EQ(h.box_room, Room::kitchen);
             EXPECT_EQ(h.upgrade_notice, 0);
         }},
        // A house from before the laundry room: the box moves there, and the
        // player is told.
        {{{"box_room", std::nullopt}},
         [](const Household& h) {
             EXPECT_EQ(h.box_room, Room::laundry_room);
             // An unreadable box_room counts as missing: the next case shows that x also raises
             // the notice.
             EXPECT_EQ(h.upgrade_notice, 1);
         }},
        {{{"box_room", "x"}}, [](const Household& h) { EXPECT_EQ(h.upgrade_notice, 1); }},
        {{{"gate", "1,1"}},
         [](const Household& h) {
             EXPECT_EQ(h.gate_kind, GateKind::pet_gate);
             EXPECT_EQ(h.gate_up, 1);
         }},
        {{{"gate", " 1 , 1 "}},
         [](const Household& h) {
             // gate is read as kind,up, and spaces around either part are trimmed.
             EXPECT_EQ(h.gate_kind, GateKind::pet_gate);
             EXPECT_EQ(h.gate_up, 1);
         }},
        {{{"gate", "0,1"}},
         [](const Household& h) {
             EXPECT_EQ(h.gate_kind, GateKind::none);
             // When there is no gate, up is forced to 0 even though the file says 1.
             EXPECT_EQ(h.gate_up, 0);
         }},
        {{{"gate", "7,1"}},
         [](const Household& h) {
             // A kind past the last one clamps to tall_gate.
             EXPECT_EQ(h.gate_kind, GateKind::tall_gate);
             EXPECT_EQ(h.gate_up, 1);
         }},
        {{{"gate", "2,0"}},
         [](const Household& h) {
             EXPECT_EQ(h.gate_kind, GateKind::tall_gate);
             EXPECT_EQ(h.gate_up, 0);
         }},
        {{{"gate", "1"}},
         [](const Household& h) {
             // A value with no comma, or one whose kind is not a number, reads as no gate, down.
             EXPECT_EQ(h.gate_kind, GateKind::none);
             EXPECT_EQ(h.gate_up, 0);
         }},
        {{{"gate", "x,1"}},
         [](const Household& h) {
             EXPECT_EQ(h.gate_kind, GateKind::none);
             EXPECT_EQ(h.gate_up, 0);
         }},
        {{{"door_open", ""}, {"bath_door", "no"}},
         [](const Household& h) {
             // Any door value other than exactly 0, whether empty, spaced, a word or missing,
             // reads as open (1).
             EXPECT_EQ(h.door_open, 1);
             EXPECT_EQ(h.bath_door, 1);
         }},
        {{{"door_open", " 0"}, {"bath_door", std::nullopt}},
         [](const Household& h) {
             EXPECT_EQ(h.door_open, 1);
             EXPECT_EQ(h.bath_door, 1);
         }},
        {{{"litter_box", "true"}, {"post", " 1"}},
         [](const Household& h) {
             // A flag is 1 only when its value is exactly 1, so true and a spaced 1 both read as
             // 0.
             EXPECT_EQ(h.litter_box, 0);
             EXPECT_EQ(h.post, 0);
         }},
        {{{"payday_in", std::nullopt}, {"earned", "-5"}, {"pay_part", "inf"}},
         [](const Household& h) {
             // A missing payday_in starts a full day of 86400, earned keeps a negative value as
             // written, and a pay_part that is not finite falls back to 0.
             EXPECT_EQ(h.payday_in, 86400);
             EXPECT_EQ(h.earned, -5);
             EXPECT_EQ(h.pay_part, 0);
         }},
        // Payday is never more than a day away, nor long past.
        {{{"payday_in", "-5"}}, [](const Household& h) { EXPECT_EQ(h.payday_in, 0); }},
        {{{"payday_in", "1e300"}}, [](const Household& h) { EXPECT_EQ(h.payday_in, 86400); }},
        // A can goes bad within the three days a new one keeps.
        {{{"cans", "21:1e30;22:-5"}},
         [](const Household& h) {
             ASSERT_EQ(h.supplies.cans.size(), 2u);
             // Spoil times clamp into the range 0 to 259200.
             EXPECT_EQ(h.supplies.cans[0].spoils_in, 259200);
             EXPECT_EQ(h.supplies.cans[1].spoils_in, 0);
         }},
        // Saved friendships stay as written, even one naming a pet that's gone.
        {{{"rels", "11:22:150;x;9:11:30"}},
         [](const Household& h) {
             ASSERT_EQ(h.rels.size(), 2u);
             // A score above 100 clamps to 100, and the unreadable piece x is skipped.
             EXPECT_EQ(h.rels[0].score, 100);
             EXPECT_EQ(h.rels[1].pet_a, 9u);
         }},
    };
    for (const Case& c : cases) {
        const Household household = parsed(edited(c.edits));
        SCOPED_TRACE(edited(c.edits));
        c.check(household);
    }
}

// A payday_in far in the past reads as 0, as the case above shows for -5. Over five ticks of 1,
// payday then comes exactly once instead of on every tick.
TEST(HouseholdFile, APaydayLongPastComesOnceAndNotOnEveryTick) {
    for (const std::string_view value : {"-1e9", "-1e300"}) {
        Household household = parsed(edited({{"payday_in", value}}));
        size_t paydays = 0;
        for (int tick = 0; tick < 5; ++tick) {
            for (const NarrationLine& line : household_tick(household, 1, TickContext{}))
                paydays += line.text.starts_with("Payday!") ? 1 : 0;
        }
        EXPECT_EQ(paydays, 1u) << value;
    }
}

// Pets that left ride along on "left=" lines after the other keys: a
// reader that passes over keys it doesn't know (an earlier build) reads the
// rest as before, and a line that doesn't read is passed over.
TEST(HouseholdFile, PetsThatLeftReadBackBesideEverythingElse) {
    Household household = full_household();
    // The line written for Bo is the file name, a tab, then a past line that already begins with
    // the id. Bella's past line is empty, so her line is the file name, a tab and the id.
    household.left = {{31, "31\tBo\tBeagle\t300.00\told age\t", "Bo.pet"},
                      {7, "", "Bella 2.pet"}};
    std::string expected(golden_body);
    // left lines come after save_number and before the check line.
    expected += "left=Bo.pet\t31\tBo\tBeagle\t300.00\told age\t\nleft=Bella 2.pet\t7\n";
    append_check_line(expected);
    EXPECT_EQ(write_household_file(household), expected);

    const Household read = parsed(expected);
    ASSERT_EQ(read.left.size(), 2u);
    EXPECT_EQ(read.left[0].id, 31u);
    EXPECT_EQ(read.left[0].past_line, household.left[0].past_line);
    EXPECT_EQ(read.left[0].file_name, "Bo.pet");
    EXPECT_EQ(read.left[1].id, 7u);
    EXPECT_EQ(read.left[1].past_line, "");
    EXPECT_EQ(read.left[1].file_name, "Bella 2.pet");
    Household without = read;
    without.left.clear();
    // With left cleared, the writer gives the golden bytes exactly, so left lines change nothing
    // else in the file.
    EXPECT_EQ(write_household_file(without), golden());

    // A left line with no id after a tab, or whose id is not a number, is dropped, and the rest of
    // the file is still accepted.
    std::string odd(golden_body);
    odd += "left=Bo.pet\n";
    odd += "left=\tnot a number\n";
    append_check_line(odd);
    EXPECT_TRUE(parsed(odd).left.empty());
}

}  // namespace
}  // namespace tw
