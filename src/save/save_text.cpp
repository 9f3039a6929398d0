/*
 * Reads whole save files as text and pulls out what can be weighed before parsing: the save
 * number, and the pet ids a household file lists. Each reader checks the text's check line first
 * and gives nothing for a text that fails it, so an empty text from an unreadable file falls out
 * the same way.
 */
#include "save/save_text.h"

#include <algorithm>
#include <vector>

#include "base/check_line.h"
#include "base/files.h"
#include "save/key_values.h"
#include "save/list_codecs.h"
#include "save/paths.h"

namespace tw {

std::string text_of_file(const std::string& path) {
    ReadFileResult file = read_file(path);
    if (!file.bytes) return {};
    return std::string(file.bytes->begin(), file.bytes->end());
}

std::optional<uint64_t> save_number_of(std::string_view text) {
    ReadResult<std::string> verified = verify_check_line(text);
    if (!verified.ok()) return std::nullopt;
    return read_save_number(*verified.value);
}

std::vector<uint64_t> listed_pets(std::string_view household_text) {
    ReadResult<std::string> verified = verify_check_line(household_text);
    if (!verified.ok()) return {};
    return read_unsigned_list(value_or_empty(*verified.value, "pets"));
}

uint64_t newest_save_number(std::string_view game_folder) {
    uint64_t newest = 0;
    for (const std::string& folder : {pets_folder(game_folder), backups_folder(game_folder)}) {
        const std::optional<std::vector<std::string>> names = list_folder(folder).names;
        if (!names) continue;
        // Every name in both folders is read, whatever it holds; a file whose text carries no
        // number counts as 0, so it never raises the result.
        for (const std::string& name : *names) {
            const std::optional<uint64_t> number =
                save_number_of(text_of_file(join_path(folder, name)));
            newest = std::max(newest, number.value_or(0));
        }
    }
    return newest;
}

}  // namespace tw
