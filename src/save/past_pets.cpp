#include "save/past_pets.h"

#include <cmath>

#include "pet/unicode.h"
#include "save/files.h"
#include "save/paths.h"
#include "save/save_text.h"

namespace tw {

std::optional<PastPet> parse_past_pet_line(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < 6) {
        const size_t end = line.find('\t', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (fields.size() < 5) return std::nullopt;
    const std::optional<uint64_t> number = parse_trimmed_u64(fields[0]);
    if (!number) return std::nullopt;
    // An age that is a number but not finite keeps the line: losing the line
    // would lose the number, and the pet could come back from its files.
    const std::optional<double> age = parse_float_syntax(trim_white_space(fields[3]));
    if (!age) return std::nullopt;

    // The list is read as bytes so that one damaged line can't hide the
    // others; text that isn't UTF-8 is repaired for showing.
    PastPet pet;
    pet.number = *number;
    pet.name = utf8_sanitize(fields[1]);
    pet.breed = utf8_sanitize(fields[2]);
    pet.age_days = std::isfinite(*age) ? *age : 0;
    pet.cause = utf8_sanitize(trim_white_space(fields[4]));
    if (fields.size() > 5) pet.trophies = utf8_sanitize(trim_white_space(fields[5]));
    return pet;
}

std::vector<PastPet> parse_past_pets(std::string_view text) {
    std::vector<PastPet> pets;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (std::optional<PastPet> pet = parse_past_pet_line(text.substr(0, end))) {
            pets.push_back(std::move(*pet));
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return pets;
}

std::vector<PastPet> load_past_pets(std::string_view game_folder) {
    const ReadFileResult file = read_file(past_pets_path(game_folder));
    if (!file.bytes) return {};
    return parse_past_pets(
        std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()));
}

}  // namespace tw
