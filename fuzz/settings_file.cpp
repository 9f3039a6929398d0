// The settings reader on any bytes: every value it keeps is one of its
// setting's values and survives writing and reading again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tw::Settings settings =
        tw::parse_settings(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const tw::SettingRow& row : tw::setting_rows()) {
        const uint64_t value = settings.*row.field;
        const bool kept =
            row.kind == tw::SettingKind::flag ? value <= 1 : value < row.options.size();
        if (!kept) std::abort();
    }
    const std::string text = tw::settings_text(settings);
    if (tw::settings_text(tw::parse_settings(text)) != text) std::abort();
    return 0;
}
