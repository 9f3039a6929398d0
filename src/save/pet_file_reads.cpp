/*
 * Reads pet files and whole file texts from the disk once per path, keeping each result in the
 * PetFileReads it is given. Later calls for that path return the kept entry without touching the
 * disk, and the moved-in functions replace an entry with what the caller now knows the file holds.
 */
#include "save/pet_file_reads.h"

#include <utility>

#include "base/files.h"
#include "save/pet_file.h"
#include "save/save_text.h"

namespace tw {

// The save number is taken from the same text the pet was parsed from, and that text is kept
// alongside.
PetFileRead read_pet_text(std::string text) {
    PetFileRead read;
    read.pet = parse_pet_file(text);
    read.number = save_number_of(text);
    read.text = std::move(text);
    return read;
}

namespace {

PetFileRead read_pet_file_from_disk(const std::string& path) {
    const ReadFileResult file = read_file(path);
    // A missing or unreadable file is parsed as empty text, so it gets a refusal reason, not a
    // pet.
    PetFileRead read = read_pet_text(file.bytes ? std::string(as_text(*file.bytes)) : "");
    // A file held by another program gets the held mark, and the held reason replaces whatever
    // reason the parse gave.
    if (file.held) {
        read.held = true;
        read.pet.reason = held_file_reason;
    }
    return read;
}

}  // namespace

const PetFileRead& read_pet_file(PetFileReads& reads, const std::string& path) {
    const auto found = reads.by_path.find(path);
    // Once a path is read it is not read from the disk again here, even if the file changes;
    // pet_file_moved_in is what updates it.
    if (found != reads.by_path.end()) return found->second;
    return reads.by_path.emplace(path, read_pet_file_from_disk(path)).first->second;
}

const std::string& read_text(PetFileReads& reads, const std::string& path) {
    const auto found = reads.texts.find(path);
    if (found != reads.texts.end()) return found->second;
    return reads.texts.emplace(path, text_of_file(path)).first->second;
}

void pet_file_moved_in(PetFileReads& reads, const std::string& path, PetFileRead read) {
    reads.by_path.insert_or_assign(path, std::move(read));
}

void text_moved_in(PetFileReads& reads, const std::string& path, std::string text) {
    reads.texts.insert_or_assign(path, std::move(text));
}

}  // namespace tw
