/*
 * Checks that one xorshift_next step moves a seed of 1 to another value.
 */
#include "pet/random.h"
#include <gtest/gtest.h>
TEST(Random, Steps) { uint64_t s = 1; EXPECT_NE(tw::xorshift_next(s), 1u); }
