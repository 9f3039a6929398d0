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
#include <map>
#include <string>

#include "pet/pet.h"
#include "save/files.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_text.h"

namespace {

// The file's text with the overrides in place and a new check line.
std::string with_overrides(const std::string& text, std::map<std::string, std::string> overrides) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::string key = line.substr(0, line.find('='));
        if (key == "check") continue;
        if (auto it = overrides.find(key); it != overrides.end()) {
            tw::write_key_value_line(out, key, it->second);
            overrides.erase(it);
        } else {
            out += line;
            out += '\n';
        }
    }
    for (const auto& [key, value] : overrides)
        tw::write_key_value_line(out, key, value);
    tw::append_check_line(out);
    return out;
}

}  // namespace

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
    std::map<std::string, std::string> overrides;
    for (int i = 6; i < argc; ++i) {
        const std::string arg = argv[i];
        if (const size_t equals = arg.find('='); equals != std::string::npos)
            overrides[arg.substr(0, equals)] = arg.substr(equals + 1);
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
    const std::string text = tw::write_pet_file(pet);
    if (auto error = tw::write_file_safely(
            path, overrides.empty() ? text : with_overrides(text, std::move(overrides)))) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return 0;
}
