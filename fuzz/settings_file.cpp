// The settings reader on any bytes: every value it keeps is in range and
// survives writing and reading again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tw::Settings settings =
        tw::parse_settings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (settings.growth > 5 || settings.speed > 3 || settings.day_night > 1 ||
        settings.events > 2 || settings.volume > 2 || settings.updates > 2 ||
        settings.pet_cap > 5 || settings.updates_asked > 1 || settings.past_pets > 1 ||
        settings.alpha5_told > 1 || settings.alpha6_told > 1) {
        std::abort();
    }
    const std::string text = tw::settings_text(settings);
    if (tw::settings_text(tw::parse_settings(text)) != text) std::abort();
    return 0;
}
