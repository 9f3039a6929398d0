#pragma once
// "update.txt" as the website writes it, for tests.
#include <string>

#include "sha256/sha256.h"

namespace tw {

inline std::string update_text(const std::string& version, const std::string& zip,
                               const std::string& archive) {
    return "Tailwick update information\nVersion: " + version + "\nZip: " + zip +
           "\nSize: " + std::to_string(archive.size()) + "\nSHA-256: " + sha256(archive) +
           "\n\nVersion " + version + " - more toys\nA ball.\n";
}

}  // namespace tw
