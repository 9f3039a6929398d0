/*
 * Drives the pet store trip through store_trip, buy_item and head_home on the sample pets, and
 * checks the narration lines, their sounds and pans, and what each call changes on the pet.
 * store_trip puts the pet into the Away store state. buy_item and head_home act only in that
 * state; anywhere else they return no lines and change nothing. Begging at the store hangs on one
 * random draw from pet.seed, and that draw is taken whether or not the pet begs, so the seed
 * advances the same way either way.
 */
#include "pet/store_trip.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "care_pets.h"
#include "pet/store.h"

namespace tw {
namespace {

using namespace care_test;

// Likes no toy enough to beg for it.
Pet shopper(Pet pet) {
    // $50 for the trip line. Every toy like at −0.5 keeps all kinds under the begging level, so
    // each case raises only the likes it needs.
    pet.supplies.money = 50;
    pet.toy_likes.fill(-0.5);
    return pet;
}

Pet at_store(Pet pet, int64_t money) {
    // Sets the Away store state directly, skipping store_trip and its draw, with the other Away
    // fields at zero.
    pet.supplies.money = money;
    pet.activity = Away{0, 0, AwayPlace::store, 0, 0};
    return pet;
}

TEST(StoreTrip, ADogGoesAlong) {
    Pet pet = shopper(dog());
    // A sleeping dog is woken first, so the wake line comes ahead of the trip line.
    pet.activity = Sleeping{};
    const Lines lines = store_trip(pet);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Rex wakes up and yawns.",
                  "You take Rex along to the pet store. You have $50. Arrow through the shelves: "
                  "Rex will show you what he likes.",
              }));
    EXPECT_EQ(lines[1].sound, SoundId::door);
    // The door sound's pan of 0.68 matches x 0.84 under pan = 2x − 1; the pet is placed at that
    // spot.
    EXPECT_FLOAT_EQ(lines[1].pan, 0.68f);
    // at_pet_store holds while room stays living_room, because the store is an activity state, not
    // a room.
    EXPECT_TRUE(at_pet_store(pet));
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_DOUBLE_EQ(pet.x, 0.84);
}

TEST(StoreTrip, ACatGoesInItsCarrierAndBegs) {
    Pet pet = shopper(cat());
    pet.toy_likes[7] = 0.7;  // feather wand
    pet.seed = seed_drawing({{0.0f, 0.01f}, {0.0f, 0.5f}});
    const Lines lines = store_trip(pet);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "You put Misty in the basic plastic carrier. You take Misty along to the pet "
                  "store. You have $50. Arrow through the shelves: Misty will show you what she "
                  "likes.",
                  "Misty reaches a paw toward the feather wands and looks up at you hopefully. She "
                  "wants one!",
              }));
    // A cat's beg line uses a meow, where a dog's uses happy_yip.
    EXPECT_EQ(lines[1].sound, SoundId::meow);
    EXPECT_FLOAT_EQ(lines[1].pan, 0.3f);
}

// Neither refusal starts the trip, so at_pet_store stays false afterwards.
TEST(StoreTrip, Refusals) {
    Pet busy = shopper(dog());
    busy.activity = Eating{3};
    EXPECT_EQ(texts(store_trip(busy)),
              std::vector<std::string>{"Rex is busy eating. Let him finish first."});
    EXPECT_FALSE(at_pet_store(busy));

    Pet dying = shopper(dog());
    dying.dying = 60;
    EXPECT_EQ(texts(store_trip(dying)),
              std::vector<std::string>{
                  "Rex is far too sick for that. He needs the vet right now: press V."});
    EXPECT_FALSE(at_pet_store(dying));
}

TEST(StoreTrip, WhatADogBegsFor) {
    struct Case {
        const char* what;
        // A captureless lambda stored as a plain function pointer and applied after shopper().
        void (*set)(Pet&);
        const char* begs;  // empty: no begging
    };
    const Case cases[] = {
        {"a squeaky toy still good",
         [](Pet& p) {
             // Owning a good toy of the liked kind blocks begging. Condition 40 still counts as
             // good, while 30 in the next case counts as worn and the dog begs.
             p.toy_likes[0] = 0.9;
             p.supplies.toys = {{ToyKind::squeaky_toy, 40}};
         },
         ""},
        {"a squeaky toy worn out",
         [](Pet& p) {
             p.toy_likes[0] = 0.9;
             p.supplies.toys = {{ToyKind::squeaky_toy, 30}};
         },
         "Rex trots over to the squeaky toys and looks up at you hopefully. He wants one!"},
        {"liked equally: the later kind",
         [](Pet& p) {
             // With equal likes, the tie goes to the later index, 4, which the line names plush
             // ducks.
             p.toy_likes[2] = 0.6;
             p.toy_likes[4] = 0.6;
         },
         "Rex trots over to the plush ducks and looks up at you hopefully. He wants one!"},
        {"the best liked",
         [](Pet& p) {
             // 0.8 beats 0.6, so index 1, tennis balls, wins.
             p.toy_likes[1] = 0.8;
             p.toy_likes[4] = 0.6;
         },
         "Rex trots over to the tennis balls and looks up at you hopefully. He wants one!"},
        {"liked only a little", [](Pet& p) { p.toy_likes[1] = 0.2; }, ""},
        {"a cat's toy", [](Pet& p) { p.toy_likes[7] = 1; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet pet = shopper(dog());
        c.set(pet);
        pet.seed = seed_drawing({{0.0f, 0.5f}});
        // stepped is the seed advanced by one xorshift_step. The trip must leave pet.seed equal to
        // it whether or not the dog begs, so a dog's trip takes exactly one draw.
        uint64_t stepped = pet.seed;
        xorshift_step(stepped);
        const Lines lines = store_trip(pet);
        EXPECT_EQ(pet.seed, stepped);  // the draw is made either way
        // begs is non-empty when its first character isn't the terminator.
        if (*c.begs) {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[1].text, c.begs);
            EXPECT_EQ(lines[1].sound, SoundId::happy_yip);
        } else {
            EXPECT_EQ(lines.size(), 1u);
        }
    }
}

TEST(StoreTrip, NoBeggingOnTheOtherHalfOfTheDraw) {
    Pet pet = shopper(dog());
    pet.toy_likes[1] = 1;
    // The same well-liked toy, but with a draw in the upper half the result is only the trip line.
    pet.seed = seed_drawing({{0.5f, 1.0f}});
    EXPECT_EQ(store_trip(pet).size(), 1u);
}

TEST(HeadHome, OnlyFromTheStore) {
    Pet pet = at_store(dog(), 0);
    // Starting from x 0.2 shows that head_home sets x to 0.84 wherever the pet stood.
    pet.x = 0.2;
    const Lines lines = head_home(pet);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"You head back home with Rex."});
    EXPECT_EQ(lines[0].sound, SoundId::door);
    EXPECT_FLOAT_EQ(lines[0].pan, 0.68f);
    ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity));
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::standing);
    EXPECT_EQ(pet.idle_timer, 20);
    EXPECT_DOUBLE_EQ(pet.x, 0.84);

    // A second call finds no store state and returns nothing. An Away state at another place, here
    // a show, is also left untouched.
    EXPECT_TRUE(head_home(pet).empty());
    Pet at_show = dog();
    at_show.activity = Away{30, 1, AwayPlace::show, 0, 0};
    EXPECT_TRUE(head_home(at_show).empty());
    EXPECT_TRUE(std::holds_alternative<Away>(at_show.activity));
}

TEST(BuyItem, EachKindOfThing) {
    struct Case {
        ItemKind item;
        const char* line;
    };
    // Each case starts at the store with $100, so the amount left is 100 minus the price.
    const Case cases[] = {
        {ItemKind::lamb_dog_food,
         "You buy a bag of better dog food, lamb and rice for $30. You have $70 left."},
        {ItemKind::bacon_strips, "You buy a bag of 20 bacon strips for $6. You have $94 left."},
        {ItemKind::plush_duck, "You buy a plush duck for $7. You have $93 left."},
        {ItemKind::catnip, "You buy a pouch of catnip for $5. You have $95 left."},
        {ItemKind::crinkle_ball, "You buy a crinkle ball for $3. You have $97 left."},
        {ItemKind::cat_litter, "You buy a big bag of cat litter for $12. You have $88 left."},
        {ItemKind::tuna_can, "You buy a can of tuna wet food for $3. You have $97 left."},
    };
    for (const Case& c : cases) {
        Pet pet = at_store(dog(), 100);
        pet.low_food_warned = 1;
        const Lines lines = buy_item(pet, c.item);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.line);
        EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
        EXPECT_EQ(lines[0].pan, 0);
    }

    Pet pet = at_store(cat(), 100);
    // low_food_warned starts set so the food purchase can be seen clearing it.
    pet.low_food_warned = 1;
    pet.supplies.litter = 2;
    // Five buys in one run from $100: $24 of food, $5 of treats, $5 of catnip, $12 of litter and a
    // $3 can leave $51. Each buy adds to its own supply list.
    buy_item(pet, ItemKind::salmon_cat_food);
    buy_item(pet, ItemKind::tuna_cat_treats);
    buy_item(pet, ItemKind::catnip);
    buy_item(pet, ItemKind::cat_litter);
    buy_item(pet, ItemKind::chicken_can);
    ASSERT_EQ(pet.supplies.food.size(), 1u);
    EXPECT_EQ(pet.supplies.food[0].item, ItemKind::salmon_cat_food);
    EXPECT_EQ(pet.supplies.food[0].meals, 14);
    EXPECT_EQ(pet.low_food_warned, 0);
    ASSERT_EQ(pet.supplies.treats.size(), 1u);
    EXPECT_EQ(pet.supplies.treats[0].item, ItemKind::tuna_cat_treats);
    EXPECT_EQ(pet.supplies.treats[0].count, 20u);
    ASSERT_EQ(pet.supplies.toys.size(), 1u);
    EXPECT_EQ(pet.supplies.toys[0].kind, ToyKind::catnip);
    EXPECT_EQ(pet.supplies.toys[0].condition, 100);
    // Litter adds litter_uses_per_bag: 2 + 30 = 32.
    EXPECT_EQ(pet.supplies.litter, 32);
    ASSERT_EQ(pet.supplies.cans.size(), 1u);
    EXPECT_EQ(pet.supplies.cans[0].item, ItemKind::chicken_can);
    // A new can's spoils_in starts at can_keeps_seconds.
    EXPECT_EQ(pet.supplies.cans[0].spoils_in, 259200);
    EXPECT_EQ(pet.supplies.money, 100 - 24 - 5 - 5 - 12 - 3);
}

TEST(BuyItem, MoreOfATreatAlreadyThere) {
    Pet pet = at_store(dog(), 100);
    pet.supplies.treats = {{ItemKind::chicken_bites, 2}, {ItemKind::bacon_strips, 3}};
    // A treat kind already held is topped up in place, 3 + 20 = 23, instead of getting a second
    // entry.
    buy_item(pet, ItemKind::bacon_strips);
    ASSERT_EQ(pet.supplies.treats.size(), 2u);
    EXPECT_EQ(pet.supplies.treats[1].count, 23u);
}

TEST(BuyItem, MoneyAndHouseItems) {
    Pet short_of_money = at_store(dog(), 20);
    // Short of money: one refusal line, and neither the money nor the food changes.
    EXPECT_EQ(texts(buy_item(short_of_money, ItemKind::lamb_dog_food)),
              std::vector<std::string>{
                  "That costs $30, and you have $20. Good care earns more every day."});
    EXPECT_EQ(short_of_money.supplies.money, 20);
    EXPECT_TRUE(short_of_money.supplies.food.empty());

    Pet exact = at_store(dog(), 30);
    // Money equal to the price is enough, and it leaves $0.
    EXPECT_EQ(texts(buy_item(exact, ItemKind::lamb_dog_food)),
              std::vector<std::string>{
                  "You buy a bag of better dog food, lamb and rice for $30. You have $0 left."});

    // Fixtures can't be bought here. Every house_item row gets the same line and the $100 stays.
    for (const StoreItem& item : store_items) {
        if (item.category != ItemCategory::house_item) continue;
        Pet pet = at_store(dog(), 100);
        EXPECT_EQ(texts(buy_item(pet, item.code)),
                  std::vector<std::string>{"That's set up at home, from the household."})
            << item.name;
        EXPECT_EQ(pet.supplies.money, 100);
    }
}

TEST(BuyItem, NothingAwayFromTheStore) {
    Pet home = dog();
    home.supplies.money = 100;
    // Away from the store, buy_item returns no lines and changes nothing, even with money to
    // spend.
    EXPECT_TRUE(buy_item(home, ItemKind::lamb_dog_food).empty());
    EXPECT_EQ(home.supplies.money, 100);
    EXPECT_TRUE(home.supplies.food.empty());
}

}  // namespace
}  // namespace tw
