// Makes the pet files of the end-to-end tests' game folders with the game's
// own writer, so every fixture carries a good check line.
//
//   twfixture pet FOLDER ID NAME dog|cat [GENERATION] [KEY=VALUE...]
//
// writes a grown pet to FOLDER\My pets\NAME.pet, or with GENERATION to its
// backup FOLDER\My pets\Backups\NAME GENERATION.pet. Each KEY=VALUE replaces
// that key's line of the pet file (or is added when the file has none), and
// the check line is worked out afterwards, so a test can set up a dying pet
// or one standing at the left wall with a good file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../save/edited_file.h"
#include "base/files.h"
#include "pet/pet.h"
#include "save/paths.h"
#include "save/pet_file.h"

int main(int argc, char** argv) {
    if (argc < 6 || std::string(argv[1]) != "pet") {
        std::fputs("usage: twfixture pet FOLDER ID NAME dog|cat [GENERATION] [KEY=VALUE...]\n",
                   stderr);
        return 2;
    }
    const std::string folder = argv[2];
    const uint64_t id = std::strtoull(argv[3], nullptr, 10);
    const std::string name = argv[4];
    const bool cat = std::string(argv[5]) == "cat";
    std::string generation;
    std::vector<std::pair<std::string, std::string>> overrides;
    for (int i = 6; i < argc; ++i) {
        const std::string arg = argv[i];
        if (const size_t equals = arg.find('='); equals != std::string::npos)
            overrides.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
        else
            generation = arg;
    }
    tw::Pet pet = tw::new_pet(cat ? tw::Species::cat : tw::Species::dog, name,
                              cat ? tw::Sex::girl : tw::Sex::boy, 0, false, 0, "", 1, id * 7919);
    pet.id = id;
    std::string path = tw::pets_folder(folder);
    const std::string file = tw::pet_file_name(name);
    if (!generation.empty()) {
        path = tw::join_path(path, "Backups");
        path = tw::join_path(path, file.substr(0, file.size() - 4) + " " + generation + ".pet");
    } else {
        path = tw::join_path(path, file);
    }
    tw::test::Edits edits;
    for (const auto& [key, value] : overrides)
        edits[key] = value;
    const std::string text = tw::write_pet_file(pet);
    if (auto error = tw::write_file_safely(
            path, edits.empty() ? text : tw::test::edited_text(text, edits))) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return 0;
}
