#include "pet/home/household_reports.h"

namespace tw {

// Interim: the house upgrade notice comes with the house fixtures. Until
// then it says nothing, so the opening notes hold only the other notes.
std::string announce_house_upgrade(const Household&) {
    return {};
}

}  // namespace tw
