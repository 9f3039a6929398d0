#include "pet/blocked.h"

#include <gtest/gtest.h>

#include "care_pets.h"

namespace tw {
namespace {

using namespace care_test;

enum class Shape { well, ill, old, dying };

Pet shaped(Shape shape, ActivityState activity) {
    Pet pet = dog();
    pet.activity = activity;
    if (shape == Shape::ill) pet.sick = Illness::cough;
    if (shape == Shape::old) pet.sick = Illness::oldage;
    if (shape == Shape::dying) {
        pet.sick = Illness::serious;
        pet.dying = 1200.0;
    }
    return pet;
}

struct BlockCase {
    const char* word;
    Shape shape;
    bool asleep;
    bool blocked;
};

TEST(IsBlockedFor, ByWordIllnessDyingAndSleep) {
    const BlockCase cases[] = {
        {"vet", Shape::dying, false, false},   {"vet", Shape::well, true, false},
        {"treat", Shape::dying, false, false}, {"treat", Shape::well, true, true},
        {"treat", Shape::ill, false, false},   {"train", Shape::ill, false, true},
        {"train", Shape::old, false, false},   {"train", Shape::dying, false, true},
        {"train", Shape::well, true, false},   {"trick", Shape::ill, false, false},
        {"trick", Shape::dying, false, true},  {"move", Shape::dying, false, false},
        {"show", Shape::dying, false, true},   {"show", Shape::ill, false, false},
        {"job", Shape::dying, false, true},    {"crate", Shape::dying, false, true},
        {"crate", Shape::well, true, false},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " case " + std::to_string(&c - cases));
        const Pet pet = shaped(c.shape, c.asleep ? ActivityState{Sleeping{}} : Idle{3});
        EXPECT_EQ(is_blocked_for(pet, c.word), c.blocked);
    }
}

TEST(IsBlockedFor, ABusyPetIsBlockedForEveryWord) {
    for (const char* word : {"show", "move", "crate", "trick", "job", "train", "vet", "treat"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(is_blocked_for(shaped(Shape::well, Eating{5}), word));
        EXPECT_TRUE(is_blocked_for(shaped(Shape::well, Away{10, 0, away_at_vet, 0, 0}), word));
    }
}

TEST(IsBlockedFor, WhatTheBusyCheckLetsThroughIsNotBlocked) {
    // A dog in its crate with the door open can be called out of it; the
    // crate command itself lets any pet out.
    Pet pet = shaped(Shape::well, InCrate{});
    pet.crate_door_open = 1;
    EXPECT_FALSE(is_blocked_for(pet, "show"));
    pet.crate_door_open = 0;
    EXPECT_TRUE(is_blocked_for(pet, "show"));
    EXPECT_FALSE(is_blocked_for(pet, "crate"));
}

}  // namespace
}  // namespace tw
