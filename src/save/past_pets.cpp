/*
 * Reads and writes the past-pets list as tab-separated lines, one per dead pet. past_pet_line
 * cleans every text field of tabs and line breaks, so parse_past_pet_line splits it back into the
 * same fields, and parse_past_pets drops any line that doesn't parse, the header among them.
 * add_past_pet_lines appends only numbers not yet listed and writes the whole text at once, and
 * record_past_pet removes the pet's files only after that write gave no error.
 */
#include "save/past_pets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/pet.h"
#include "pet/shows/awards.h"
#include "save/number_syntax.h"
#include "save/paths.h"

namespace tw {

std::optional<PastPet> parse_past_pet_line(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // At most six fields are split off; a sixth field ends at the next tab, so anything after it
    // is dropped.
    while (fields.size() < 6) {
        const size_t end = line.find('\t', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The header has no tab and gives a single field, so it fails here; a line with exactly five
    // fields has no trophies.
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
        // Without a line feed, the rest of the text is the last line; "a\n\nb" gives the lines
        // "a", "" and "b", and the empty one reads as nothing.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return pets;
}

std::vector<PastPet> load_past_pets(std::string_view game_folder) {
    return read_past_pets(game_folder).value_or(std::vector<PastPet>{});
}

std::optional<std::vector<PastPet>> read_past_pets(std::string_view game_folder) {
    const std::string path = past_pets_path(game_folder);
    const ReadFileResult file = read_file(path);
    if (file.bytes) return parse_past_pets(as_text(*file.bytes));
    // The file's existence decides only after a failed read: a missing file gives an empty list,
    // one that is there but unreadable gives none.
    if (file_exists(path)) return std::nullopt;
    return std::vector<PastPet>{};
}

std::string clean_past_pet_field(std::string_view text) {
    std::string cleaned(text);
    for (char& c : cleaned) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return cleaned;
}

std::string past_pet_trophies(const Pet& pet) {
    if (pet.awards.empty()) return {};
    std::string lines;
    for (const Award& award : pet.awards) {
        if (!lines.empty()) lines += "; ";
        lines += award_line(award);
    }
    // Two awards give the summary from describe_awards with both award lines in parentheses, as
    // "summary (A; B)".
    return fill("{} ({})", {describe_awards(pet.awards), lines});
}

std::string past_pet_line(const Pet& pet, std::string_view cause) {
    // The six fields are in the order parse_past_pet_line reads them, and the age is written with
    // two decimals.
    return fill("{}\t{}\t{}\t{}\t{}\t{}",
                {uint_text(pet.id), clean_past_pet_field(pet.name),
                 clean_past_pet_field(breed_name(pet)), fixed_text(pet.age_days, 2),
                 clean_past_pet_field(cause), clean_past_pet_field(past_pet_trophies(pet))});
}

std::optional<std::string> add_past_pet_lines(std::string_view game_folder,
                                              const std::vector<std::string>& lines) {
    const std::string path = past_pets_path(game_folder);
    std::string text;
    const bool there = file_exists(path);
    if (there) {
        const ReadFileResult file = read_file(path);
        if (!file.bytes) return fill("The past-pets list couldn't be saved: {}", {file.error});
        text = as_text(*file.bytes);
    } else {
        // A new list starts with the header line, so a call that adds nothing still creates the
        // file holding only the header.
        text = std::string(past_pets_header) + "\n";
    }

    std::vector<PastPet> listed = parse_past_pets(text);
    bool added = false;
    for (const std::string& line : lines) {
        const std::optional<PastPet> pet = parse_past_pet_line(line);
        // Each accepted line joins `listed`, so one number given twice in `lines` is added once; a
        // line that doesn't parse is skipped.
        if (!pet || std::any_of(listed.begin(), listed.end(),
                                [&](const PastPet& p) { return p.number == pet->number; }))
            continue;
        // A list whose last line has no line feed would swallow the new line
        // into that one, and lose both pets.
        if (!text.empty() && text.back() != '\n') text += '\n';
        text += line;
        text += '\n';
        listed.push_back(*pet);
        added = true;
    }
    // A list that holds them all already stays as it is.
    if (there && !added) return std::nullopt;
    if (std::optional<std::string> error = write_file_safely(path, text)) {
        return fill("The past-pets list couldn't be saved: {}", {*error});
    }
    return std::nullopt;
}

std::optional<std::string> record_past_pet(std::string_view game_folder, const Pet& pet,
                                           std::string_view cause) {
    if (std::optional<std::string> error =
            add_past_pet_lines(game_folder, {past_pet_line(pet, cause)}))
        return error;

    // The list holds the pet now, so its own files can go.
    const std::string file_name = pet_file_of(pet);
    // The file is the pet's stored file name, or the one pet_file_name derives from its name when
    // none is stored.
    remove_file(join_path(pets_folder(game_folder), file_name));
    const std::string stem = backup_stem(file_name);
    // Backups are named from the stem without ".pet", for generations 1 to backup_generations, as
    // "Rex 1.pet" in the backups folder.
    for (int generation = 1; generation <= backup_generations; ++generation)
        remove_file(pet_backup_path(game_folder, stem, generation));
    return std::nullopt;
}

std::string describe_past_pet(const PastPet& pet) {
    return fill("{}, {}, lived to {} ({}){}",
                {pet.name, pet.breed, age_text(pet.age_days), pet.cause,
                 pet.trophies.empty() ? std::string() : ". Won " + pet.trophies});
}

}  // namespace tw
