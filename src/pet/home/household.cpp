/*
 * Keeps the household of pets: it builds one around a first pet, adds and removes pets with their
 * relationships, picks crate rooms so that a dog's crate and a cat's carrier never share a room,
 * checks names for clashes, and merges supply blocks. Each pet action borrows the shared supplies:
 * `prepare_pet_for_action` moves the household's block into one pet along with fresh house facts,
 * and `return_supplies` moves it back and charges the pet's litter-box uses to the box. Two pets
 * get a relationship score once, when they first meet, partly from a draw on the household seed.
 */
#include "pet/home/household.h"

#include <algorithm>
#include <utility>

#include "base/money.h"
#include "base/random.h"
#include "base/unicode.h"
#include "breeds/breeds.h"
#include "pet/events/answers.h"
#include "pet/issues.h"
#include "pet/rooms.h"
#include "save/paths.h"

namespace tw {

namespace {

bool is_out_of_house(const ActivityState& activity) {
    return std::holds_alternative<OnWalk>(activity) || std::holds_alternative<Away>(activity) ||
           std::holds_alternative<OnOddJob>(activity) ||
           std::holds_alternative<Exploring>(activity);
}

// The default room for a species' crate or carrier: the living room for dogs and the bedroom for
// cats.
Room own_crate_room(Species species) {
    return species == Species::dog ? Room::living_room : Room::bedroom;
}

// Decodes to code points first, so each whole character is tested for white space; "  Rex " gives
// "Rex".
std::u32string trimmed(std::string_view text) {
    std::u32string chars = utf8_decode(text);
    size_t first = 0;
    while (first < chars.size() && is_white_space(chars[first]))
        ++first;
    size_t last = chars.size();
    while (last > first && is_white_space(chars[last - 1]))
        --last;
    return chars.substr(first, last - first);
}

// Trims, then lower-cases, so "  REX" and "rex" give the same key.
std::string name_key(std::string_view name) {
    return to_lower(utf8_encode(trimmed(name)));
}

}  // namespace

Household new_household(Pet first) {
    Household household;
    household.earned = first.earned;
    household.pay_part = first.pay_part;
    household.payday_in = first.payday_in;
    // Clearing the id's low bit and XOR-ing with an odd constant always leaves the low bit set, so
    // the seed is never 0.
    household.seed = (first.id & ~uint64_t{1}) ^ 0x2545F4914F6CDD1DULL;
    // Outside a lending the household holds the supplies, so the first pet's block is emptied
    // after the move.
    household.supplies = std::move(first.supplies);
    if (first.species == Species::cat) {
        household.litter_box = 1;
        household.post = 1;
    }
    first.supplies = Supplies{};
    first.house.fresh = true;
    household.pets.push_back(std::move(first));
    return household;
}

// Worked example: e 0.5, f 0.6, draw 0.5, same species, no issue gives (0.15 + 0.33) * 100 + 0 =
// 48. A cat and a dog with the same numbers get 38. The result is then clamped to 5..95.
double first_meeting_score(Household& household, const Pet& a, const Pet& b) {
    const double e = (a.easygoing + b.easygoing) * 0.5;
    const double friendliness_a =
        breed_traits(a.species, a.breed, a.breed2.has_value(), a.breed2.value_or(0)).friendliness;
    const double friendliness_b =
        breed_traits(b.species, b.breed, b.breed2.has_value(), b.breed2.value_or(0)).friendliness;
    const double f = (friendliness_a + friendliness_b) * 0.5;
    const double s =
        std::max(issue_severity(a, IssueKind::others), issue_severity(b, IssueKind::others));
    const double u = random_fraction(household.seed);
    double score =
        (0.3 * e + 0.55 * f) * 100 + (u * 40 - 20) - (a.species != b.species ? 10.0 : 0.0) - 30 * s;
    // A NaN easygoing from a damaged file must not leave a NaN score behind.
    if (!(score >= 5)) score = 5;
    return std::min(score, 95.0);
}

Relationship* find_relationship(Household& household, uint64_t a, uint64_t b) {
    for (Relationship& rel : household.rels) {
        if ((rel.pet_a == a && rel.pet_b == b) || (rel.pet_a == b && rel.pet_b == a)) return &rel;
    }
    return nullptr;
}

// Casts away const only to share the search; callers get back a const pointer.
const Relationship* find_relationship(const Household& household, uint64_t a, uint64_t b) {
    return find_relationship(const_cast<Household&>(household), a, b);
}

void add_pet(Household& household, Pet pet) {
    pet.supplies = Supplies{};
    pet.house.fresh = true;

    // A clash is a pet of the other species whose crate stands in the new pet's crate room.
    const bool clash = std::any_of(household.pets.begin(), household.pets.end(), [&](const Pet& p) {
        return p.id != pet.id && p.species != pet.species && p.crate_room == pet.crate_room;
    });
    if (clash) {
        pet.crate_room = choose_crate_room(household.pets, pet.species);
        // Only a pet that is in its crate moves with it; pets doing anything else keep their room
        // and spot.
        if (std::holds_alternative<InCrate>(pet.activity)) {
            pet.room = pet.crate_room;
            pet.x = crate_spot(pet.crate_room);
        }
    }

    // The new pet is pushed only after this loop, so it never meets itself, and a pair loaded from
    // the save keeps its score.
    for (size_t i = 0; i < household.pets.size(); ++i) {
        const uint64_t other_id = household.pets[i].id;
        if (find_relationship(household, pet.id, other_id)) continue;
        const double score = first_meeting_score(household, pet, household.pets[i]);
        household.rels.push_back(Relationship{pet.id, other_id, score, 120});
    }
    household.pets.push_back(std::move(pet));
}

std::optional<Pet> remove_pet(Household& household, uint64_t id) {
    const auto found = std::find_if(household.pets.begin(), household.pets.end(),
                                    [id](const Pet& p) { return p.id == id; });
    if (found == household.pets.end()) return std::nullopt;
    // Relationships are dropped together with the pet, so no remaining pair refers to a missing
    // id.
    std::erase_if(household.rels,
                  [id](const Relationship& rel) { return rel.pet_a == id || rel.pet_b == id; });
    Pet pet = std::move(*found);
    household.pets.erase(found);
    return pet;
}

// Order of choice: the crate room of the first pet of the same species if the other species isn't
// using it, then the species' default room, then the first free room of a fixed list, and finally
// the default room even if it is taken. Example: a cat joins a household whose only dog has its
// crate in the bedroom; bedroom is taken, so bathroom.
Room choose_crate_room(const std::vector<Pet>& pets, Species species) {
    const auto taken = [&](Room room) {
        return std::any_of(pets.begin(), pets.end(), [&](const Pet& p) {
            return p.species != species && p.crate_room == room;
        });
    };
    const auto same =
        std::find_if(pets.begin(), pets.end(), [&](const Pet& p) { return p.species == species; });
    if (same != pets.end() && !taken(same->crate_room)) return same->crate_room;
    const Room own = own_crate_room(species);
    if (!taken(own)) return own;
    for (Room room :
         {Room::bedroom, Room::bathroom, Room::living_room, Room::kitchen, Room::laundry_room}) {
        if (!taken(room)) return room;
    }
    return own;
}

bool pet_name_in_use(const Household& household, std::string_view name) {
    const std::string wanted = name_key(name);
    // Names that give one file name would share one pet file, and each save
    // of one pet would overwrite the other. Windows compares file names
    // without regard to case.
    const std::string wanted_file = to_lower(pet_file_name(name));
    return std::any_of(household.pets.begin(), household.pets.end(), [&](const Pet& p) {
        // A pet's stored file name is checked too, so a name that clashes with it is refused even
        // when the pet's current name would not clash.
        return name_key(p.name) == wanted || to_lower(pet_file_name(p.name)) == wanted_file ||
               (!p.file_name.empty() && to_lower(p.file_name) == wanted_file);
    });
}

// Money saturates, treats of the same item are merged into one count, and food, toys and cans are
// appended as separate entries.
void add_supplies(Supplies& target, const Supplies& added) {
    target.money = saturating_add(target.money, added.money);
    target.food.insert(target.food.end(), added.food.begin(), added.food.end());
    for (const TreatStock& treat : added.treats) {
        const auto same = std::find_if(target.treats.begin(), target.treats.end(),
                                       [&](const TreatStock& t) { return t.item == treat.item; });
        if (same == target.treats.end()) {
            target.treats.push_back(treat);
        } else {
            // Saturate: a count that wrapped would lose the treats.
            const uint64_t sum = uint64_t{same->count} + treat.count;
            same->count = static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
        }
    }
    target.toys.insert(target.toys.end(), added.toys.begin(), added.toys.end());
    // Litter is added plainly, without a cap.
    target.litter += added.litter;
    target.cans.insert(target.cans.end(), added.cans.begin(), added.cans.end());
}

namespace {

// The name of a dog in the same room of the house that gets along with the pet.
// A dog whose answers wait stays at its mischief, so no cat pounces on it.
std::optional<std::string> companion_of(const Household& household, const Pet& pet) {
    // The first suitable dog in household order wins. A dog with no relationship to the pet counts
    // as getting along; one scoring below 50 does not. The back yard is never shared.
    for (const Pet& other : household.pets) {
        if (other.id == pet.id || other.species != Species::dog || other.death) continue;
        if (other.room != pet.room || other.room == Room::back_yard) continue;
        if (is_out_of_house(other.activity) || event_waits_for_answer(other.event.kind)) continue;
        const Relationship* rel = find_relationship(household, pet.id, other.id);
        if (rel && rel->score < 50) continue;
        return other.name;
    }
    return std::nullopt;
}

// Whether a pet before this one waits for an answer: the Things to do list
// gives its answer rows to the first such pet.
bool answers_ahead_of(const Household& household, const Pet& pet) {
    // Stops on reaching the pet itself; only the pets listed before it count.
    for (const Pet& other : household.pets) {
        if (other.id == pet.id) return false;
        if (event_waits_for_answer(other.event.kind)) return true;
    }
    return false;
}

// Returns 1 when passable: no gate up, or no gate owned. A pet gate lets only cats through; a tall
// gate stops every pet.
uint8_t can_pass_gate(const Household& household, Species species) {
    if (!household.gate_up) return 1;
    switch (household.gate_kind) {
        case GateKind::none:
            return 1;
        case GateKind::pet_gate:
            return species == Species::cat;
        default:
            return 0;
    }
}

HouseFacts house_facts(const Household& household, const Pet& pet) {
    HouseFacts facts;
    facts.bedroom_door_open = household.door_open;
    facts.can_pass_gate = can_pass_gate(household, pet.species);
    facts.bathroom_door_open = household.bath_door;
    facts.litter_box_x = litter_box_spot(household.box_room);
    facts.litter_box_room = household.box_room;
    // Usable needs an owned box, at least one unit of litter and fewer than 8 uses of dirt; 4 uses
    // already ask for scooping.
    facts.litter_box_usable =
        household.litter_box == 1 && household.supplies.litter >= 1 && household.box_dirt < 8;
    facts.box_needs_scooping = household.box_dirt >= 4;
    facts.has_scratching_post = household.post;
    facts.companion = companion_of(household, pet);
    facts.answers_ahead = answers_ahead_of(household, pet);
    facts.answer_rows = answer_rows(household.pets);
    facts.fresh = true;
    return facts;
}

}  // namespace

// One dying pet anywhere in the household is enough to move the answer rows below the vet visit.
AnswerRows answer_rows(const std::vector<Pet>& pets) {
    const bool dying =
        std::any_of(pets.begin(), pets.end(), [](const Pet& p) { return p.dying.has_value(); });
    return dying ? AnswerRows::after_vet_visit : AnswerRows::at_top;
}

void prepare_pet_for_action(Household& household, size_t index) {
    Pet& pet = household.pets[index];
    pet.house = house_facts(household, pet);
    // The household's block is left empty until `return_supplies` moves it back; calling this
    // twice without a return would lose the first block.
    pet.supplies = std::move(household.supplies);
    household.supplies = Supplies{};
}

// Supplies go back before the mischief is ended, so that step sees the household's block restored.
Lending::~Lending() {
    return_supplies(household, index);
    end_mischief_left(household.pets[index]);
}

void return_supplies(Household& household, size_t index) {
    Pet& pet = household.pets[index];
    household.supplies = std::move(pet.supplies);
    pet.supplies = Supplies{};

    // Example: 3 uses with 2 litter left raises box_dirt by 3 and clamps litter to 0 rather than
    // -1. The use count is reset so the same uses are not charged again.
    const uint32_t uses = pet.litter_uses;
    pet.litter_uses = 0;
    if (uses > 0) {
        household.box_dirt += uses;
        household.supplies.litter = std::max(household.supplies.litter - uses, 0.0);
    }
}

}  // namespace tw
