// The household-file reader on any bytes, around two pets. Most random texts
// fail the check line, so each input is also read with a valid check line
// added, and once more followed by every key (the first line of a key wins,
// so the input's own lines still count). Whatever reads must write and read
// back to a text that then stays the same, and keep its pets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/check_line.h"
#include "save/household_file.h"

namespace {

std::vector<tw::Pet> two_pets() {
    tw::Pet rex = tw::new_pet(tw::Species::dog, "Rex", tw::Sex::boy, 1, false, 0, "tan", 1, 11);
    rex.id = 11;
    tw::Pet mia = tw::new_pet(tw::Species::cat, "Mia", tw::Sex::girl, 2, false, 0, "grey", 1, 22);
    mia.id = 22;
    return {rex, mia};
}

void check_round_trip(std::string_view text) {
    const tw::ReadResult<tw::Household> first = tw::parse_household(text, two_pets());
    if (!first.ok()) {
        if (first.reason.empty()) std::abort();
        return;
    }
    const tw::Household& household = *first.value;
    if (household.pets.size() != 2 || static_cast<uint8_t>(household.box_room) > 5 ||
        static_cast<uint8_t>(household.gate_kind) > 2 || household.box_dirt < 0 ||
        household.supplies.litter < 0) {
        std::abort();
    }
    const std::string written = tw::write_household_file(household);
    const tw::ReadResult<tw::Household> second = tw::parse_household(written, two_pets());
    if (!second.ok()) std::abort();
    if (tw::write_household_file(*second.value) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    check_round_trip(input);
    std::string signed_text(input);
    tw::append_check_line(signed_text);
    check_round_trip(signed_text);
    std::string completed(input);
    completed +=
        "\npets=22,11\nmoney=5\ndebt=1\nfood=0:1\ntreats=4:2\ntoys=1:50\nlitter=3\ncans=21:9\n"
        "door_open=0\ngate=1,1\nbath_door=0\nbox_room=5\nlitter_box=1\npost=1\nbox_dirt=2\n"
        "earned=1\npay_part=0.5\npayday_in=9\nrels=11:22:40\n";
    tw::append_check_line(completed);
    check_round_trip(completed);
    return 0;
}
