#include "pet/crate.h"

namespace tw {

// Interim: the crate commands come later. Until then no dog goes into its
// crate by itself (and no random number is drawn).
bool wants_crate_by_itself(Pet&, double) {
    return false;
}

}  // namespace tw
