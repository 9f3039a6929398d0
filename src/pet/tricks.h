#pragma once
// Tricks: what each one is called and asked for, which a pet can learn, how
// a practice attempt teaches it, the chance a pet comes when called, the
// lists shown to the player, the lines of a trick done right, and the pose
// the pictures draw a pet in. Also the treats a pet can be given in
// training.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"
#include "pet/types.h"

namespace tw {

// A trick is known from this skill on.
inline constexpr double known_skill = 60;

// "sit", "shake", ...; a cat's "high five" and "jump up" in places 1 and 2.
std::string_view trick_name(Species species, Trick trick);
// "Sit!", "Shake!", ...; a cat's own command for tricks 1, 2 and 4.
std::string_view trick_command(Species species, Trick trick);
float trick_difficulty(Trick trick);
// The pose a trick is done in; a trick number above 8 stands (0).
PetPose trick_pose_code(Trick trick);

// "knows it very well", "knows it", "learning it", "just starting",
// "not learned yet".
std::string_view learning_level(double skill);

// The tricks the pet can learn: all nine for a dog; sit, high five, come,
// jump up and, for a breed that can fetch, fetch for a cat.
std::vector<Trick> learnable_tricks(const Pet& pet);
// The list without fetch unless the breed can fetch, order kept.
std::vector<Trick> allowed_tricks(const std::vector<Trick>& tricks, bool can_fetch);
// The learnable tricks the pet knows, in learnable order.
std::vector<Trick> known_tricks(const Pet& pet);
// The tricks of the list that the pet knows, order kept.
std::vector<Trick> keep_known_tricks(const Pet& pet, const std::vector<Trick>& tricks);
// Highest skill first; equal skills keep their order.
void sort_tricks_by_skill(const Pet& pet, std::vector<Trick>& tricks);
// Up to three known tricks, highest skill first.
std::vector<Trick> best_tricks(const Pet& pet);

// "Sit: knows it"; the trick's name as the pet's species calls it.
std::string trick_list_text(const Pet& pet, Trick trick);
// One such line per learnable trick, in learnable order.
std::vector<std::string> trick_menu(const Pet& pet);

// The sentence of a trick done right ("Rex sits down nicely.").
std::string trick_performance_line(const Pet& pet, Trick trick);
// "girl" or "boy" for a dog, "kitty" for a cat, as in "Good boy!".
std::string_view good_pet_word(const Pet& pet);
// The sound of a trick done right.
SoundId trick_sound(Species species, Trick trick);

// How much a practice attempt or a training treat teaches: by trainability,
// age and species.
double trick_gain_factor(const Pet& pet);

// One practice attempt at the trick: the skill grows (more on a success),
// one draw from the pet's seed decides, and the line says how it went.
struct PracticeAttempt {
    bool success = false;
    bool asks_for_treat = false;  // the line tells the player to give a treat now
    NarrationLine line;
};
PracticeAttempt practice_attempt(Pet& pet, Trick trick);

// The chance, 0 to 1, that the pet comes when called.
double come_chance(const Pet& pet);

// The pose the pictures draw the pet in now.
PetPose pose_for_picture(const Pet& pet);
// The pose at a show at its step.
PetPose trick_pose(const Pet& pet, const Show& show, uint8_t step);

// ---------------------------------------------------------------- treats

// The store items of the lent treats with some left that are meant for the
// pet's species, in list order.
std::vector<ItemKind> treat_ids_for_species(const Pet& pet);
// Those, and for a cat also each kind of wet food can it has, once.
std::vector<ItemKind> owned_treat_kinds(const Pet& pet);
// Best liked first; equally liked items keep their order.
void sort_treats_by_preference(const Pet& pet, std::vector<ItemKind>& items);
// The pet's favourite of its owned treat kinds; none when it has none.
std::optional<ItemKind> best_liked_treat(const Pet& pet);

}  // namespace tw
