/*
 * Checks the pet file writer and reader. write_pet_file produces key=value lines in a fixed order
 * with fixed decimals, followed by a check line. parse_pet_file verifies that line and refuses a
 * file missing a required value; otherwise it repairs, clamps or falls back value by value.
 * full_pet sets every stored field, golden holds its expected bytes, and edited changes lines of
 * that text and signs it again so each test gets past the check. Some fallbacks roll new values
 * from the pet's seed, so tests replay those rolls with the same helpers or with step.
 */
#include "save/pet_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>

#include "edited_file.h"

namespace tw {
namespace {

// Performs one xorshift step with shifts 13, 7 and 17, which tests use to predict values the
// reader draws from a seed. An input of zero stays zero.
uint64_t step(uint64_t x) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
}

// A cat with every stored field set away from where a new pet starts, each
// number given with no more decimals than the file keeps.
Pet full_pet() {
    // In the golden file the 3 and the 9 come out as the first and second breed, matching
    // find_breed_by_name's numbering.
    Pet pet = new_pet(Species::cat, "Zo\xc3\xab Bell", Sex::girl, 3, true, 9, "calico", 1, 42);
    pet.age_days = 1234.5678;
    pet.adult_weight = 15.25;
    pet.extra_weight = 0.456;
    pet.needs = {85.123, 70, 60.5, 100, 12.345, 90, 0.001};
    pet.health = 97.5;
    pet.room = Room::bathroom;
    pet.x = 0.333;
    pet.activity = Idle{PetPose::lying_down};  // a dying pet lies down
    pet.mess_room = 2;
    pet.mess_x = 0.75;
    pet.warned = {0, 2, 3, 0, 0, 2, 0};
    pet.last_vet = "March 14, 2026";
    pet.seed = 123456789;
    pet.id = 987654321;
    pet.supplies.money = -12;
    pet.supplies.debt = 340;
    pet.supplies.food = {{ItemKind::salmon_cat_food, 13.5}, {ItemKind::chicken_cat_food, 0.25}};
    pet.supplies.treats = {{ItemKind::chicken_cat_treats, 20}, {ItemKind::tuna_cat_treats, 3}};
    pet.supplies.toys = {{ToyKind::crinkle_ball, 99.5}, {ToyKind::laser_pointer, 12.34}};
    pet.supplies.litter = 15.5;
    pet.supplies.cans = {{ItemKind::tuna_can, 259200}, {ItemKind::chicken_can, 1001}};
    pet.earned = 12.3457;
    pet.pay_part = 0.1235;
    pet.payday_in = 4321.2;
    pet.low_food_warned = 1;
    pet.flavor_likes = {-1, -0.5, 0, 0.25, 0.5, 0.75, 1, -0.125, 0.875, -0.333};
    pet.toy_likes = {-0.8, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.999};
    pet.skills = {60, 12.34, 0, 0, 0, 0, 0, 0, 99.99};
    pet.unpracticed = {0, 3600, 0, 0, 0, 0, 0, 0, 86400};
    pet.treats_recent = 1.5;
    pet.better_food = 1;
    pet.sick = Illness::cough;
    pet.sick_for = 3600;
    pet.dying = 1234.5;
    pet.checkup_in = 86400;
    pet.reminded = 2;
    pet.lifespan = 5000.13;
    pet.starving = 12;
    pet.hour_clock = 3600;
    pet.grooming = {88.88, 100, 0.5};
    pet.groom_warned = {2, 0, 3};
    pet.manners = 0.25;
    pet.show_level = {1, 0, 2};
    pet.awards = {{150, 2026, 3, 14, 2, 1, ShowKind::cat_show, 1},
                  {25, 2025, 12, 1, 0, 3, ShowKind::cat_show, 0}};
    pet.job_wait = {0, 0, 0, 0, 0, 1800, 42};
    pet.clock = 43200;
    pet.outdoor = 1;
    pet.crate_kind = 2;
    pet.crate_comfort = 0.667;
    pet.bond = 55.55;
    pet.easygoing = 0.123;
    pet.hairballs = 0.5;
    pet.crate_room = Room::bedroom;
    pet.crate_door_open = 0;
    pet.issues = {{0.35, 2, IssueKind::others, 1}, {0.8, 0, IssueKind::shy, 0}};
    return pet;
}

// The file of full_pet(), written out by hand; its digest was worked out
// independently of the code under test.
constexpr std::string_view golden_body = R"(Tailwick dog file, version 1
name=Zoë Bell
sex=girl
breed=Maine Coon
breed2=Russian Blue
color=calico
age_days=1234.5678
adult_weight=15.25
extra_weight=0.456
needs=85.123,70.000,60.500,100.000,12.345,90.000,0.001
health=97.500
room=5
x=0.333
doing=home
mess=2,0.750
warned=0,2,3,0,0,2,0
last_vet=March 14, 2026
seed=123456789
id=987654321
money=-12
debt=340
food=17:13.500;15:0.250
treats=19:20;20:3
toys=9:99.50;6:12.34
earned=12.3457
pay_part=0.1235
payday_in=4321.2
low_food_warned=1
flavor_likes=-1.000,-0.500,0.000,0.250,0.500,0.750,1.000,-0.125,0.875,-0.333
toy_likes=-0.800,0.100,0.200,0.300,0.400,0.500,0.600,0.700,0.800,0.999
skills=60.00,12.34,0.00,0.00,0.00,0.00,0.00,0.00,99.99
unpracticed=0,3600,0,0,0,0,0,0,86400
treats_recent=1.500
better_food=1
sick=cough:3600
dying=1234.5
checkup_in=86400
reminded=2
lifespan=5000.13
starving=12
hour_clock=3600
grooming=88.88,100.00,0.50
groom_warned=2,0,3
manners=0.250
show_level=1,0,2
awards=cat:2:1:150:1:2026-3-14;cat:0:3:25:0:2025-12-1
job_wait=0,0,0,0,0,1800,42
clock=43200
species=cat
outdoor=1
crate=2,0.667
bond=55.55
easygoing=0.123
hairballs=0.500
litter=15.50
cans=21:259200;22:1001
crate_place=0,0
issues=others:0.350:1:2;shy:0.800:0:0
save_number=7
)";

// The check line follows the body, and the body alone reads as having no check line.
std::string golden() {
    return std::string(golden_body) + "check=6b0ea0164b33eac9\n";
}

// The golden file with some keys' lines replaced, or dropped where the new
// value is nothing, and signed again.
using test::Edits;
std::string edited(const Edits& edits) {
    return test::edited_text(golden_body, edits);
}

// A refusal is recorded as a failure with its reason, but a default Pet is still returned so the
// calling test can go on.
Pet parsed(const std::string& text) {
    ReadResult<Pet> result = parse_pet_file(text);
    EXPECT_TRUE(result.ok()) << result.reason;
    return result.ok() ? std::move(*result.value) : Pet{};
}

template <typename T>
void expect_same_list(const std::vector<T>& a, const std::vector<T>& b, auto same) {
    // This ASSERT_EQ returns only from the helper: when the sizes differ, no elements are compared
    // but the test keeps running.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(same(a[i], b[i])) << "element " << i;
}

// Compares every field the file stores; the activity is compared by its code only. The two notice
// flags, which reading sets, are left to the tests.
void expect_stored_fields_equal(const Pet& a, const Pet& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.breed, b.breed);
    EXPECT_EQ(a.breed2, b.breed2);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.age_days, b.age_days);
    EXPECT_EQ(a.adult_weight, b.adult_weight);
    EXPECT_EQ(a.extra_weight, b.extra_weight);
    EXPECT_EQ(a.needs, b.needs);
    EXPECT_EQ(a.health, b.health);
    EXPECT_EQ(a.room, b.room);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(activity_code(a.activity), activity_code(b.activity));
    EXPECT_EQ(a.mess_room, b.mess_room);
    EXPECT_EQ(a.mess_x, b.mess_x);
    EXPECT_EQ(a.warned, b.warned);
    EXPECT_EQ(a.last_vet, b.last_vet);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.supplies.money, b.supplies.money);
    EXPECT_EQ(a.supplies.debt, b.supplies.debt);
    expect_same_list(a.supplies.food, b.supplies.food,
                     [](auto& x, auto& y) { return x.item == y.item && x.meals == y.meals; });
    expect_same_list(a.supplies.treats, b.supplies.treats,
                     [](auto& x, auto& y) { return x.item == y.item && x.count == y.count; });
    expect_same_list(a.supplies.toys, b.supplies.toys, [](auto& x, auto& y) {
        return x.kind == y.kind && x.condition == y.condition;
    });
    EXPECT_EQ(a.supplies.litter, b.supplies.litter);
    expect_same_list(a.supplies.cans, b.supplies.cans, [](auto& x, auto& y) {
        return x.item == y.item && x.spoils_in == y.spoils_in;
    });
    EXPECT_EQ(a.earned, b.earned);
    EXPECT_EQ(a.pay_part, b.pay_part);
    EXPECT_EQ(a.payday_in, b.payday_in);
    EXPECT_EQ(a.low_food_warned, b.low_food_warned);
    EXPECT_EQ(a.flavor_likes, b.flavor_likes);
    EXPECT_EQ(a.toy_likes, b.toy_likes);
    EXPECT_EQ(a.skills, b.skills);
    EXPECT_EQ(a.unpracticed, b.unpracticed);
    EXPECT_EQ(a.treats_recent, b.treats_recent);
    EXPECT_EQ(a.better_food, b.better_food);
    EXPECT_EQ(a.sick, b.sick);
    EXPECT_EQ(a.sick_for, b.sick_for);
    EXPECT_EQ(a.dying, b.dying);
    EXPECT_EQ(a.checkup_in, b.checkup_in);
    EXPECT_EQ(a.reminded, b.reminded);
    EXPECT_EQ(a.lifespan, b.lifespan);
    EXPECT_EQ(a.starving, b.starving);
    EXPECT_EQ(a.hour_clock, b.hour_clock);
    EXPECT_EQ(a.grooming, b.grooming);
    EXPECT_EQ(a.groom_warned, b.groom_warned);
    EXPECT_EQ(a.manners, b.manners);
    EXPECT_EQ(a.show_level, b.show_level);
    expect_same_list(a.awards, b.awards, [](auto& x, auto& y) {
        return x.amount == y.amount && x.year == y.year && x.month == y.month && x.day == y.day &&
               x.level == y.level && x.place == y.place && x.kind == y.kind &&
               x.special == y.special;
    });
    EXPECT_EQ(a.job_wait, b.job_wait);
    EXPECT_EQ(a.clock, b.clock);
    EXPECT_EQ(a.species, b.species);
    EXPECT_EQ(a.outdoor, b.outdoor);
    EXPECT_EQ(a.crate_kind, b.crate_kind);
    EXPECT_EQ(a.crate_comfort, b.crate_comfort);
    EXPECT_EQ(a.bond, b.bond);
    EXPECT_EQ(a.easygoing, b.easygoing);
    EXPECT_EQ(a.hairballs, b.hairballs);
    EXPECT_EQ(a.crate_room, b.crate_room);
    EXPECT_EQ(a.crate_door_open, b.crate_door_open);
    expect_same_list(a.issues, b.issues, [](auto& x, auto& y) {
        return x.severity == y.severity && x.progress == y.progress && x.kind == y.kind &&
               x.revealed == y.revealed;
    });
}

TEST(PetFile, WritesEveryKeyInOrderWithItsPrecision) {
    // The same bytes on every platform: this runs natively and under Wine.
    EXPECT_EQ(write_pet_file(full_pet(), 7), golden());
}

// Reading the golden file gives back full_pet() field for field, and writing the result again
// gives the same bytes. Neither notice is raised, since the file has money and a species.
TEST(PetFile, EveryStoredFieldReadsBack) {
    const Pet original = full_pet();
    const Pet back = parsed(golden());
    expect_stored_fields_equal(back, original);
    EXPECT_EQ(back.starter_kit_notice, 0);
    EXPECT_EQ(back.free_crate_notice, 0);
    EXPECT_EQ(write_pet_file(back, 7), golden());
}

TEST(PetFile, APlainNewDogReadsBackTheSame) {
    const Pet dog = new_pet(Species::dog, "Rex", Sex::boy, 99, false, 0, "tan", 0, 5);
    const std::string text = write_pet_file(dog);
    // A dog with no second breed, no mess, no illness, no dying value and no awards writes those
    // keys with empty values.
    EXPECT_NE(text.find("\nbreed=Chihuahua\nbreed2=\n"), std::string::npos);
    EXPECT_NE(text.find("\nmess=\n"), std::string::npos);
    EXPECT_NE(text.find("\nsick=\ndying=\n"), std::string::npos);
    EXPECT_NE(text.find("\nawards=\n"), std::string::npos);
    Pet back = parsed(text);
    // The seed always reads back odd, so it can never be 0; this one wasn't.
    ASSERT_EQ(dog.seed % 2, 0u);
    // Reading sets the seed's low bit, so this even seed comes back one higher. Once the old seed
    // is put back, the rewrite must match the first text.
    EXPECT_EQ(back.seed, dog.seed + 1);
    back.seed = dog.seed;
    EXPECT_EQ(write_pet_file(back), text);
    EXPECT_EQ(back.species, Species::dog);
    EXPECT_FALSE(back.breed2);
    EXPECT_EQ(back.sick, Illness::none);
    EXPECT_FALSE(back.dying);
    EXPECT_EQ(back.mess_room, no_room);
}

// Each CR and each LF becomes one space, so "red\r\n" ends in two spaces. The copy with every LF
// turned into CR LF must still pass its check.
TEST(PetFile, LineBreaksInTextBecomeSpaces) {
    Pet pet = full_pet();
    pet.name = "Bo\nBo\rBo";
    pet.color = "red\r\n";
    const std::string text = write_pet_file(pet);
    EXPECT_NE(text.find("\nname=Bo Bo Bo\n"), std::string::npos);
    EXPECT_NE(text.find("\ncolor=red  \n"), std::string::npos);
    // Still verifies after the line ends were turned into CR LF and back.
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Pet back = parsed(crlf);
    EXPECT_EQ(back.name, "Bo Bo Bo");
    EXPECT_EQ(back.color, "red  ");
}

// Each of the three bytes that are not valid UTF-8 becomes its own replacement sequence, so three
// follow "Bo".
TEST(PetFile, TextThatIsNotUtf8IsRepairedSoTheFileStaysReadable) {
    Pet pet = full_pet();
    pet.name = "Bo\xed\xa0\x80";  // a lone surrogate, as a careless conversion might leave
    const Pet back = parsed(write_pet_file(pet));
    EXPECT_EQ(back.name, "Bo\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
}

// NaN and the infinities are written as they are. On reading, each non-finite value takes a
// fallback rather than refusing the file: health gets the new pet's 100, bond its key's 70 and
// needs[2] the new pet's 80.
TEST(PetFile, NumbersThatAreNotFiniteTakeTheFallback) {
    Pet pet = full_pet();
    pet.health = std::nan("");
    pet.bond = INFINITY;
    pet.needs[2] = -INFINITY;
    const std::string text = write_pet_file(pet);
    EXPECT_NE(text.find("\nhealth=NaN\n"), std::string::npos);
    EXPECT_NE(text.find("\nbond=inf\n"), std::string::npos);
    const Pet back = parsed(text);
    EXPECT_EQ(back.health, 100);  // a new pet's
    EXPECT_EQ(back.bond, 70);     // the key's fallback
    EXPECT_EQ(back.needs, (decltype(Pet::needs){85.123, 70, 80, 100, 12.345, 90, 0.001}));

    // Texts that parse only as non-finite values, such as an exponent past the range, also fall
    // back: age_days to 1095.75, room to the living room and x to 0.58.
    const Pet big = parsed(edited({{"age_days", "1e999"}, {"room", "nan"}, {"x", "-inf"}}));
    EXPECT_EQ(big.age_days, 1095.75);
    EXPECT_EQ(big.room, Room::living_room);
    EXPECT_EQ(big.x, 0.58);
}

// Required keys are read in order, and the first that fails gives the reason, so with age_days and
// health both gone only age_days is reported. The needs must give exactly seven readable values,
// and the breed must belong to the pet's species.
TEST(PetFile, RefusalsInReadingOrder) {
    struct Case {
        Edits edits;
        std::string_view reason;
    };
    const Case cases[] = {
        {{{"name", std::nullopt}}, "the name is missing"},
        {{{"name", " \t "}}, "the name is missing"},
        {{{"breed", std::nullopt}}, "the breed is missing"},
        {{{"breed", "Labrador Retriever"}}, "the breed is missing"},  // a dog breed for a cat
        {{{"age_days", std::nullopt}, {"health", std::nullopt}}, "age_days is missing"},
        {{{"adult_weight", "heavy"}}, "adult_weight is missing"},
        {{{"needs", "1,2,3,4,5,6"}}, "the needs are missing"},
        {{{"needs", "1,2,3,4,5,6,7,8"}}, "the needs are missing"},
        {{{"needs", std::nullopt}}, "the needs are missing"},
        {{{"health", "1,5"}}, "health is missing"},
        {{{"room", ""}}, "room is missing"},
        {{{"x", std::nullopt}}, "x is missing"},
    };
    for (const Case& c : cases) {
        const ReadResult<Pet> result = parse_pet_file(edited(c.edits));
        EXPECT_FALSE(result.ok()) << c.reason;
        EXPECT_EQ(result.reason, c.reason);
    }
    // The check line is read first: an empty file and the unsigned body both lack it, and a
    // one-character change in a signed file fails its digest.
    EXPECT_EQ(parse_pet_file("").reason, "it has no check line");
    EXPECT_EQ(parse_pet_file(golden_body).reason, "it has no check line");
    std::string damaged = golden();
    damaged.replace(damaged.find("money=-12"), 9, "money=-13");
    EXPECT_EQ(parse_pet_file(damaged).reason, "it was damaged");
}

TEST(PetFile, RequiredValuesReadForgivingly) {
    // Blanks around a list item or a required value are trimmed, and items that don't parse are
    // skipped, so these nine items give seven needs.
    const Pet pet = parsed(edited({{"needs", "1, x ,2,3,,4,5,6, 7"}, {"age_days", " 12.5 "}}));
    EXPECT_EQ(pet.needs, (decltype(Pet::needs){1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(pet.age_days, 12.5);
    // A need that is a number but not finite keeps a new pet's value.
    EXPECT_EQ(parsed(edited({{"needs", "1,2,nan,4,5,6,7"}})).needs,
              (decltype(Pet::needs){1, 2, 80, 4, 5, 6, 7}));

    struct Place {
        std::string_view room, x;
        Room want_room;
        double want_x;
    };
    // Rooms out of range are held to the ends of the range, and a fraction is cut down, so "2.9"
    // gives the kitchen; x is held to 0..1.
    const Place places[] = {
        {"7", "0.5", Room::bathroom, 0.5},
        {"-1", "0.5", Room::bedroom, 0.5},
        {"2.9", "1.5", Room::kitchen, 1},
        {"0", "-2", Room::bedroom, 0},
    };
    for (const Place& p : places) {
        const Pet pet = parsed(edited({{"room", p.room}, {"x", p.x}}));
        EXPECT_EQ(pet.room, p.want_room) << p.room;
        EXPECT_EQ(pet.x, p.want_x) << p.x;
    }
}

TEST(PetFile, IdentityAndBreedWords) {
    // The breed is matched ignoring case and outer blanks, and a second breed that isn't one gives
    // none. The sex takes only its exact word; anything else gives boy.
    Pet pet = parsed(edited({{"breed", "  mAINE cOON "}, {"breed2", "Tabby"}, {"sex", "Girl"}}));
    EXPECT_EQ(pet.breed, 3u);
    EXPECT_FALSE(pet.breed2);
    EXPECT_EQ(pet.sex, Sex::boy);
    // "cat " is not exactly "cat", so the pet reads as a dog and "Beagle" is looked up among dog
    // breeds.
    pet = parsed(edited({{"species", "cat "}, {"breed", "Beagle"}, {"breed2", std::nullopt}}));
    EXPECT_EQ(pet.species, Species::dog);  // only exactly "cat" is a cat
    EXPECT_EQ(pet.breed, 4u);
    // A missing color, last_vet and sex read as "", "never" and boy.
    pet = parsed(
        edited({{"color", std::nullopt}, {"last_vet", std::nullopt}, {"sex", std::nullopt}}));
    EXPECT_EQ(pet.color, "");
    EXPECT_EQ(pet.last_vet, "never");
    EXPECT_EQ(pet.sex, Sex::boy);
    EXPECT_EQ(find_breed_by_name(Species::cat, "russian blue"), 9u);
    EXPECT_EQ(find_breed_by_name(Species::dog, "russian blue"), std::nullopt);
}

// An empty dying value means the pet is not dying, which lets the doing key decide the activity;
// the golden file's dying value makes the pet dying.
TEST(PetFile, WhatThePetIsDoing) {
    struct Case {
        Edits edits;
        Room room;
        double x;
        uint8_t code;
        std::optional<uint8_t> idle_pose;
    };
    const Case cases[] = {
        {{{"dying", ""}, {"doing", "sleeping"}}, Room::bathroom, 0.333, 20, std::nullopt},
        {{{"dying", ""}, {"doing", "outside"}}, Room::back_yard, 0.08, 21, std::nullopt},
        {{{"dying", ""}, {"doing", "home"}, {"room", "3"}}, Room::kitchen, 0.9, 14, 0},
        {{{"dying", ""}, {"doing", " sleeping"}, {"room", "3"}}, Room::kitchen, 0.9, 14, 0},
        {{{"dying", ""}, {"doing", std::nullopt}}, Room::bathroom, 0.333, 14, 0},
        // Dying: lying down wherever step one put the pet, or still out in
        // the back yard, as the game left it; never moved in from the yard.
        {{{"doing", "outside"}}, Room::back_yard, 0.08, 21, std::nullopt},
        {{{"doing", "sleeping"}}, Room::bathroom, 0.333, 14, 4},
        {{{"doing", "home"}, {"room", "3"}}, Room::back_yard, 0.333, 14, 4},
    };
    // "sleeping" keeps the room and x with code 20, and "outside" puts the pet in the back yard at
    // 0.08 with code 21. Any other word, one with a leading blank, or none gives idle in place,
    // except that an idle pet found in room 3, the back yard, is moved to the kitchen at 0.9.
    for (const Case& c : cases) {
        const Pet pet = parsed(edited(c.edits));
        EXPECT_EQ(pet.room, c.room);
        EXPECT_EQ(pet.x, c.x);
        EXPECT_EQ(activity_code(pet.activity), c.code);
        if (c.idle_pose) {
            EXPECT_EQ(std::get<Idle>(pet.activity).pose, static_cast<PetPose>(*c.idle_pose));
        }
    }
    // An outdoor activity read from the file starts afresh instead of resuming.
    const InYard yard =
        std::get<InYard>(parsed(edited({{"dying", ""}, {"doing", "outside"}})).activity);
    EXPECT_EQ(yard.elapsed, 0);
    EXPECT_EQ(yard.next_in, 1.0);
    EXPECT_EQ(yard.target_x, 0.4);
    EXPECT_EQ(yard.pose, PetPose::sniffing);
    EXPECT_EQ(yard.potty_done, 0);
}

// A dying pet with no illness is given weak. An unknown illness word gives none, though its time
// still reads, a time that doesn't parse gives 0, and a dying value that doesn't parse means not
// dying. Illness words match case-sensitively.
TEST(PetFile, IllnessAndDying) {
    Pet pet = parsed(edited({{"sick", ""}, {"dying", "60"}}));
    EXPECT_EQ(pet.sick, Illness::weak);
    EXPECT_EQ(pet.dying, 60.0);
    pet = parsed(edited({{"sick", "flu:25"}, {"dying", "soon"}}));
    EXPECT_EQ(pet.sick, Illness::none);
    EXPECT_EQ(pet.sick_for, 25);
    EXPECT_FALSE(pet.dying);
    pet = parsed(edited({{"sick", " wound :x"}}));
    EXPECT_EQ(pet.sick, Illness::wound);
    EXPECT_EQ(pet.sick_for, 0);
    pet = parsed(edited({{"sick", "tummy"}, {"dying", std::nullopt}}));
    EXPECT_EQ(pet.sick, Illness::none);
    EXPECT_EQ(illness_from_word("oldage"), Illness::oldage);
    EXPECT_EQ(illness_from_word("Cough"), Illness::none);
}

TEST(PetFile, SeedAndId) {
    // The seed is read untrimmed with its low bit set, so "10" gives 11, while "10 " falls back to
    // 7 as a missing seed does. Without an id, the seed takes one step and the id copies the
    // result.
    EXPECT_EQ(parsed(edited({{"seed", "10"}})).seed, 11u);
    EXPECT_EQ(parsed(edited({{"seed", "10 "}})).seed, 7u);
    EXPECT_EQ(parsed(edited({{"seed", std::nullopt}})).seed, 7u);
    EXPECT_EQ(parsed(edited({{"id", " 55 "}})).id, 55u);
    const Pet pet = parsed(edited({{"seed", "10"}, {"id", std::nullopt}}));
    EXPECT_EQ(pet.seed, step(11));
    EXPECT_EQ(pet.id, step(11));
}

TEST(PetFile, LikesReadRegeneratedOrRolled) {
    // Nine flavours, ten toys: only flavour 9 is made up, from a side stream.
    Pet pet = parsed(edited({{"flavor_likes", "0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9"}}));
    EXPECT_EQ(pet.seed, 123456789u);
    EXPECT_EQ(pet.flavor_likes[8], 0.9);
    uint64_t s = (123456789u & ~uint64_t{1}) ^ 0x5851f42d4c957f2dULL;
    s = step(s);
    EXPECT_EQ(pet.flavor_likes[9], 2.0f * (static_cast<float>(s >> 40) / 16777216.0f) - 1.0f);
    EXPECT_EQ(pet.toy_likes, full_pet().toy_likes);

    // Eight flavours of a cat: 8 and 9 made up, then tuna raised; six toys.
    pet = parsed(edited({{"flavor_likes", "0,0,0,0,0,0,0,0"}, {"toy_likes", "0,0,0,0,0,0"}}));
    Pet expected = full_pet();
    expected.flavor_likes = {};
    expected.toy_likes = {};
    regenerate_likes(expected, 8, 6);
    EXPECT_EQ(pet.flavor_likes, expected.flavor_likes);
    EXPECT_EQ(pet.toy_likes, expected.toy_likes);
    s = (123456789u & ~uint64_t{1}) ^ 0x5851f42d4c957f2dULL;
    s = step(s);
    EXPECT_EQ(pet.flavor_likes[8],
              std::min(2.0f * (static_cast<float>(s >> 40) / 16777216.0f) - 1.0f + 0.4f, 1.0f));

    // Too few: both lists are rolled afresh, which moves the seed on.
    pet = parsed(edited({{"flavor_likes", "0,0,0,0,0,0,0"}}));
    expected = full_pet();
    roll_likes(expected);
    EXPECT_EQ(pet.flavor_likes, expected.flavor_likes);
    EXPECT_EQ(pet.toy_likes, expected.toy_likes);
    EXPECT_EQ(pet.seed, expected.seed);
    EXPECT_NE(pet.seed, 123456789u);
}

TEST(PetFile, LifespanRolledWhenMissing) {
    // An unreadable lifespan is rolled as roll_lifespan rolls it, moving the seed the same way.
    Pet pet = parsed(edited({{"lifespan", "long"}}));
    Pet expected = full_pet();
    roll_lifespan(expected);
    EXPECT_EQ(pet.lifespan, expected.lifespan);
    EXPECT_EQ(pet.seed, expected.seed);
}

TEST(PetFile, SuppliesFromTheFileOrAStarterKit) {
    // Money is trimmed, and debt is cut toward zero. Each list keeps only one entry, since "x" and
    // the entries the reader doesn't accept drop out. Negative litter reads as 0, and the starter
    // kit stays off because money was read.
    Pet pet = parsed(edited({{"money", " 5 "},
                             {"debt", "-7.9"},
                             {"food", "4:1;2:3;x"},
                             {"treats", "4:0;5:2"},
                             {"toys", "12:5;1:50"},
                             {"litter", "-3"},
                             {"cans", "21:5;2:9"}}));
    EXPECT_EQ(pet.supplies.money, 5);
    EXPECT_EQ(pet.supplies.debt, -7);
    ASSERT_EQ(pet.supplies.food.size(), 1u);
    EXPECT_EQ(pet.supplies.food[0].item, ItemKind::lamb_dog_food);
    ASSERT_EQ(pet.supplies.treats.size(), 1u);
    EXPECT_EQ(pet.supplies.treats[0].item, ItemKind::sweet_potato_chews);
    ASSERT_EQ(pet.supplies.toys.size(), 1u);
    EXPECT_EQ(pet.supplies.toys[0].kind, ToyKind::tennis_ball);
    EXPECT_EQ(pet.supplies.litter, 0);
    ASSERT_EQ(pet.supplies.cans.size(), 1u);
    EXPECT_EQ(pet.starter_kit_notice, 0);

    // A debt past the int64 range saturates at INT64_MAX, and a NaN debt reads as 0.
    EXPECT_EQ(parsed(edited({{"debt", "1e30"}})).supplies.debt, INT64_MAX);
    EXPECT_EQ(parsed(edited({{"debt", "NaN"}})).supplies.debt, 0);

    // No money: an old file. The starter kit follows the likes just read.
    pet = parsed(edited({{"money", "lots"}}));
    // The kit gives 210 money, no debt, 15 litter, no cans and 14 meals of whichever of tuna or
    // chicken the likes favour.
    EXPECT_EQ(pet.starter_kit_notice, 1);
    EXPECT_EQ(pet.supplies.money, 210);
    EXPECT_EQ(pet.supplies.debt, 0);
    EXPECT_EQ(pet.supplies.litter, 15);
    EXPECT_TRUE(pet.supplies.cans.empty());
    ASSERT_EQ(pet.supplies.food.size(), 1u);
    EXPECT_EQ(pet.supplies.food[0].item,
              ItemKind::tuna_cat_food);  // likes tuna (0.875) better than chicken (-1)
    EXPECT_EQ(pet.supplies.food[0].meals, 14);
}

TEST(PetFile, CareAndShowValues) {
    Pet pet = parsed(edited({{"grooming", "150,-5,50"},
                             {"groom_warned", "1,2"},
                             {"warned", "1,2,3,4,5,6,7,8"},
                             {"reminded", "300.7"},
                             {"manners", "3"},
                             {"skills", "1,2,3"},
                             {"job_wait", "5,x,6"},
                             {"awards", "Dog:1:1:80:0:2026-3-14;tricks:1:1:80:0:soon"},
                             {"issues", "potty:0.4;chews:0.5:0"}}));
    // Grooming is held to 0..100, reminded to 255 and manners to 1.
    EXPECT_EQ(pet.grooming, (std::array<double, 3>{100, 0, 50}));
    // A list of the wrong length leaves a new pet's values.
    EXPECT_EQ(pet.groom_warned, (std::array<uint64_t, 3>{}));
    EXPECT_EQ(pet.warned, (std::array<uint64_t, 7>{}));
    EXPECT_EQ(pet.reminded, 255);
    EXPECT_EQ(pet.manners, 1);
    // Each value keeps to its own slot; the bad one stays a new pet's.
    EXPECT_EQ(pet.skills, (decltype(Pet::skills){1, 2, 3}));
    EXPECT_EQ(pet.job_wait, (decltype(Pet::job_wait){5, 0, 6, 0, 0, 0, 0}));
    // Only one award and the chews issue survive; the potty issue has too few fields.
    ASSERT_EQ(pet.awards.size(), 1u);
    EXPECT_EQ(pet.awards[0].kind, ShowKind::trick_contest);
    EXPECT_EQ(pet.awards[0].day, 5);
    ASSERT_EQ(pet.issues.size(), 1u);
    EXPECT_EQ(pet.issues[0].kind, IssueKind::chews);

    struct Levels {
        std::string_view value;
        std::array<uint8_t, 3> want;
    };
    // Items that don't parse and values past 255 are skipped, so later values move up into their
    // slots, and each level is capped at 3. A lone value leaves all three at zero.
    const Levels levels[] = {{"2,1", {2, 1, 0}},
                             {"5,5,5", {3, 3, 3}},
                             {"3", {0, 0, 0}},
                             {"x,1,y,2", {1, 2, 0}},
                             {"1,256,2", {1, 2, 0}}};
    for (const Levels& l : levels) {
        EXPECT_EQ(parsed(edited({{"show_level", l.value}})).show_level, l.want) << l.value;
    }
    // Missing or unreadable values take their fallbacks: clock -1, payday_in 86400 and checkup_in
    // 2592000, which is 30 days. low_food_warned is read untrimmed, so " 1" gives 0. mess trims
    // its items and clamps its room, and without a comma it gives no_room.
    EXPECT_EQ(parsed(edited({{"clock", std::nullopt}})).clock, -1);
    EXPECT_EQ(parsed(edited({{"payday_in", std::nullopt}})).payday_in, 86400);
    EXPECT_EQ(parsed(edited({{"checkup_in", "x"}})).checkup_in, 2592000);
    EXPECT_EQ(parsed(edited({{"low_food_warned", " 1"}})).low_food_warned, 0);
    EXPECT_EQ(parsed(edited({{"mess", "9, 0.5"}})).mess_room, 5);
    EXPECT_EQ(parsed(edited({{"mess", "1;0.5"}})).mess_room, no_room);
}

TEST(PetFile, CountdownsAreHeldToTheSpanTheyRunThrough) {
    struct Case {
        Edits edits;
        std::function<void(const Pet&)> check;
    };
    // Each countdown is clamped to its range: payday_in to 0..86400, dying and hour_clock to
    // 0..3600, each job_wait slot to 0..86400 and clock to -1..86400. checkup_in has only an upper
    // cap, 2592000.
    const Case cases[] = {
        {{{"payday_in", "-1e9"}}, [](const Pet& p) { EXPECT_EQ(p.payday_in, 0); }},
        {{{"payday_in", "1e300"}}, [](const Pet& p) { EXPECT_EQ(p.payday_in, 86400); }},
        {{{"dying", "-1e300"}}, [](const Pet& p) { EXPECT_EQ(p.dying, 0.0); }},
        {{{"dying", "1e300"}}, [](const Pet& p) { EXPECT_EQ(p.dying, 3600.0); }},
        // Overdue stays overdue, however long ago; never due in years.
        {{{"checkup_in", "-1e9"}}, [](const Pet& p) { EXPECT_EQ(p.checkup_in, -1e9); }},
        {{{"checkup_in", "1e300"}}, [](const Pet& p) { EXPECT_EQ(p.checkup_in, 2592000); }},
        {{{"hour_clock", "-1e9"}}, [](const Pet& p) { EXPECT_EQ(p.hour_clock, 0); }},
        {{{"hour_clock", "1e300"}}, [](const Pet& p) { EXPECT_EQ(p.hour_clock, 3600); }},
        {{{"job_wait", "-5,1e30,86400,3"}},
         [](const Pet& p) {
             EXPECT_EQ(p.job_wait, (decltype(Pet::job_wait){0, 86400, 86400, 3, 0, 0, 0}));
         }},
        {{{"clock", "-1e9"}}, [](const Pet& p) { EXPECT_EQ(p.clock, -1); }},
        {{{"clock", "1e300"}}, [](const Pet& p) { EXPECT_EQ(p.clock, 86400); }},
    };
    for (const Case& c : cases) {
        // The first edited key labels any failure.
        SCOPED_TRACE(c.edits.begin()->first);
        c.check(parsed(edited(c.edits)));
    }
}

TEST(PetFile, FilesFromBeforeCats) {
    // No species: a dog with a free basic crate, whatever the cat lines say.
    const Pet pet = parsed(edited({{"species", std::nullopt},
                                   {"breed", "Beagle"},
                                   {"breed2", std::nullopt},
                                   {"crate_place", "2,0"}}));
    // A fresh dog with the same identity supplies the crate kind and comfort to expect.
    const Pet fresh =
        new_pet(Species::dog, "Zo\xc3\xab Bell", Sex::girl, 4, false, 0, "calico", 1, 1);
    EXPECT_EQ(pet.species, Species::dog);
    EXPECT_EQ(pet.free_crate_notice, 1);
    // Without a species the bond reads as 80, unlike the 70 that a missing bond gets in a file
    // that has one.
    EXPECT_EQ(pet.bond, 80);
    EXPECT_EQ(pet.easygoing, 0.5);
    EXPECT_EQ(pet.outdoor, 0);
    EXPECT_EQ(pet.crate_kind, fresh.crate_kind);
    EXPECT_EQ(pet.crate_comfort, fresh.crate_comfort);
    EXPECT_EQ(pet.hairballs, 0);
    EXPECT_EQ(pet.crate_room, Room::kitchen);  // still read
    EXPECT_EQ(pet.crate_door_open, 0);
}

TEST(PetFile, CrateValues) {
    struct Case {
        std::string_view crate, place;
        uint8_t kind;
        double comfort;
        Room room;
        uint8_t door;
    };
    // Crate kind is held to 3 and comfort to 1. Without a comma, both the crate values and the
    // place take a new pet's values, with the door open. A room that doesn't parse, or the back
    // yard, leaves the crate in the bedroom. Room 8 clamps to the bathroom, and a door value of 2
    // reads as open.
    const Case cases[] = {
        {"9,2", "3,1", 3, 1, Room::bedroom, 1},  // the back yard keeps the crate where it was
        {"x,y", "0,0", 0, 0, Room::bedroom, 0},
        {"1", "4", 0, 0, Room::bedroom, 1},  // no comma: both as a new pet has them
        {" 1 , 0.5 ", " 8 , 0 ", 1, 0.5, Room::bathroom, 0},
        {"1,0.5", "x,2", 1, 0.5, Room::bedroom, 1},
    };
    for (const Case& c : cases) {
        const Pet pet = parsed(edited({{"crate", c.crate}, {"crate_place", c.place}}));
        EXPECT_EQ(pet.crate_kind, c.kind) << c.crate;
        EXPECT_EQ(pet.crate_comfort, c.comfort) << c.crate;
        EXPECT_EQ(pet.crate_room, c.room) << c.place;
        EXPECT_EQ(pet.crate_door_open, c.door) << c.place;
    }
    // Bond, easygoing and hairballs are held to their ranges; a missing bond gives 70, and an
    // unreadable easygoing gives 0.5.
    const Pet pet = parsed(edited({{"bond", "120"}, {"easygoing", "-1"}, {"hairballs", "-2"}}));
    EXPECT_EQ(pet.bond, 100);
    EXPECT_EQ(pet.easygoing, 0);
    EXPECT_EQ(pet.hairballs, 0);
    EXPECT_EQ(parsed(edited({{"bond", std::nullopt}, {"easygoing", "x"}})).bond, 70);
    EXPECT_EQ(parsed(edited({{"bond", std::nullopt}, {"easygoing", "x"}})).easygoing, 0.5);
}

}  // namespace
}  // namespace tw
