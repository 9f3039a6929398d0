// Saving and loading keeps every stored field: random pets and households,
// extreme values among them, are written, read back and written again, and
// the second text must be what the first pet, as the reader settles it,
// writes. Then the faults such a round trip once found, case by case.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "breeds/breeds.h"
#include "edited_file.h"
#include "save/household_file.h"
#include "save/pet_file.h"

namespace tw {
namespace {

// Extremes used for money and debt, which are whole dollars in a signed 64-bit value.
constexpr int64_t int64_max = std::numeric_limits<int64_t>::max();
constexpr int64_t int64_min = std::numeric_limits<int64_t>::min();

// Names, colors and vet texts are drawn from these: format-like braces, tabs, line breaks,
// multibyte UTF-8, a name long enough to be cut, and separator characters.
const std::vector<std::string> tricky_texts = {
    "Rex",
    "{0} {} {1}",
    "Tab\tinside",
    "Line\nbreak and\r\nCR",
    "\xce\xa8\xcf\x85\xcf\x87\xce\xae",          // Greek
    "\xe3\x83\x9d\xe3\x83\x81",                  // Japanese
    "\xd0\x9b\xd0\xb0\xd0\xb9\xd0\xba\xd0\xb0",  // Cyrillic
    "\xd8\xb3\xd9\x85\xd9\x8a\xd8\xb1",          // Arabic
    "Dog \xf0\x9f\x90\x95 emoji",
    "A name far longer than thirty characters, to be cut",
    "check=0123456789abcdef",
    "  blanks around  ",
    "semi;colon:and,comma",
};

// Random source for the generators: every choice goes through one Mersenne Twister, so a fixed
// seed repeats the same sequence of pets.
struct Draw {
    std::mt19937_64 bits;

    // Full 64-bit values, for seeds, ids and save numbers.
    uint64_t any() { return bits(); }
    // A value in [0, n); n must not be zero.
    uint64_t below(uint64_t n) { return bits() % n; }
    bool coin() { return bits() & 1; }
    // Mostly anywhere in the range, now and then right at either end.
    double within(double low, double high) {
        switch (below(8)) {
            case 0:
                return low;
            case 1:
                return high;
            default:
                // The top 53 bits times 2^-53 give a fraction in [0, 1), e.g. 0.25 with low 0 and
                // high 100 gives 25; each end is also drawn exactly, one time in eight.
                return low + (high - low) * static_cast<double>(bits() >> 11) * 0x1.0p-53;
        }
    }
    // Half the time an edge value: 2^53 + 1 is the smallest positive integer a double can't hold,
    // so money passed through a double would come back changed.
    int64_t dollars() {
        constexpr int64_t edges[] = {
            0, -1, (int64_t{1} << 53) + 1, -(int64_t{1} << 53) - 1, int64_max, int64_min};
        return coin() ? edges[below(std::size(edges))] : static_cast<int64_t>(any());
    }
    const std::string& text() { return tricky_texts[below(tricky_texts.size())]; }
    // Returns 0 to 3; the reader gives back 0 or 1, which the household test allows for when it
    // builds its expected values.
    uint8_t flag_byte() { return static_cast<uint8_t>(below(4)); }  // any non-zero is set
};

template <size_t N>
void fill_within(Draw& draw, std::array<double, N>& values, double low, double high) {
    for (double& value : values)
        value = draw.within(low, high);
}

// Random supplies of 0 to 2 entries of each kind, with money, debt and litter drawn on their own.
Supplies random_supplies(Draw& draw) {
    constexpr ItemKind foods[] = {ItemKind::chicken_dog_food, ItemKind::beef_dog_food,
                                  ItemKind::lamb_dog_food,    ItemKind::salmon_dog_food,
                                  ItemKind::chicken_cat_food, ItemKind::tuna_cat_food,
                                  ItemKind::salmon_cat_food,  ItemKind::turkey_cat_food};
    constexpr ItemKind treats[] = {ItemKind::chicken_bites,         ItemKind::sweet_potato_chews,
                                   ItemKind::bacon_strips,          ItemKind::cheese_bites,
                                   ItemKind::peanut_butter_cookies, ItemKind::chicken_cat_treats,
                                   ItemKind::tuna_cat_treats};
    Supplies supplies;
    for (uint64_t n = draw.below(3); n > 0; --n) {
        supplies.food.push_back({foods[draw.below(std::size(foods))], draw.within(0, 30)});
        // 1 + below(0xFFFFFFFE) gives a count from 1 to 0xFFFFFFFE, never zero.
        supplies.treats.push_back({treats[draw.below(std::size(treats))],
                                   static_cast<uint32_t>(1 + draw.below(0xFFFFFFFEu))});
        supplies.toys.push_back({static_cast<ToyKind>(draw.below(10)), draw.within(0, 100)});
        supplies.cans.push_back(
            {static_cast<ItemKind>(21 + draw.below(2)), draw.within(0, 259200)});
    }
    supplies.money = draw.dollars();
    supplies.debt = draw.dollars();
    supplies.litter = draw.within(0, 1000);
    return supplies;
}

// A pet with every stored field drawn at random, including values at the edges of their ranges,
// but kept to combinations the game itself produces.
Pet random_pet(Draw& draw) {
    const Species species = draw.coin() ? Species::cat : Species::dog;
    const uint64_t rows = breed_table(species).size();
    const uint64_t breed = draw.below(rows);
    const bool mixed = draw.coin();
    Pet pet = new_pet(species, "x", draw.coin() ? Sex::girl : Sex::boy, breed, mixed,
                      (breed + 1 + draw.below(rows - 1)) % rows, draw.text(), 1, draw.any());
    // The name passed to new_pet is replaced here, so the names go through the tricky texts too.
    pet.name = draw.text();
    pet.age_days = draw.within(0, 1e7);
    pet.adult_weight = draw.within(0.5, 250);
    pet.extra_weight = draw.within(0, 80);
    fill_within(draw, pet.needs, 0, 100);
    pet.health = draw.within(0, 100);
    pet.x = draw.within(0, 1);
    // The back yard is drawn again, since a pet is only placed there together with InYard below.
    do {
        pet.room = static_cast<Room>(draw.below(6));
    } while (pet.room == Room::back_yard);
    switch (draw.below(3)) {
        case 0:
            pet.activity = Idle{PetPose::standing};
            break;
        case 1:
            pet.activity = Sleeping{};
            break;
        default:
            // Being in the yard and being in the back yard room go together.
            pet.activity = InYard{};
            pet.room = Room::back_yard;
    }
    if (draw.coin()) {
        pet.mess_room = static_cast<uint8_t>(draw.below(6));
        pet.mess_x = draw.within(0, 1);
    }
    for (uint64_t& level : pet.warned)
        level = draw.below(4);
    pet.last_vet = draw.text();
    pet.seed = draw.any();
    pet.id = draw.any();
    pet.supplies = random_supplies(draw);
    pet.earned = draw.within(0, 1e5);
    pet.pay_part = draw.within(0, 1);
    pet.payday_in = draw.within(0, 86400);
    pet.low_food_warned = draw.flag_byte();
    fill_within(draw, pet.flavor_likes, -1, 1);
    fill_within(draw, pet.toy_likes, -0.8, 1);
    fill_within(draw, pet.skills, 0, 100);
    fill_within(draw, pet.unpracticed, 0, 1e7);
    pet.treats_recent = draw.within(0, 20);
    pet.better_food = draw.flag_byte();
    if (draw.coin()) {
        pet.sick = static_cast<Illness>(draw.below(7));
        pet.sick_for = draw.within(0, 1e6);
    }
    // checkup_in may be negative, i.e. overdue.
    pet.checkup_in = draw.within(-1e6, 2592000);
    pet.reminded = static_cast<uint8_t>(draw.below(3));
    pet.lifespan = draw.within(100, 8000);
    pet.starving = draw.within(0, 1e5);
    pet.hour_clock = draw.within(0, 3600);
    fill_within(draw, pet.grooming, 0, 100);
    for (uint64_t& level : pet.groom_warned)
        level = draw.below(3);
    pet.manners = draw.within(0, 1);
    for (uint8_t& level : pet.show_level)
        level = static_cast<uint8_t>(draw.below(4));
    // Zero to two awards and issues per pet, with every field drawn over its whole range.
    for (uint64_t n = draw.below(3); n > 0; --n) {
        pet.awards.push_back(
            {draw.dollars(), static_cast<uint16_t>(draw.below(65536)),
             static_cast<uint16_t>(1 + draw.below(12)), static_cast<uint16_t>(1 + draw.below(28)),
             static_cast<ShowLevel>(draw.below(4)), static_cast<uint8_t>(draw.below(256)),
             static_cast<ShowKind>(draw.below(3)), static_cast<uint8_t>(draw.below(2))});
        pet.issues.push_back({draw.within(0, 1), static_cast<uint8_t>(draw.below(3)),
                              static_cast<IssueKind>(draw.below(7)),
                              static_cast<uint8_t>(draw.below(2))});
    }
    fill_within(draw, pet.job_wait, 0, 86400);
    pet.clock = draw.within(-1, 86400);
    pet.outdoor = draw.flag_byte();
    pet.crate_kind = static_cast<uint8_t>(draw.below(4));
    pet.crate_comfort = draw.within(0, 1);
    pet.bond = draw.within(0, 100);
    pet.easygoing = draw.within(0, 1);
    pet.hairballs = draw.within(0, 10);
    do {
        pet.crate_room = static_cast<Room>(draw.below(6));
    } while (pet.crate_room == Room::back_yard);
    pet.crate_door_open = draw.flag_byte();
    // About one pet in four is dying, and is then made to match what the game does: lying down
    // unless out in the yard, and sick with at least weak.
    if (draw.below(4) == 0) {
        // A dying pet lies down, or stays out in the back yard.
        pet.dying = draw.within(0, 3600);
        if (!std::holds_alternative<InYard>(pet.activity)) pet.activity = Idle{PetPose::lying_down};
        if (pet.sick == Illness::none) pet.sick = Illness::weak;
    }
    return pet;
}

// Each newline and each CR becomes one space, so "\r\n" becomes two spaces.
std::string without_line_breaks(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The pet as a reader gives it back: what the file can't say settled the
// way the reader settles it, every stored value as it was.
Pet as_read_back(Pet pet) {
    // Line breaks become spaces before limit_pet_name cuts the name, which is the order the
    // reader's result is compared against.
    pet.name = limit_pet_name(without_line_breaks(pet.name));
    pet.color = without_line_breaks(pet.color);
    pet.last_vet = without_line_breaks(pet.last_vet);
    // Read-back seeds have their low bit set, so the expected pet gets it set as well.
    pet.seed |= 1;
    // An InYard pet's x comes back as 0.08.
    if (std::holds_alternative<InYard>(pet.activity)) pet.x = 0.08;
    return pet;
}

TEST(RoundTrip, RandomPetsKeepEveryStoredField) {
    // Fixed seed, so a failing pet number names the same pet on every run.
    Draw draw{std::mt19937_64(25)};
    for (int n = 0; n < 3000; ++n) {
        const Pet pet = random_pet(draw);
        const uint64_t save_number = draw.any();
        const std::string text = write_pet_file(pet, save_number);
        const ReadResult<Pet> back = parse_pet_file(text);
        ASSERT_TRUE(back.ok()) << back.reason << "\n" << text;
        // Comparing the written texts checks every stored field at once; the pet's text is written
        // again rather than compared as a struct.
        ASSERT_EQ(write_pet_file(*back.value, save_number),
                  write_pet_file(as_read_back(pet), save_number))
            << "pet " << n;
        EXPECT_EQ(back.value->name, as_read_back(pet).name);
        EXPECT_EQ(back.value->activity.index(), pet.activity.index()) << text;
        EXPECT_EQ(back.value->room, pet.room) << text;
        EXPECT_EQ(back.value->dying.has_value(), pet.dying.has_value());
        EXPECT_EQ(back.value->supplies.money, pet.supplies.money);
        EXPECT_EQ(back.value->supplies.debt, pet.supplies.debt);
    }
}

TEST(RoundTrip, RandomHouseholdsKeepEveryStoredField) {
    Draw draw{std::mt19937_64(2512)};
    for (int n = 0; n < 500; ++n) {
        std::vector<Pet> pets;
        // Adds one to four pets, and ids 1001, 1002 and so on replace the random ids so that they
        // differ within the household.
        for (uint64_t count = 1 + draw.below(4); pets.size() < count;) {
            pets.push_back(random_pet(draw));
            pets.back().id = 1000 + pets.size();
        }
        Household household = new_household(pets.front());
        for (size_t i = 1; i < pets.size(); ++i)
            add_pet(household, pets[i]);
        household.supplies = random_supplies(draw);
        household.door_open = draw.flag_byte();
        household.bath_door = draw.flag_byte();
        household.litter_box = draw.flag_byte();
        household.post = draw.flag_byte();
        household.gate_kind = static_cast<GateKind>(draw.below(3));
        // The gate is only up when the household has a gate.
        household.gate_up = household.gate_kind == GateKind::none ? 0 : draw.flag_byte();
        constexpr Room box_rooms[] = {Room::bedroom, Room::living_room, Room::kitchen,
                                      Room::laundry_room, Room::bathroom};
        household.box_room = box_rooms[draw.below(std::size(box_rooms))];
        household.box_dirt = draw.within(0, 20);
        household.earned = draw.within(0, 1e6);
        household.pay_part = draw.within(0, 1);
        household.payday_in = draw.within(0, 86400);
        for (Relationship& rel : household.rels)
            rel.score = draw.within(0, 100);
        household.save_number = draw.any();

        const std::string text = write_household_file(household);
        // The household's pets are passed in, and the reader matches them against the text.
        ReadResult<Household> back = parse_household(text, household.pets);
        ASSERT_TRUE(back.ok()) << back.reason;
        Household expected = household;
        // Any non-zero flag reads back as 1, so the expected household holds 0 or 1 before both
        // are written and compared.
        for (uint8_t* flag : {&expected.door_open, &expected.bath_door, &expected.litter_box,
                              &expected.post, &expected.gate_up})
            *flag = *flag != 0;
        ASSERT_EQ(write_household_file(*back.value), write_household_file(expected))
            << "household " << n;
        EXPECT_EQ(back.value->supplies.money, household.supplies.money);
        EXPECT_EQ(back.value->save_number, household.save_number);
    }
}

// A plain dog whose seed already has its low bit set, so its text survives a round trip unchanged.
Pet plain_dog() {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 1, false, 0, "brown", 1, 77);
    pet.seed |= 1;
    return pet;
}

// Writes the pet, replaces the values of the given keys in its text and reads it back; when the
// read fails a default Pet is returned after the failure has been recorded.
Pet read_edited(const Pet& pet, test::Edits edits) {
    ReadResult<Pet> back = parse_pet_file(test::edited_text(write_pet_file(pet), std::move(edits)));
    EXPECT_TRUE(back.ok()) << back.reason;
    return back.ok() ? *back.value : Pet{};
}

TEST(RoundTrip, ADyingPetStaysWhereTheGameLeftIt) {
    Pet out = plain_dog();
    out.room = Room::back_yard;
    out.activity = InYard{};
    out.dying = 1800;
    out.sick = Illness::weak;
    // value() throws if the read failed, which fails the test.
    const Pet back = parse_pet_file(write_pet_file(out)).value.value();
    EXPECT_TRUE(std::holds_alternative<InYard>(back.activity));
    EXPECT_EQ(back.room, Room::back_yard);

    // Carried out there and lying down: it stays in the yard, save after save.
    Pet lying = out;
    lying.activity = Idle{PetPose::lying_down};
    Pet again = lying;
    // Two write-and-read rounds, to show the yard room lasts longer than one save.
    for (int round = 0; round < 2; ++round)
        again = parse_pet_file(write_pet_file(again)).value.value();
    EXPECT_EQ(again.room, Room::back_yard);
    EXPECT_EQ(std::get<Idle>(again.activity).pose, PetPose::lying_down);

    // A pet that isn't dying still comes in from the yard it can't have been left in.
    lying.dying.reset();
    // The same lying-down pet, once it is no longer dying, is read back into the kitchen.
    EXPECT_EQ(parse_pet_file(write_pet_file(lying)).value->room, Room::kitchen);
}

// One unreadable entry keeps to its own slot: the others keep their values.
TEST(RoundTrip, OneBadEntryInAListTouchesOnlyItsSlot) {
    Pet pet = plain_dog();
    pet.flavor_likes = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, -0.5};
    pet.toy_likes = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, -0.5};
    pet.job_wait = {10, 20, 30, 40, 50, 60, 70};
    pet.skills = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    pet.unpracticed = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    // A new pet with the same settings gives the value each slot should fall back to when its
    // entry can't be read.
    const Pet fresh = new_pet(Species::dog, "Rex", Sex::boy, 1, false, 0, "brown", 1, 1);
    const struct {
        std::string_view key;
        std::string_view value;
        std::span<const double> want;
    } cases[] = {
        {"flavor_likes", "0.1,0.2,x,0.4,0.5,0.6,0.7,0.8,0.9,-0.5", pet.flavor_likes},
        {"toy_likes", "0.1,0.2,0.3,0.4,,0.6,0.7,0.8,0.9,-0.5", pet.toy_likes},
        {"job_wait", "10,nan,30,40,50,60,70", pet.job_wait},
        {"skills", "1,2,3,4,5,6,7,8,oops", pet.skills},
        {"unpracticed", "x,12,13,14,15,16,17,18,19", pet.unpracticed},
    };
    // Picks the same list field from any pet, so one loop can check all five keys.
    const auto slots_of = [](const Pet& p, std::string_view key) -> std::span<const double> {
        if (key == "flavor_likes") return p.flavor_likes;
        if (key == "toy_likes") return p.toy_likes;
        if (key == "job_wait") return p.job_wait;
        if (key == "skills") return p.skills;
        return p.unpracticed;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Pet back = read_edited(pet, {{c.key, c.value}});
        const std::span<const double> got = slots_of(back, c.key);
        const std::span<const double> fallback = slots_of(fresh, c.key);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // The broken entry's position in each case: "x" at 2, the empty entry at 4, "nan" at
            // 1, "oops" at 8 and "x" at 0; "nan" also counts as unreadable.
            const bool bad = (c.key == "flavor_likes" && i == 2) ||
                             (c.key == "toy_likes" && i == 4) || (c.key == "job_wait" && i == 1) ||
                             (c.key == "skills" && i == 8) || (c.key == "unpracticed" && i == 0);
            // Only the broken slot takes the fallback value; every other slot keeps the value that
            // was written.
            EXPECT_NEAR(got[i], bad ? fallback[i] : c.want[i], 1e-9) << "slot " << i;
        }
    }
}

TEST(RoundTrip, MoneyAndDebtAreExactWholeDollars) {
    // 2^53 + 1 and int64_max - 1 can't be held exactly by a double, and the two extremes test both
    // ends of the range.
    for (const int64_t dollars : {(int64_t{1} << 53) + 1, int64_max, int64_min, int64_max - 1}) {
        Pet pet = plain_dog();
        pet.supplies.money = dollars;
        pet.supplies.debt = dollars;
        const Pet back = parse_pet_file(write_pet_file(pet)).value.value();
        EXPECT_EQ(back.supplies.money, dollars);
        EXPECT_EQ(back.supplies.debt, dollars);

        Household household = new_household(plain_dog());
        household.supplies.money = dollars;
        household.supplies.debt = dollars;
        const Household read =
            parse_household(write_household_file(household), {plain_dog()}).value.value();
        EXPECT_EQ(read.supplies.money, dollars);
        EXPECT_EQ(read.supplies.debt, dollars);
    }
    // A fraction is still cut toward zero.
    Household household = new_household(plain_dog());
    const std::string text =
        test::edited_text(write_household_file(household), {{"money", "12.9"}});
    // "12.9" is read as 12.
    EXPECT_EQ(parse_household(text, {plain_dog()}).value->supplies.money, 12);
}

// Every flag reads alike: a whole number that isn't 0 is set.
TEST(RoundTrip, FlagsReadTheSameWayEverywhere) {
    const struct {
        std::string_view value;
        bool set;
    } values[] = {{"1", true},   {"2", true},   {"255", true},  {"0", false},
                  {"00", false}, {" 1", false}, {"true", false}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.value);
        Pet pet = plain_dog();
        pet.species = Species::cat;
        pet.breed = 0;
        const Pet back = read_edited(
            pet, {{"low_food_warned", v.value}, {"better_food", v.value}, {"outdoor", v.value}});
        EXPECT_EQ(back.low_food_warned, v.set);
        EXPECT_EQ(back.better_food, v.set);
        EXPECT_EQ(back.outdoor, v.set);

        const Household household = new_household(plain_dog());
        const Household read =
            parse_household(test::edited_text(write_household_file(household),
                                              {{"litter_box", v.value}, {"post", v.value}}),
                            {plain_dog()})
                .value.value();
        EXPECT_EQ(read.litter_box, v.set);
        EXPECT_EQ(read.post, v.set);
    }
}

}  // namespace
}  // namespace tw
