#pragma once
// The household: every pet of a game and what they share (supplies, money,
// the house's doors, gate, litter box and scratching post, the friendships
// between pets and the pay bookkeeping).
//
// Lending: a pet action sees the household's supplies as the pet's own
// `supplies` block and the house as the pet's house facts. Before the action
// the household copies the facts in and moves its block into the pet; after
// it the block moves back. Outside a lending every pet's block is empty.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"
#include "pet/types.h"

namespace tw {

// The pet gate the household owns.
enum class GateKind : uint8_t {
    none = 0,
    pet_gate = 1,   // stops dogs; cats hop over
    tall_gate = 2,  // extra tall: stops every pet
};

// One pair of pets, found in either order.
struct Relationship {
    uint64_t pet_a = 0;
    uint64_t pet_b = 0;
    double score = 50;         // 0..100, how well they get along
    double next_moment = 120;  // real seconds until their next moment together
};

// A pet that has left the game while the files couldn't yet say so: it
// died while the past-pets list couldn't be written (its line for the list
// waits here), or its adoption's first save failed and its file couldn't be
// taken back. Until that is settled on the disk, the saves carry it, so that
// it never comes back.
struct LeftPet {
    uint64_t id = 0;
    std::string past_line;  // its line for the list; empty for an adoption that failed
    std::string file_name;  // its own file in "My pets"
};

struct Household {
    std::vector<Pet> pets;  // never empty while the household exists
    Supplies supplies;      // empty while lent to a pet
    std::vector<Relationship> rels;
    std::vector<Pet> candidates;            // the shelter's current animals, at most 4
    uint64_t seed = 0x2545F4914F6CDD1DULL;  // never 0
    double box_dirt = 0;       // uses since the last scoop: 4 needs scooping, 8 too dirty
    double earned = 0;         // pay since the last payday
    double pay_part = 0;       // fraction of a dollar not yet paid out
    double payday_in = 86400;  // game seconds
    uint8_t door_open = 1;     // bedroom door
    uint8_t gate_up = 0;
    uint8_t bath_door = 1;
    uint8_t upgrade_notice = 0;
    uint8_t litter_box = 0;
    uint8_t post = 0;
    uint8_t litter_warned = 0;
    Room box_room = Room::laundry_room;
    GateKind gate_kind = GateKind::none;
    uint8_t box_warned = 0;  // 0 none, 1 needs scooping told, 2 too dirty told
    // The newest save number on the disk; every save and backup takes the
    // next one, so the files of one save are told from those of another.
    uint64_t save_number = 0;
    std::vector<LeftPet> left;  // pets gone whose leaving isn't settled on the disk yet
};

// The household around a first pet: its seed, its pay counters and the
// supplies it was lent; a cat's household owns a litter box and a post.
Household new_household(Pet first);

// A further pet from the saved game: its crate moves when a pet of the other
// species already has one in that room, and it meets every pet it has no
// relationship with yet.
void add_pet(Household& household, Pet pet);

// Takes out the pet with that id and every relationship it is part of.
std::optional<Pet> remove_pet(Household& household, uint64_t id);

// Room for a new crate (dog) or carrier (cat), given the pets already there:
// a dog's crate and a cat's carrier never share a room.
Room choose_crate_room(const std::vector<Pet>& pets, Species species);

// Whether a pet already has this name: blanks at either end ignored, letters
// compared by their full Unicode lower-case forms. A name whose pet file
// would be another pet's (the same file name in any case) is in use too.
bool pet_name_in_use(const Household& household, std::string_view name);

// Adds one block into another. The added block's vet debt is not carried over.
void add_supplies(Supplies& target, const Supplies& added);

// How well a new pet `a` gets on with `b` when they first meet, 5..95: their
// easygoing natures and breeds' friendliness, a draw of the household's
// seed, and less for a cat and a dog or for the "others" issue.
double first_meeting_score(Household& household, const Pet& a, const Pet& b);

// The relationship of two pets in either order, or null.
Relationship* find_relationship(Household& household, uint64_t a, uint64_t b);
const Relationship* find_relationship(const Household& household, uint64_t a, uint64_t b);

// Where the answer rows of a waiting event stand in "Things to do": just
// after the vet visit while a pet is dying, since that row then comes first.
AnswerRows answer_rows(const std::vector<Pet>& pets);

// Lending, always as a pair around exactly one pet action. The index must be
// that of a pet. `return_supplies` also charges the pet's litter-box uses to
// the box and the litter.
void prepare_pet_for_action(Household& household, size_t index);
void return_supplies(Household& household, size_t index);

// The lending as a scope: whatever way the action ends, the supplies go back.
// Every action on a pet, the player's and the tick's, runs in one, so it is
// also where a dog that the action took off its mischief leaves its answers
// behind.
struct Lending {
    Household& household;
    size_t index;
    Lending(Household& h, size_t i) : household(h), index(i) {
        prepare_pet_for_action(household, index);
    }
    ~Lending();
    Lending(const Lending&) = delete;
    Lending& operator=(const Lending&) = delete;
};

}  // namespace tw
