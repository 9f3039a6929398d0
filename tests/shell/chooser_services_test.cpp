// The choosers that hand the player's pick to the shows, odd jobs, store,
// house fixtures and past pets: their exact rows, and what OK and Cancel do.

#include <gtest/gtest.h>

#include "shell/shell_pets.h"

#include <algorithm>

#include "pet/home/adoption.h"
#include "pet/home/fixtures.h"
#include "pet/home/pet_menus.h"
#include "save/past_pets.h"
#include "shell/run_command.h"

namespace tw {
namespace {

using shell_test::cat;
using shell_test::dog;

// Holds the state a CommandScope is built from: the household, the shown value, settings and the
// past-pets list. Each helper builds a new scope for each call, so every command sees the
// household as the previous step left it.
struct Game {
    Household household;
    size_t shown = 0;
    Settings settings;
    std::vector<PastPet> past;

    // The first pet founds the household through new_household, and the rest join through
    // adopt_pet. The list must not be empty, because front() on an empty vector is undefined.
    explicit Game(std::vector<Pet> pets) : household(new_household(std::move(pets.front()))) {
        for (size_t i = 1; i < pets.size(); ++i)
            adopt_pet(household, std::move(pets[i]), 0);
    }
    CommandScope scope() { return {&household, shown, settings, past}; }
    ShellStep run(Command code) {
        CommandScope s = scope();
        return run_command(s, code);
    }
    // The pet is picked by its position now but passed to the shell by id. So a later change in
    // order can't redirect a pending command.
    ShellStep for_pet(Command code, size_t i) {
        CommandScope s = scope();
        return run_command_for_pet(s, code, household.pets[i].id);
    }
    // row is an index into the chooser's rows. The tests pass rows past the end on purpose to see
    // how each chooser treats them.
    ShellStep ok(const PendingChoice& choice, size_t row) {
        CommandScope s = scope();
        return chooser_ok(s, choice, row);
    }
    ShellStep cancel(const PendingChoice& choice) {
        CommandScope s = scope();
        return chooser_cancel(s, choice);
    }
};

// Rex is the only pet and the household starts with $210. The shows chooser lists the dog's two
// shows. pending.shows follows the rows in order, so row 1 is ShowKind{1}.
TEST(ShowsChooser, OffersTheSpeciesShowsAndEntersThePickedOne) {
    Game game({dog("Rex", 5)});
    const ShellStep step = game.for_pet(Command::show, 0);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Shows and contests");
    EXPECT_EQ(step.chooser->prompt, "Which show for Rex? You have $210.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"Neighborhood dog show: entry $5, first prize $40",
                                        "Neighborhood trick contest: entry $5, first prize $40"}));
    EXPECT_EQ(step.chooser->ok, "Enter");
    const PendingChoice& pending = step.chooser->pending;
    ASSERT_EQ(pending.shows.size(), 2u);
    EXPECT_EQ(pending.shows[1].kind, ShowKind{1});

    // A row past the list enters nothing.
    ShellStep past_end = game.ok(pending, 2);
    EXPECT_TRUE(past_end.close_chooser);
    EXPECT_TRUE(past_end.lines.empty());
    EXPECT_EQ(game.household.supplies.money, 210);

    // The trick contest wants a trick Rex doesn't know yet.
    const ShellStep refused = game.ok(pending, 1);
    ASSERT_EQ(refused.lines.size(), 1u);
    EXPECT_EQ(refused.lines[0].text,
              "Rex doesn't know any tricks yet. Teach him one first (R), then enter a trick "
              "contest.");
    // A refused entry charges nothing, so the money is still $210.
    EXPECT_EQ(game.household.supplies.money, 210);

    // Row 0 is the dog show, with a $5 entry fee. It comes out of the household's money, from $210
    // to $205. Rex's own money stays 0, and he is now Away.
    const ShellStep entered = game.ok(pending, 0);
    EXPECT_TRUE(entered.close_chooser);
    EXPECT_FALSE(entered.lines.empty());
    EXPECT_EQ(game.household.supplies.money, 205);  // the fee is the household's money
    EXPECT_TRUE(std::holds_alternative<Away>(game.household.pets[0].activity));
    EXPECT_TRUE(game.household.pets[0].supplies.money == 0);

    // Away at the show, E gets the refusal instead of the chooser.
    const ShellStep again = game.for_pet(Command::show, 0);
    EXPECT_FALSE(again.chooser);
    EXPECT_FALSE(again.lines.empty());
    // The refusal while Away charges nothing again, so the money stays at $205.
    EXPECT_EQ(game.household.supplies.money, 205);
}

// The job list depends on the chosen pet's species. Misty (index 1) gets the two cat jobs and Rex
// (index 0) gets the five dog jobs. pending.jobs lists the jobs in the same order as the rows.
TEST(OddJobsChooser, RowsFollowTheSpeciesAndOkStartsTheJob) {
    Game game({dog("Rex", 5), cat("Misty", 7)});
    ShellStep step = game.for_pet(Command::odd_jobs, 1);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Odd jobs");
    EXPECT_EQ(step.chooser->prompt,
              "Odd jobs. Pick one, or skip them: skipping never costs anything.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"Feed a neighbor's cat while they're away: $8",
                                        "Help in the animal shelter's cat room: $10"}));
    EXPECT_EQ(step.chooser->pending.jobs, (std::vector<OddJob>{OddJob::feed_cat, OddJob::shelter_cat_room}));

    step = game.for_pet(Command::odd_jobs, 0);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{
                  "Walk the neighbor's dog: $8", "Pet-sit a neighbor's dog at your house: $12",
                  "Bathe a neighbor's dog: $10",
                  "Help at a puppy training class: $15 (plus $5 if Rex shows the puppies a "
                  "trick)",
                  "Hand out flyers at the park with your dog: $6"}));
    EXPECT_EQ(step.chooser->ok, "Do it");
    const PendingChoice pending = step.chooser->pending;
    EXPECT_EQ(pending.jobs, (std::vector<OddJob>{OddJob::walk_dog, OddJob::pet_sit_dog, OddJob::bathe_dog, OddJob::puppy_class, OddJob::hand_out_flyers}));

    // Row 2 of the dog list is bathe_dog, so Rex's activity becomes an OnOddJob holding that job.
    const ShellStep taken = game.ok(pending, 2);
    EXPECT_TRUE(taken.close_chooser);
    EXPECT_FALSE(taken.lines.empty());
    const OnOddJob* job = std::get_if<OnOddJob>(&game.household.pets[0].activity);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->job, OddJob::bathe_dog);
}

// Unlike the shows chooser, a row past the end here is not ignored. Row 9 of five falls back to
// the first job, walk_dog.
TEST(OddJobsChooser, ARowPastTheListTakesTheFirstJob) {
    Game game({dog("Rex", 5)});
    const PendingChoice pending = game.for_pet(Command::odd_jobs, 0).chooser->pending;
    game.ok(pending, 9);
    const OnOddJob* job = std::get_if<OnOddJob>(&game.household.pets[0].activity);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->job, OddJob::walk_dog);
}

// The store opens for the cat household with $210. The trip adds its own lines to the same step,
// but they don't interrupt.
TEST(StoreChooser, ShelvesBuyingAndLeaving) {
    Game game({cat("Misty", 7)});
    const ShellStep step = game.for_pet(Command::store, 0);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Pet store");
    EXPECT_EQ(step.chooser->prompt,
              "The pet store. You have $210. Enter buys; Escape leaves the store.");
    EXPECT_EQ(step.chooser->ok, "Buy");
    EXPECT_EQ(step.chooser->cancel, "Leave the store");
    // The trip's own lines come after the shelf opens, without cutting in.
    EXPECT_FALSE(step.lines.empty());
    EXPECT_FALSE(step.interrupt);

    const PendingChoice pending = step.chooser->pending;
    // The items come from store_items_for_household, and the rows follow them one for one. Each
    // item is looked up by its position, so the test doesn't depend on shelf order.
    EXPECT_EQ(pending.items, store_items_for_household(game.household));
    ASSERT_EQ(step.chooser->rows.size(), pending.items.size());
    const std::vector<std::pair<ItemKind, std::string>> rows{
        {ItemKind::chicken_cat_food, "Cheap cat food, chicken flavor: bag of about 64 meals, $15"},
        {ItemKind::tuna_can,
         "Wet cat food, a can of tuna (a special treat; goes bad in 3 days): $3"},
        {ItemKind::cat_litter, "Cat litter, big bag (about 30 uses): $12"},
        {ItemKind::pet_gate,
         "Pet gate, for the open spot between the kitchen and the living room (dogs can't get "
         "past; a cat can hop over it): $25"},
        {ItemKind::backpack_carrier,
         "Backpack cat carrier with a bubble window, padding and a treat pocket: $60"},
    };
    for (const auto& [item, text] : rows) {
        const auto at = std::find(pending.items.begin(), pending.items.end(), item);
        // If an item is missing, its numeric kind is printed so the failure names it.
        ASSERT_NE(at, pending.items.end()) << static_cast<uint64_t>(item);
        EXPECT_EQ(step.chooser->rows[static_cast<size_t>(at - pending.items.begin())], text);
    }
    // Dog things are not on a cat household's shelves.
    EXPECT_EQ(std::find(pending.items.begin(), pending.items.end(), ItemKind::chicken_dog_food),
              pending.items.end());

    // Each Buy pays from the household and leaves the shelf open.
    const size_t litter_row = static_cast<size_t>(
        std::find(pending.items.begin(), pending.items.end(), ItemKind::cat_litter) -
        pending.items.begin());
    // Litter costs $12, so the money goes from $210 to $198. Buying keeps the chooser open for
    // more buys, and Misty's own money stays 0.
    const ShellStep bought = game.ok(pending, litter_row);
    EXPECT_FALSE(bought.close_chooser);
    EXPECT_FALSE(bought.lines.empty());
    EXPECT_EQ(game.household.supplies.money, 198);
    EXPECT_EQ(game.household.pets[0].supplies.money, 0);
    // items.size() is one past the last row. It gives no lines and charges nothing, so the money
    // stays at $198.
    EXPECT_TRUE(game.ok(pending, pending.items.size()).lines.empty());
    EXPECT_EQ(game.household.supplies.money, 198);

    // Leaving closes and refreshes the list, with at least one line. Afterward Misty is not Away,
    // so the trip doesn't leave her away.
    const ShellStep left = game.cancel(pending);
    EXPECT_TRUE(left.close_chooser);
    EXPECT_TRUE(left.refresh);
    EXPECT_FALSE(left.lines.empty());
    EXPECT_FALSE(std::holds_alternative<Away>(game.household.pets[0].activity));
}

// The rows come back as "name: $price". The household's money and the second pet's own money are
// the same before and after, so whatever is lent for the pricing is returned. An empty item list
// gives no rows.
TEST(StoreLines, LendsTheSuppliesAndGivesThemBack) {
    Game game({dog("Rex", 5), cat("Misty", 7)});
    const Supplies before = game.household.supplies;
    const std::vector<std::string> rows =
        with_pet_store_lines(game.household, 9, {ItemKind::tennis_ball, ItemKind::litter_box});
    EXPECT_EQ(rows, (std::vector<std::string>{"Tennis ball: $3", "Litter box: $15"}));
    EXPECT_EQ(game.household.supplies.money, before.money);
    EXPECT_EQ(game.household.pets[1].supplies.money, 0);
    EXPECT_TRUE(with_pet_store_lines(game.household, 0, {}).empty());
}

// The rows go bedroom door, pet gate, bathroom door. pending.doors follows them. With no gate
// bought, the middle entry is no_gate.
TEST(DoorsChooser, OkTogglesAndRefillsInPlace) {
    Game game({dog("Rex", 5)});
    const ShellStep step = game.run(Command::doors);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Doors and gates");
    EXPECT_EQ(step.chooser->prompt,
              "Doors and gates. The bedroom door is open, the bathroom door is open, and you "
              "don't have a pet gate. The laundry room is open to the kitchen.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"Close the bedroom door",
                                        "Pet gate: you don't have one yet (the pet store has "
                                        "them)",
                                        "Close the bathroom door"}));
    EXPECT_EQ(step.chooser->ok, "Do it");
    EXPECT_EQ(step.chooser->cancel, "Close");
    const PendingChoice pending = step.chooser->pending;
    EXPECT_EQ(pending.doors, (std::vector<DoorChoice>{DoorChoice::bedroom_door, DoorChoice::no_gate,
                                                      DoorChoice::bathroom_door}));

    // Row 2 closes the bathroom door, setting bath_door to 0. The chooser stays open and is filled
    // again in place. The highlight stays on row 2, whose text now differs, and the new prompt is
    // "&Doors and gates. " followed by describe_doors.
    const ShellStep shut = game.ok(pending, 2);
    EXPECT_FALSE(shut.close_chooser);
    EXPECT_TRUE(shut.refresh);
    ASSERT_EQ(shut.lines.size(), 1u);
    EXPECT_EQ(game.household.bath_door, 0);
    ASSERT_TRUE(shut.refill);
    EXPECT_EQ(shut.refill->highlight, 2u);
    EXPECT_EQ(shut.refill->rows.size(), 3u);
    EXPECT_NE(shut.refill->rows[2], step.chooser->rows[2]);
    EXPECT_EQ(shut.refill->prompt, "&Doors and gates. " + describe_doors(game.household));

    // The no-gate row gives a single refusal line pointing to the store. The refill keeps the
    // highlight on row 1.
    const ShellStep no_gate = game.ok(pending, 1);
    ASSERT_EQ(no_gate.lines.size(), 1u);
    EXPECT_EQ(no_gate.lines[0].text, "You don't have a pet gate yet. The pet store has them (U).");
    EXPECT_EQ(no_gate.refill->highlight, 1u);
    EXPECT_FALSE(game.ok(pending, 3).refill);  // past the rows: nothing
}

// With Rex and Misty, the rows are the litter box, Rex's crate and Misty's carrier. things[0] is
// flagged as the litter box, and things[2] carries Misty's id.
TEST(WhereThingsGoChooser, RowsThenTheRoomsThenTheMove) {
    Game game({dog("Rex", 5), cat("Misty", 7)});
    const ShellStep step = game.run(Command::where_things_go);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Where things go");
    EXPECT_EQ(step.chooser->prompt, "Where things go. Pick something to move to another room.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"The litter box: in the laundry room",
                                        "Rex's basic crate: in the living room, door left open",
                                        "Misty's basic plastic carrier: in the bedroom"}));
    EXPECT_EQ(step.chooser->ok, "Move");
    const PendingChoice& things = step.chooser->pending;
    ASSERT_EQ(things.things.size(), 3u);
    EXPECT_TRUE(things.things[0].litter_box);
    EXPECT_EQ(things.things[2].pet_id, game.household.pets[1].id);

    // Picking Misty's carrier opens a second chooser instead of closing. Its rooms leave out the
    // room the carrier is in: the bedroom is missing from the four rooms.
    const ShellStep rooms = game.ok(things, 2);
    EXPECT_FALSE(rooms.close_chooser);
    ASSERT_TRUE(rooms.chooser);
    EXPECT_EQ(rooms.chooser->prompt,
              "Move Misty's carrier to which room? It's in the bedroom now.");
    EXPECT_EQ(rooms.chooser->rows,
              (std::vector<std::string>{"Bathroom", "Living room", "Kitchen", "Laundry room"}));
    EXPECT_EQ(rooms.chooser->cancel, "Cancel");

    // The litter box sits in the laundry room, so its room list leaves out the laundry room and
    // starts at the bedroom.
    const ShellStep box_rooms = game.ok(things, 0);
    ASSERT_TRUE(box_rooms.chooser);
    EXPECT_EQ(box_rooms.chooser->prompt,
              "Move the litter box to which room? It's in the laundry room now.");
    EXPECT_EQ(box_rooms.chooser->rows,
              (std::vector<std::string>{"Bedroom", "Bathroom", "Living room", "Kitchen"}));

    // Row 1 of that room list is Bathroom. The box moves there, the chooser closes, and one line
    // reports the move.
    const ShellStep moved = game.ok(box_rooms.chooser->pending, 1);
    EXPECT_TRUE(moved.close_chooser);
    ASSERT_EQ(moved.lines.size(), 1u);
    EXPECT_EQ(game.household.box_room, Room::bathroom);

    // A crate whose pet has gone moves nowhere and says nothing.
    PendingChoice gone = rooms.chooser->pending;
    gone.thing.pet_id = 999;
    const ShellStep nothing = game.ok(gone, 0);
    EXPECT_TRUE(nothing.close_chooser);
    EXPECT_TRUE(nothing.lines.empty());
}

// In a cat-only household, scoop reports one line and asks for a refresh.
TEST(HouseholdCommands, ScoopAndPastPetsRows) {
    Game game({cat("Misty", 7)});
    const ShellStep scooped = game.run(Command::scoop);
    ASSERT_EQ(scooped.lines.size(), 1u);
    EXPECT_EQ(scooped.lines[0].text,
              "You check the litter box. It's already clean. About 15 uses of litter left.");
    EXPECT_TRUE(scooped.refresh);

    // Once a PastPet is in game.past, the past pets chooser lists it. The row joins name, breed, a
    // lifespan in years and months, and the cause in parentheses.
    game.past.push_back(PastPet{3, "Old Bo", "Beagle", 4000, "old age", ""});
    const ShellStep past = game.run(Command::past_pets);
    ASSERT_TRUE(past.chooser);
    EXPECT_EQ(
        past.chooser->rows,
        (std::vector<std::string>{"Old Bo, Beagle, lived to 10 years and 11 months (old age)"}));
}

}  // namespace
}  // namespace tw
