/*
 * Talks to the program's website through the system's curl. run_curl fetches one body within a
 * size and time limit. fetch_update_info and check_for_update read the update record and compare
 * its version with this build's. download_update refuses a listed archive name with a slash or
 * "..", percent-encodes the rest, tries the download page and then the plain file address, and
 * keeps the bytes only when their size and SHA-256 digest are the listed ones.
 */
#include "update/fetch.h"

#include "base/unicode.h"
#include "sha256/sha256.h"
#include "update/process.h"

namespace tw {

std::optional<std::string> run_curl(const std::string& address, uint64_t largest, uint32_t seconds) {
    const std::optional<std::string> curl = system_tool_path(SystemTool::curl);
    // With no curl found, the caller gets nothing, just as for a failed fetch, and the player is
    // told the website couldn't be reached.
    if (!curl) return std::nullopt;
    // "-q" must come first to keep a planted .curlrc from adding options.
    // The size limit is ours too: curl can't stop a body sent without a length.
    ProgramRun run = run_program(*curl,
                                 {"-q", "-s", "-f", "-L", "--proto", "=https", "--proto-redir",
                                  "=https", "-m", std::to_string(seconds), "--max-filesize",
                                  std::to_string(largest), "-A", std::string(update_user_agent),
                                  address},
                                 largest, std::chrono::seconds(seconds));
    // With "-f", curl exits non-zero on an HTTP error status, so an error page is never taken as
    // the body. A run ended for size or time also lands here.
    if (run.end != ProgramEnd::exited || run.exit_code != 0) return std::nullopt;
    return std::move(run.output);
}

std::variant<UpdateInfo, UpdateMessage> fetch_update_info(std::string_view base) {
    const std::optional<std::string> body =
        run_curl(std::string(base) + "/update.txt", update_info_largest, update_info_seconds);
    if (!body) return UpdateMessage{std::string(couldnt_reach_message)};
    std::optional<UpdateInfo> info = parse_update_info(utf8_sanitize(*body));
    if (!info) return UpdateMessage{std::string(unreadable_info_message)};
    return std::move(*info);
}

CheckOutcome check_for_update(std::string_view base) {
    auto fetched = fetch_update_info(base);
    if (auto* message = std::get_if<UpdateMessage>(&fetched)) return std::move(*message);
    UpdateInfo& info = std::get<UpdateInfo>(fetched);
    // Only a strictly newer version is offered: a listed version equal to or older than
    // running_version gives NoNewerVersion.
    if (parse_version(info.version) > parse_version(running_version)) return std::move(info);
    return NoNewerVersion{};
}

bool archive_name_unusual(std::string_view zip) {
    // For example, "a/b.zip" and "a\\b.zip" are refused, and so is "x..zip", since any two full
    // stops in a row count.
    return zip.find_first_of("/\\") != std::string_view::npos || has_dot_dot(zip);
}

bool archive_matches(std::string_view bytes, const UpdateInfo& info) {
    // The size is compared first, so the digest is only computed for bytes of the listed length.
    return bytes.size() == info.size && sha256(bytes) == info.sha256;
}

DownloadOutcome download_update(const UpdateInfo& info, std::string_view base) {
    if (archive_name_unusual(info.zip)) {
        return UpdateMessage{
            "The website listed an update file with an unusual name, so it wasn't downloaded."};
    }
    const std::string name = percent_encode(info.zip);
    std::optional<std::string> bytes =
        run_curl(std::string(base) + "/download.php?f=" + name + "&from=update", archive_largest,
                 archive_seconds);
    // When the download page fails, the file is fetched straight from the site's root under the
    // same encoded name. Either body then passes the same size and digest check.
    if (!bytes) bytes = run_curl(std::string(base) + "/" + name, archive_largest, archive_seconds);
    if (!bytes) return UpdateMessage{std::string(couldnt_reach_message)};
    if (!archive_matches(*bytes, info)) {
        return UpdateMessage{
            "The download didn't arrive whole, or isn't the update the website lists, so it "
            "wasn't used. Please try again later."};
    }
    return std::move(*bytes);
}

void percent_encode_into(std::string_view bytes, std::string& out) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
        if (unreserved) {
            out.push_back(c);
        } else {
            // The cast keeps bytes above 0x7F from turning negative, which would make the shift
            // and mask pick the wrong digits.
            const auto b = static_cast<unsigned char>(c);
            out.push_back('%');
            // For example, a space (0x20) becomes "%20", and the byte 0xE9 becomes "%E9".
            out.push_back(digits[b >> 4]);
            out.push_back(digits[b & 0x0F]);
        }
    }
}

std::string percent_encode(std::string_view text) {
    std::string out;
    percent_encode_into(text, out);
    return out;
}

bool has_dot_dot(std::string_view text) {
    return text.find("..") != std::string_view::npos;
}

}  // namespace tw
