#pragma once
// What the picture review tools share: the folder they write into and
// writing one canvas there as a PNG file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "picture/png.h"

namespace tools {

// Makes the folder named on the command line; says why not on stderr.
inline bool make_output_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
    return !error;
}

// Writes the canvas as FOLDER/FILE; says so on stderr when it can't.
inline bool write_png_file(const std::filesystem::path& folder, const std::string& file,
                           const tw::Canvas& canvas) {
    const std::vector<uint8_t> bytes = tw::encode_png(canvas);
    std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return static_cast<bool>(out);
}

}  // namespace tools
