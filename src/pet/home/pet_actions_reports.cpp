/*
 * Maps one command byte to a report on the chosen pet. The where command prefers a hiding cat's
 * spot over the plain whereabouts, the status command gives the summary, and anything else gives
 * the status report.
 */
#include "pet/home/pet_actions_reports.h"

#include <utility>

#include "pet/cats/cat_commands.h"
#include "pet/home/with_pet.h"
#include "pet/status.h"
#include "pet/whereabouts.h"

namespace tw {

std::string with_pet_report(Household& household, size_t index, uint8_t command) {
    return with_pet(household, index, [command](Pet& pet) -> std::string {
        if (command == where_command) {
            if (auto found = find_hiding_cat(pet)) return std::move(*found);
            return where_is_pet(pet);
        }
        if (command == status_command) return pet_summary(pet);
        return status_report(pet);
    });
}

}  // namespace tw
