#include "update/folders.h"

#include <atomic>

namespace tw {

namespace {

std::atomic<void (*)()> removal_listing_hook{nullptr};

}  // namespace

void set_removal_listing_hook_for_test(void (*hook)()) {
    removal_listing_hook = hook;
}

void note_removal_listing_for_test() {
    if (const auto hook = removal_listing_hook.load()) hook();
}

}  // namespace tw
