#include "sound/sounds.h"

#include <optional>
#include <vector>

#include "base/files.h"
#include "sound/archive.h"

namespace tw {
namespace {

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters fold: "BARK.WAV" names bark.wav, but a name that differs
// in the case of some other letter does not.
bool same_name_ignoring_ascii_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

}  // namespace

SoundTable load_sounds(const std::string& folder) {
    std::vector<SoundArchiveEntry> archive;
    {
        ReadFileResult file = read_file(join_path(folder, "sounds.dat"));
        if (file.bytes) {
            if (auto entries = read_sound_archive(*file.bytes)) archive = std::move(*entries);
        }
    }
    const std::string loose_folder = join_path(folder, "Sounds");

    SoundTable table;
    for (int index = 0; index < sound_count; ++index) {
        const SoundId id = static_cast<SoundId>(index);
        const std::string file_name = sound_file_name(id);
        std::optional<DecodedSound> sound;
        const SoundArchiveEntry* entry = nullptr;
        for (const SoundArchiveEntry& candidate : archive) {
            if (same_name_ignoring_ascii_case(candidate.name, file_name)) {
                entry = &candidate;
                break;
            }
        }
        if (entry) {
            // An archive entry that doesn't decode is not replaced by a loose
            // file: the archive is what this copy of the game ships with.
            sound = decode_wav(entry->data);
        } else {
            ReadFileResult file = read_file(join_path(loose_folder, file_name));
            if (file.bytes) sound = decode_wav(*file.bytes);
        }
        if (sound) table[id] = std::make_shared<const DecodedSound>(std::move(*sound));
    }
    return table;
}

std::shared_ptr<const DecodedSound> one_shot_sound(const SoundTable& table, SoundId id) {
    auto found = table.find(id);
    if (found == table.end() && id == SoundId::potty) found = table.find(SoundId::sniff);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace tw
