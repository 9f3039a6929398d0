// Feeds arbitrary bytes to the reader of the website's "update.txt" and to
// the version and change-log functions, and checks what a readable result
// promises.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/unicode.h"
#include "update/update_info.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

void check_info(std::string_view text) {
    const auto info = tw::parse_update_info(text);
    if (!info) return;
    check(tw::parse_version(info->version).has_value());
    check(!info->zip.empty());
    check(info->sha256.size() == 64);
    for (char c : info->sha256)
        check((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    check(info->change_log.size() <= text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    // The program hands the reader repaired UTF-8; the raw bytes must be safe too.
    check_info(raw);
    const std::string text = tw::utf8_sanitize(raw);
    check_info(text);
    // Past the header line, so that the fields get exercised without the
    // fuzzer having to guess it first.
    check_info("Tailwick update information\nVersion: 1\nZip: a\nSize: 1\nSHA-256: " +
               std::string(64, 'a') + "\n" + text);

    const auto version = tw::parse_version(text);
    const std::string label = tw::version_label(text);
    if (version) check(label.starts_with("alpha ") || label == "version " + text);
    const std::string news = tw::change_log_since(text, "0.8.0");
    check(news.size() <= text.size() * 2);
    check(tw::trim_white_space(news) == news);
    return 0;
}
