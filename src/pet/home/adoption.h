#pragma once
// New pets joining the household: the pet limit and the fee that come
// before any adoption, the animal shelter's four animals and how they are
// described, taking one home, and bringing any newly adopted pet into the
// household (its supplies, its crate, its first meetings with the others).
// The very first pet of a game makes the household instead (new_household).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw {

// The fee of the adoption window and of the animal shelter, in dollars.
inline constexpr int64_t adoption_fee = 30;
inline constexpr int64_t shelter_fee = 15;

// The names the shelter gives its animals.
inline constexpr std::array<std::string_view, 10> dog_names{
    "Rex", "Lady", "Scout", "Ginger", "Biscuit", "Hank", "Pepper", "Ruby", "Milo", "Dottie"};
inline constexpr std::array<std::string_view, 10> cat_names{
    "Mittens", "Socks",      "Shadow", "Patches", "Tigger",
    "Smudge",  "Clementine", "Boots",  "Marble",  "Jasper"};

// Why no pet can be adopted now (the household is at `most` pets, or has
// less money than the fee); none when adoption may go on.
std::optional<std::string> check_adoption_limits(const Household& household, size_t most,
                                                 int64_t fee);

// The refusal of a name that a pet of the household already has.
std::string name_taken_line(std::string_view name);

// Replaces the shelter's animals with up to four new ones (the second and
// fourth are cats) and returns one description per animal. No animal has a
// name a household pet has, nor one another animal has.
std::vector<std::string> refresh_shelter_candidates(Household& household);

// "Scout, a girl, 3 years old, Beagle dog, tricolor. Curious and
// affectionate." with the issues the shelter knows of.
std::string describe_candidate(const Pet& pet);

// Takes the shelter's animal at `index` home for the shelter's fee. A pick
// that no longer exists gives no line and changes nothing; one whose name a
// pet has taken since is refused as the adoption window refuses it.
Lines adopt_from_shelter(Household& household, size_t index, size_t most);

// Brings a newly adopted pet into the household: pays the fee, keeps its
// food, toy and litter, gives a first cat a litter box and a scratching
// post, places its crate, and lets it meet every pet. The pet joins at the
// end of the household's order. The caller has checked the limits.
Lines adopt_pet(Household& household, Pet pet, int64_t fee);

}  // namespace tw
