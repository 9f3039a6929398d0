#include "save/pet_file_reads.h"

#include "save/pet_file.h"
#include "save/save_text.h"

namespace tw {

const PetFileRead& read_pet_file(PetFileReads& reads, const std::string& path) {
    std::string text = text_of_file(path);
    const auto [found, added] = reads.by_path.try_emplace(path);
    PetFileRead& read = found->second;
    if (!added && read.text == text) return read;
    read.pet = parse_pet_file(text);
    read.number = save_number_of(text);
    read.text = std::move(text);
    return read;
}

}  // namespace tw
