// The pet-file reader on any bytes. Most random texts fail the check line or
// lack a required key, so each input is also read with a valid check line
// added, and once more followed by the required keys (the first line of a
// key wins, so the input's own lines still count). Whatever reads must write
// and read back to a text that then stays the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/check_line.h"
#include "save/pet_file.h"

namespace {

void check_round_trip(std::string_view text) {
    const tw::ReadResult<tw::Pet> first = tw::parse_pet_file(text);
    if (!first.ok()) {
        if (first.reason.empty()) std::abort();
        return;
    }
    // The first reading may settle things (a seed read back gets its lowest
    // bit set, likes and lifespan rolled afresh move the seed on); after one
    // more round the text must not change.
    const tw::ReadResult<tw::Pet> second = tw::parse_pet_file(tw::write_pet_file(*first.value));
    if (!second.ok()) std::abort();
    const std::string written = tw::write_pet_file(*second.value);
    const tw::ReadResult<tw::Pet> third = tw::parse_pet_file(written);
    if (!third.ok()) std::abort();
    if (tw::write_pet_file(*third.value) != written) std::abort();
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
        "\nname=Rex\nbreed=Beagle\nage_days=1\nadult_weight=1\nneeds=1,2,3,4,5,6,7\nhealth=1\n"
        "room=1\nx=1\n";
    tw::append_check_line(completed);
    check_round_trip(completed);
    return 0;
}
