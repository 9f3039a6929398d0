#pragma once
// What a game folder holds, for comparing it whole before and after.

#include <algorithm>
#include <map>
#include <string>

#include "base/files.h"
#include "update/apply.h"

namespace tw {

// Every plain file below `folder`, by its path there with "/" on either
// system (Windows lists with "\\"), with its bytes.
inline std::map<std::string, std::string> files_under(const std::string& folder) {
    std::map<std::string, std::string> found;
    (void)walk_tree(folder, [&](const std::string& path, const FolderEntry& entry) {
        if (entry.kind != EntryKind::file) return true;
        std::string name = path.substr(folder.size());
        std::replace(name.begin(), name.end(), '\\', '/');
        const ReadFileResult file = read_file(path);
        found[name] = file.bytes ? std::string(file.bytes->begin(), file.bytes->end()) : "(none)";
        return true;
    });
    return found;
}

}  // namespace tw
