/*
 * Checks the household's text reports against whole or partial expected strings: the money and
 * supplies summary, item phrases, relationship bands, where each pet is, and the tray status and
 * tip. Each test builds a household with new_household, which takes the first pet's supplies into
 * the household, then sets household fields directly and reads a report. Some checks also look at
 * the household after a report is built, to confirm that the shared supplies went back to the
 * household, the pets' own blocks stayed empty and litter uses were handed in.
 */
#include "pet/home/household_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "pet/home/home_fixtures.h"
#include "pet/pet.h"

namespace tw {
namespace {

// A dog whose supplies are replaced with exactly one 14-meal bag, one new squeaky toy and $210, so
// the report sentences below can be matched word for word.
Pet rex() {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
    pet.supplies = {};
    pet.supplies.food = {{ItemKind::chicken_dog_food, 14}};
    pet.supplies.toys = {{ToyKind::squeaky_toy, 100}};
    pet.supplies.money = 210;
    return pet;
}

// A cat with empty supplies and a chosen id, so a test can point relationships at it by that id.
Pet misty(uint64_t id) {
    Pet pet = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    pet.supplies = {};
    pet.id = id;
    return pet;
}

// ---------------------------------------------------------------- money and supplies

TEST(MoneyAndSupplies, OneDog) {
    Household household = new_household(rex());
    EXPECT_EQ(money_and_supplies_report(household),
              "You have $210. Dog food: about 14 meals left for Rex. The open bag is cheap dog "
              "food, chicken flavor. Treats: none. Toys: squeaky toy (like new). At home: Rex's "
              "basic crate (in the living room, door left open). Right now the care you're "
              "giving earns $30 a day. Next payday in about 24 hours, with $0 earned so far.");
    // After the report the pet's own block is empty again and the bag is still in the household,
    // so building the report did not keep or copy anything.
    EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    EXPECT_EQ(household.supplies.food.size(), 1u);
}

// The report reads "$45 a game day" once speed_factor is set, and a payday_in of 14400 reads as
// "about 1 hour". The earnings of 17.9 show as $17 and 1.7 litter as "about 1 use".
TEST(MoneyAndSupplies, DogAndCatWithEverything) {
    Household household = new_household(rex());
    household.pets.push_back(misty(2));
    household.pets[0].crate_door_open = 0;
    household.pets[0].speed_factor = 4;
    household.litter_box = 1;
    household.post = 1;
    household.gate_kind = GateKind::tall_gate;
    household.payday_in = 14400;
    household.earned = 17.9;
    Supplies& s = household.supplies;
    s.debt = 12;
    s.litter = 1.7;
    s.food.push_back({ItemKind::tuna_cat_food, 2.2});
    s.food.push_back({ItemKind::salmon_cat_food, 14});
    s.cans = {{ItemKind::tuna_can, 100}, {ItemKind::chicken_can, 100}};
    s.treats = {{ItemKind::bacon_strips, 1}, {ItemKind::chicken_bites, 12}};
    // Toy wear bands seen in these tests: 100 and 80 read "like new", 79.9 and 35 read "used",
    // 34.9 reads "worn out". Catnip is given in sprinkles instead.
    s.toys = {{ToyKind::squeaky_toy, 79.9}, {ToyKind::catnip, 5}, {ToyKind::tennis_ball, 34.9}};

    EXPECT_EQ(money_and_supplies_report(household),
              "You have $210. You owe the vet $12; it's paid off from your daily pay. Dog food: "
              "about 14 meals left for Rex. The open bag is cheap dog food, chicken flavor. Cat "
              "food: about 73 meals left for Misty. The open bag is cheap cat food, tuna flavor, "
              "plus 1 more bag. Cat litter: about 1 use left. Wet cat food: 2 cans. Treats: 1 "
              "bacon strip and 12 chicken training bites. Toys: squeaky toy (used), catnip (1 "
              "sprinkle left) and tennis ball (worn out). At home: a litter box (in the laundry "
              "room), a scratching post, an extra-tall pet gate, Rex's basic crate (in the "
              "living room, door shut) and Misty's basic plastic carrier (in the bedroom). Right "
              "now the care you're giving earns $45 a game day. Next payday in about 1 hour, "
              "with $17 earned so far.");
}

// The cat is the first pet, so the cat food sentence comes before the dog food sentence. The 5
// units of litter less her 2 handed-in uses leave "about 3 uses".
TEST(MoneyAndSupplies, FoodSentencesFollowTheFirstPetOfEachSpecies) {
    Pet cat = misty(1);
    cat.supplies.money = 5;
    Household household = new_household(std::move(cat));
    household.pets.push_back(rex());
    household.pets[1].supplies = {};
    household.pets[0].litter_uses = 2;
    household.supplies.litter = 5;
    const std::string report = money_and_supplies_report(household);
    EXPECT_NE(report.find("You have $5. Cat food: none left! Buy some at the pet store (U). Dog "
                          "food: none left! Buy some at the pet store (U). Cat litter: about 3 "
                          "uses left."),
              std::string::npos);
    // Lending to build the cat's sentence hands in her litter-box uses.
    EXPECT_EQ(household.box_dirt, 2);
    // Handing in the uses moves them onto box_dirt and zeroes the pet's own counter.
    EXPECT_EQ(household.pets[0].litter_uses, 0u);
}

// Payday times round up: 30 seconds reads as 1 minute, 3599 as 60 minutes, 3600 as 1 hour and 3601
// as 2 hours. Litter shows even without a cat, while zero litter and zero debt drop their
// sentences.
TEST(MoneyAndSupplies, LitterWithoutACatDebtOfOneAndPaydayTimes) {
    Household household = new_household(rex());
    household.supplies.litter = 0.5;
    household.supplies.debt = 1;
    household.payday_in = 30;
    std::string report = money_and_supplies_report(household);
    EXPECT_NE(report.find(" You owe the vet $1; it's paid off from your daily pay."),
              std::string::npos);
    EXPECT_NE(report.find(" Cat litter: about 0 uses left."), std::string::npos);
    EXPECT_NE(report.find("Next payday in about 1 minute, with"), std::string::npos);

    household.supplies.litter = 0;
    household.supplies.debt = 0;
    household.payday_in = 3599;
    report = money_and_supplies_report(household);
    EXPECT_EQ(report.find("litter"), std::string::npos);
    EXPECT_EQ(report.find("vet"), std::string::npos);
    EXPECT_NE(report.find("Next payday in about 60 minutes, with"), std::string::npos);

    household.payday_in = 3600;
    EXPECT_NE(money_and_supplies_report(household).find("about 1 hour, with"), std::string::npos);
    household.payday_in = 3601;
    EXPECT_NE(money_and_supplies_report(household).find("about 2 hours, with"), std::string::npos);
}

// Only a count of exactly 1 takes the singular; 0 is plural.
TEST(ItemCountPhrase, OneAndMany) {
    EXPECT_EQ(item_count_phrase({ItemKind::cheese_bites, 1}), "1 cheese bite");
    EXPECT_EQ(item_count_phrase({ItemKind::cheese_bites, 0}), "0 cheese bites");
    EXPECT_EQ(item_count_phrase({ItemKind::sweet_potato_chews, 20}), "20 sweet potato chews");
}

// The two numbers are a half-open range of toy positions with the end cut to the list's size: 1 to
// 3 gives toys 1 and 2, 3 to 9 gives only toy 3, and a start equal to the size gives nothing.
TEST(CollectItemNames, ARangeOfTheLentToys) {
    Pet pet = rex();
    pet.supplies.toys = {{ToyKind::squeaky_toy, 100},
                         {ToyKind::crinkle_ball, 80},
                         {ToyKind::catnip, 100},
                         {ToyKind::plush_duck, 35}};
    EXPECT_EQ(collect_item_names(pet, 1, 3),
              (std::vector<std::string>{"crinkle ball (like new)", "catnip (10 sprinkles left)"}));
    EXPECT_EQ(collect_item_names(pet, 3, 9), (std::vector<std::string>{"plush duck (used)"}));
    EXPECT_TRUE(collect_item_names(pet, 4, 4).empty());
}

// ---------------------------------------------------------------- relationships

TEST(DescribeRelationships, BandsAndPairsThatCanBeNamed) {
    // With no relationships the text is empty. Names are used as stored ("rex"), but the
    // sentence's first letter is capitalised, and pet_a is named first. The bands shown: 75 good
    // friends, 50 get along, 30 still getting used to each other, 29.9 don't get along yet. A
    // relationship with the unknown id 99 is skipped.
    Household household = new_household(rex());
    household.pets[0].name = "rex";
    household.pets.push_back(misty(2));
    household.pets.push_back(test::make_pet(Species::dog, "Lady", 3));
    household.pets.push_back(test::make_pet(Species::dog, "Hank", 4));
    EXPECT_EQ(describe_relationships(household), "");

    const uint64_t rex_id = household.pets[0].id;
    household.rels = {{rex_id, 2, 75}, {3, rex_id, 50}, {2, 99, 80}, {2, 3, 30}, {4, 2, 29.9}};
    EXPECT_EQ(describe_relationships(household),
              " Rex and Misty are good friends, Lady and rex get along, Misty and Lady are still "
              "getting used to each other and Hank and Misty don't get along yet.");

    household.rels = {{2, 99, 80}};
    EXPECT_EQ(describe_relationships(household), "");
    // 74.9 falls just under the good-friends band.
    household.rels = {{2, 3, 74.9}};
    EXPECT_EQ(describe_relationships(household), " Misty and Lady get along.");
}

// ---------------------------------------------------------------- where every pet is

TEST(DescribeWherePetsAre, EveryGreetingInOrder) {
    // The awake dog gets a greeting, and the sleeping cat is placed by her x in her room; x of 0.9
    // in the bedroom reads "by the closet".
    Household household = new_household(rex());
    household.pets.push_back(misty(2));
    household.pets[1].activity = Sleeping{};
    household.pets[1].room = Room::bedroom;
    household.pets[1].x = 0.9;
    EXPECT_EQ(describe_where_pets_are(household),
              "Rex wags his tail. He's happy to see you. Misty is asleep by the closet in the "
              "bedroom.");
}

// ---------------------------------------------------------------- tray tip

TEST(TrayStatusText, TheDyingFirstThenTheLowestNeed) {
    // With every need fine, the first pet stands for the household.
    Household household = new_household(rex());
    household.pets.push_back(misty(2));
    household.pets.push_back(test::make_pet(Species::dog, "Lady", 3));
    EXPECT_EQ(tray_status_text(household), "Rex is happy");

    household.pets[1].needs[static_cast<size_t>(Need::food)] = 30;
    household.pets[2].needs[static_cast<size_t>(Need::water)] = 30;
    // Misty's food and Lady's water are both 30; the earlier pet wins the tie.
    EXPECT_EQ(tray_status_text(household), "Misty is hungry");
    household.pets[2].needs[static_cast<size_t>(Need::energy)] = 29;
    EXPECT_EQ(tray_status_text(household), "Lady is tired");

    household.pets[2].dying = 600.0;
    household.pets[0].needs[static_cast<size_t>(Need::fun)] = 0;
    // A dying pet comes before even a need at 0 on another pet.
    EXPECT_EQ(tray_status_text(household), "Lady is dying! Open the game and press V");

    household.pets.clear();
    EXPECT_EQ(tray_status_text(household), "");
}

// The tip is capped at 127 units with the 10-unit prefix counted: 10 + 117 letters.
TEST(TrayTip, PrefixAndTheLimitOfTheTip) {
    Household household = new_household(rex());
    EXPECT_EQ(tray_tip(household), "Tailwick: Rex is happy");

    household.pets[0].name = std::string(200, 'a');
    EXPECT_EQ(tray_tip(household), "Tailwick: " + std::string(117, 'a'));

    // "é" is one unit; a face needs two, and one that would straddle the
    // limit is left out whole.
    household.pets[0].name = "\xC3\xA9" + std::string(115, 'b') + "\xF0\x9F\x98\x80" + "ccc";
    // 10 + 1 + 115 = 126, so the two-unit face would reach 128 and is dropped, together with
    // everything after it.
    EXPECT_EQ(tray_tip(household), "Tailwick: \xC3\xA9" + std::string(115, 'b'));
    household.pets[0].name = "\xC3\xA9" + std::string(114, 'b') + "\xF0\x9F\x98\x80" + "ccc";
    // 10 + 1 + 114 = 125, so the face fits at exactly 127 and only "ccc" is dropped.
    EXPECT_EQ(tray_tip(household),
              "Tailwick: \xC3\xA9" + std::string(114, 'b') + "\xF0\x9F\x98\x80");

    household.pets.clear();
    EXPECT_EQ(tray_tip(household), "Tailwick: ");
}

}  // namespace
}  // namespace tw
