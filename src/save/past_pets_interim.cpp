#include "save/past_pets.h"

namespace tw {

// Interim: recording a past pet comes with the shows, whose award texts it
// writes. Until then a pet that dies is only taken out of the household.
std::optional<std::string> record_past_pet(std::string_view, const Pet&, std::string_view) {
    return std::nullopt;
}

}  // namespace tw
