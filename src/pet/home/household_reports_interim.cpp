#include "pet/home/household_reports.h"

namespace tw {

// Interim: the household reports come with the adoption and report texts,
// the house upgrade notice with the house fixtures. Until then they say
// nothing, so the opening notes hold only what the shell adds itself.
std::string describe_where_pets_are(const Household&) {
    return {};
}

std::string tray_status_text(const Household&) {
    return {};
}

std::string announce_house_upgrade(const Household&) {
    return {};
}

}  // namespace tw
