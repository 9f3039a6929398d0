/*
 * Checks that every pronoun helper returns the girl or boy form, joining all five through fill so
 * one comparison covers them in order.
 */
#include "pet/pronouns.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace tw {
namespace {

TEST(Pronouns, BySex) {
    EXPECT_EQ(fill("{} {} {} {} {}", {she_he(Sex::girl), her_his(Sex::girl), her_him(Sex::girl),
                                      she_he_cap(Sex::girl), shes_hes(Sex::girl)}),
              "she her her She she's");
    EXPECT_EQ(fill("{} {} {} {} {}", {she_he(Sex::boy), her_his(Sex::boy), her_him(Sex::boy),
                                      she_he_cap(Sex::boy), shes_hes(Sex::boy)}),
              "he his him He he's");
}

}  // namespace
}  // namespace tw
