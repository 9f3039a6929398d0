#pragma once
// Pronouns by the pet's sex, for cats too.

#include <string_view>

#include "pet/types.h"

namespace tw {

std::string_view she_he(Sex sex);      // she / he
std::string_view her_his(Sex sex);     // her / his (possessive)
std::string_view her_him(Sex sex);     // her / him (object)
std::string_view she_he_cap(Sex sex);  // She / He
std::string_view shes_hes(Sex sex);    // she's / he's

}  // namespace tw
