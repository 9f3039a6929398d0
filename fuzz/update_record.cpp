// Feeds arbitrary bytes to the reader of the updater's own record: what reads
// as a record names files inside the program's folder only, and writes back
// as the very same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "update/update_record.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = tw::parse_record(text);
    if (!record) return 0;
    check(!tw::has_set(*record) || tw::fits_record(record->program));
    if (!record->kept_program.empty()) check(tw::fits_record(record->kept_program));
    for (const tw::SetFile& file : record->files) {
        check(tw::fits_record(file.name));
        check(file.kept.empty() || tw::fits_record(file.kept));
    }
    for (const auto& leftover : record->leftovers) check(tw::fits_record(leftover));
    check(tw::parse_record(tw::record_text(*record)) == record);
    return 0;
}
