#include "save/paths.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PetFileName, FromThePetsName) {
    struct Case {
        std::string_view name, file;
    };
    const Case cases[] = {
        {"Bella", "Bella.pet"},
        {"  Bella.  ", "Bella.pet"},
        {"Bella ..", "Bella .pet"},  // the blank the full stops uncovered stays
        {"Max/Rex", "MaxRex.pet"},
        {"???", "My dog.pet"},
        {"", "My dog.pet"},
        {"Bo\tBo", "BoBo.pet"},
        {"a.pet", "a.pet.pet"},
        {"Zo\xc3\xab", "Zo\xc3\xab.pet"},
        {"A\xc2\x85"
         "B\xc2\xa0"
         "C",
         "AB\xc2\xa0"
         "C.pet"},  // U+0085 is a control, U+00A0 is not
        {"\\/:*?\"<>|x\x7f", "x.pet"},
        // Device names would be unwritable on Windows.
        {"con", "_con.pet"},
        {"Nul", "_Nul.pet"},
        {"aux.dog", "_aux.dog.pet"},
        {"COM0", "_COM0.pet"},
        {"lpt9", "_lpt9.pet"},
        {"PRN .x", "_PRN .x.pet"},
        {"Con?", "_Con.pet"},
        {"Connie", "Connie.pet"},
        {"COM10", "COM10.pet"},
        {"LPT", "LPT.pet"},
        {"my con", "my con.pet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pet_file_name(c.name), c.file) << c.name;
}

}  // namespace
}  // namespace tw
