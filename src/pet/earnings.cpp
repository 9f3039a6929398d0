/*
 * Pays down any debt from an earned amount first, then adds the rest to money with saturation;
 * non-positive amounts change nothing.
 */
#include "pet/earnings.h"

#include <algorithm>

#include "base/money.h"

namespace tw {

void earn_money(Supplies& supplies, int64_t amount) {
    if (amount <= 0) return;
    if (supplies.debt > 0) {
        const int64_t paid = std::min(supplies.debt, amount);
        supplies.debt -= paid;
        amount -= paid;
    }
    supplies.money = saturating_add(supplies.money, amount);
}

}  // namespace tw
