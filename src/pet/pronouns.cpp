/*
 * Each function returns the masculine form for Sex::boy and the feminine form for any other value.
 * The results are views of string literals, so they stay valid after the call.
 */
#include "pet/pronouns.h"

namespace tw {

std::string_view she_he(Sex sex) {
    return sex == Sex::boy ? "he" : "she";
}
std::string_view her_his(Sex sex) {
    return sex == Sex::boy ? "his" : "her";
}
std::string_view her_him(Sex sex) {
    return sex == Sex::boy ? "him" : "her";
}
std::string_view she_he_cap(Sex sex) {
    return sex == Sex::boy ? "He" : "She";
}
std::string_view shes_hes(Sex sex) {
    return sex == Sex::boy ? "he's" : "she's";
}

}  // namespace tw
