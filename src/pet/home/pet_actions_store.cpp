#include "pet/home/pet_actions_store.h"

#include "pet/home/with_pet.h"
#include "pet/store_trip.h"

namespace tw {

Lines with_pet_store_trip(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return store_trip(pet); });
}

Lines with_pet_head_home(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return head_home(pet); });
}

}  // namespace tw
