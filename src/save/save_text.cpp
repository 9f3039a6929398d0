#include "save/save_text.h"

#include "base/files.h"
#include "save/check_line.h"
#include "save/key_values.h"

namespace tw {

std::string text_of_file(const std::string& path) {
    ReadFileResult file = read_file(path);
    if (!file.bytes) return {};
    return std::string(file.bytes->begin(), file.bytes->end());
}

std::optional<uint64_t> save_number_of(std::string_view text) {
    ReadResult<std::string> verified = verify_check_line(text);
    if (!verified.ok()) return std::nullopt;
    return read_save_number(*verified.value);
}

}  // namespace tw
