// Makes the pet files of the end-to-end tests' game folders with the game's
// own writer, so every fixture carries a good check line.
//
//   twfixture pet FOLDER ID NAME dog|cat [GENERATION]
//
// writes a grown pet to FOLDER\My pets\NAME.pet, or with GENERATION to its
// backup FOLDER\My pets\Backups\NAME GENERATION.pet.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pet/pet.h"
#include "save/files.h"
#include "save/paths.h"
#include "save/pet_file.h"

int main(int argc, char** argv) {
    if (argc < 6 || std::string(argv[1]) != "pet") {
        std::fputs("usage: twfixture pet FOLDER ID NAME dog|cat [GENERATION]\n", stderr);
        return 2;
    }
    const std::string folder = argv[2];
    const uint64_t id = std::strtoull(argv[3], nullptr, 10);
    const std::string name = argv[4];
    const bool cat = std::string(argv[5]) == "cat";
    tw::Pet pet = tw::new_pet(cat ? tw::Species::cat : tw::Species::dog, name,
                              cat ? tw::Sex::girl : tw::Sex::boy, 0, false, 0, "", 1, id * 7919);
    pet.id = id;
    std::string path = tw::pets_folder(folder);
    const std::string file = tw::pet_file_name(name);
    if (argc > 6) {
        path = tw::join_path(path, "Backups");
        path = tw::join_path(path, file.substr(0, file.size() - 4) + " " + argv[6] + ".pet");
    } else {
        path = tw::join_path(path, file);
    }
    if (auto error = tw::write_file_safely(path, tw::write_pet_file(pet))) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return 0;
}
