// The past-pets reader on any bytes: every text it gives back is valid UTF-8,
// ready to be shown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/unicode.h"
#include "save/past_pets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto pets =
        tw::parse_past_pets(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const tw::PastPet& pet : pets) {
        if (!tw::utf8_valid(pet.name) || !tw::utf8_valid(pet.breed) || !tw::utf8_valid(pet.cause) ||
            !tw::utf8_valid(pet.trophies)) {
            std::abort();
        }
    }
    return 0;
}
