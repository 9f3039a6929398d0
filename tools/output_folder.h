#pragma once
// What the picture review tools share: writing one canvas as a PNG file into
// the folder named on their command line.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "picture/png.h"

namespace tools {

// Written through the game's own file module, which makes the folder too;
// says on stderr when it can't.
inline bool write_png(const std::string& folder, const std::string& file,
                      const std::vector<uint8_t>& png) {
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    const std::optional<std::string> error =
        png.empty() ? std::optional<std::string>("nothing to write")
                    : tw::write_file_safely(tw::join_path(folder, file), bytes);
    if (error) std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), error->c_str());
    return !error;
}

inline bool write_png_file(const std::string& folder, const std::string& file,
                           const tw::Canvas& canvas) {
    return write_png(folder, file, tw::encode_png(canvas));
}

}  // namespace tools
