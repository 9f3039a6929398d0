// Packs WAV files into the game's sounds archive:
//   pack_sounds OUTPUT.dat FILE.wav...
// Each entry is named after its file (the part after the last slash), in the
// order given, and the body is scrambled with the game's own seed.
#include <cstdio>
#include <string>
#include <vector>

#include "base/files.h"
#include "sound/archive.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pack_sounds OUTPUT.dat FILE.wav...\n");
        return 2;
    }
    std::vector<tw::SoundArchiveEntry> entries;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        tw::ReadFileResult file = tw::read_file(path);
        if (!file.bytes) {
            std::fprintf(stderr, "pack_sounds: %s: %s\n", path.c_str(), file.error.c_str());
            return 1;
        }
        size_t slash = path.find_last_of("/\\");
        entries.push_back(
            {slash == std::string::npos ? path : path.substr(slash + 1), std::move(*file.bytes)});
    }
    std::optional<std::vector<uint8_t>> archive = tw::pack_sound_archive(entries);
    if (!archive) {
        std::fprintf(stderr, "pack_sounds: these files don't fit in a sounds archive\n");
        return 1;
    }
    std::string_view bytes(reinterpret_cast<const char*>(archive->data()), archive->size());
    if (auto error = tw::write_file_safely(argv[1], bytes)) {
        std::fprintf(stderr, "pack_sounds: %s: %s\n", argv[1], error->c_str());
        return 1;
    }
    return 0;
}
