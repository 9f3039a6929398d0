/*
 * Checks is_blocked_for, which answers whether a pet may be given an action word. It runs the
 * check against a table of words, health shapes and sleep, and against busy activities. Each case
 * builds a pet from the shared dog with shaped and compares the answer with the expected flag. The
 * last test shows what a crated pet is still allowed.
 */
#include "pet/blocked.h"

#include <gtest/gtest.h>

#include "care_pets.h"

namespace tw {
namespace {

using namespace care_test;

// Each shape picks the illness that shaped sets; well leaves the dog as dog() made it.
enum class Shape { well, ill, old, dying };

// The dying shape sets both a serious illness and a nonzero dying value, so cases can tell a dying
// pet from one with only a cough or old age.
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
    ActionWord word;
    Shape shape;
    bool asleep;
    bool blocked;
};

TEST(IsBlockedFor, ByWordIllnessDyingAndSleep) {
    // Read a row as word, shape, asleep, expected. Vet is never blocked here, treat is blocked
    // only while asleep, and train is blocked by a cough or dying but not by old age or sleep.
    const BlockCase cases[] = {
        {ActionWord::vet, Shape::dying, false, false},   {ActionWord::vet, Shape::well, true, false},
        {ActionWord::treat, Shape::dying, false, false}, {ActionWord::treat, Shape::well, true, true},
        {ActionWord::treat, Shape::ill, false, false},   {ActionWord::train, Shape::ill, false, true},
        {ActionWord::train, Shape::old, false, false},   {ActionWord::train, Shape::dying, false, true},
        {ActionWord::train, Shape::well, true, false},   {ActionWord::trick, Shape::ill, false, false},
        {ActionWord::trick, Shape::dying, false, true},  {ActionWord::move, Shape::dying, false, false},
        {ActionWord::show, Shape::dying, false, true},   {ActionWord::show, Shape::ill, false, false},
        {ActionWord::job, Shape::dying, false, true},    {ActionWord::crate, Shape::dying, false, true},
        {ActionWord::crate, Shape::well, true, false},
    };
    for (const BlockCase& c : cases) {
        // The pointer difference gives the case's position in the table, so a failure names its
        // row.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        const Pet pet =
            shaped(c.shape, c.asleep ? ActivityState{Sleeping{}} : Idle{PetPose::sitting});
        EXPECT_EQ(is_blocked_for(pet, c.word), c.blocked);
    }
}

TEST(IsBlockedFor, ABusyPetIsBlockedForEveryWord) {
    for (ActionWord word : {ActionWord::show, ActionWord::move, ActionWord::crate, ActionWord::trick,
                            ActionWord::job, ActionWord::train, ActionWord::vet, ActionWord::treat}) {
        SCOPED_TRACE(static_cast<int>(word));
        // Eating and Away are both busy activities, and each must block all eight words, vet and
        // treat included.
        EXPECT_TRUE(is_blocked_for(shaped(Shape::well, Eating{5}), word));
        EXPECT_TRUE(is_blocked_for(shaped(Shape::well, Away{10, 0, AwayPlace::vet, 0, 0}), word));
    }
}

TEST(IsBlockedFor, WhatTheBusyCheckLetsThroughIsNotBlocked) {
    // A dog in its crate with the door open can be called out of it; the
    // crate command itself lets any pet out.
    Pet pet = shaped(Shape::well, InCrate{});
    // With the door open, show gets through; with it shut, show is blocked, yet crate still is
    // not.
    pet.crate_door_open = 1;
    EXPECT_FALSE(is_blocked_for(pet, ActionWord::show));
    pet.crate_door_open = 0;
    EXPECT_TRUE(is_blocked_for(pet, ActionWord::show));
    EXPECT_FALSE(is_blocked_for(pet, ActionWord::crate));
}

}  // namespace
}  // namespace tw
