/*
 * Carries out the file calls with POSIX system calls. Calls that change the disk first pass the
 * test call hook, then injection, then the hold check, and only then reach the system. errno is
 * turned into text through the generic error category. read_file pulls the whole file in 64 KiB
 * chunks; create_file, write_to_file, flush_file and close_file are the steps write_and_flush runs
 * in turn.
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "base/files.h"

namespace tw {
namespace {

std::string error_text(int code) {
    return std::generic_category().message(code);
}

}  // namespace

// Trailing slashes are ignored: "a/b/" and "a//b" both give "a", "/x" gives "/", and "x" or "/"
// gives empty.
std::string parent_folder(const std::string& path) {
    size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) return {};
    size_t slash = path.find_last_of('/', end);
    if (slash == std::string::npos) return {};
    size_t parent_end = path.find_last_not_of('/', slash);
    return parent_end == std::string::npos ? "/" : path.substr(0, parent_end + 1);
}

namespace {

// Writes everything, riding out short writes and interrupted calls.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. EINTR
        // retries; any other error leaves errno for the caller to read.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

ReadFileResult read_file(const std::string& path) {
    // A refusal set up by a test comes back before the file is even opened.
    if (std::optional<ReadFileResult> refused = read_refused_for_test(path)) return *refused;
    ReadFileResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = error_text(errno);
        return result;
    }
    struct stat info {};
    // Opening a folder read-only can succeed on POSIX, so it is turned into EISDIR here. If fstat
    // fails, info stays zeroed and reading goes on.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        result.error = error_text(EISDIR);
        return result;
    }
    std::vector<uint8_t> bytes;
    // The size only reserves space; reading goes on until read returns 0, so a file that changes
    // meanwhile is read as it ends up.
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is turned into text before close can change it.
            result.error = error_text(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> create_file(const std::string& path, OpenFile& file) {
    // O_TRUNC empties a temporary left from before; the process umask still applies to 0644.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return error_text(errno);
    file = fd;
    return std::nullopt;
}

std::optional<std::string> write_to_file(OpenFile file, std::string_view data) {
    if (!write_all(static_cast<int>(file), data)) return error_text(errno);
    return std::nullopt;
}

std::optional<std::string> flush_file(OpenFile file) {
    if (::fsync(static_cast<int>(file)) != 0) return error_text(errno);
    return std::nullopt;
}

std::optional<std::string> close_file(OpenFile file) {
    if (::close(static_cast<int>(file)) != 0) return error_text(errno);
    return std::nullopt;
}

ListFolderResult list_folder(const std::string& path) {
    ListFolderResult result;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        result.error = error_text(errno);
        return result;
    }
    std::vector<std::string> names;
    // readdir gives entries in the file system's own order, so the names are not sorted.
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        names.emplace_back(name);
    }
    ::closedir(dir);
    result.names = std::move(names);
    return result;
}

std::optional<std::string> remove_file(const std::string& path) {
    before_file_call(FileCall::remove, path);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::remove)) {
        return failure;
    }
    if (std::optional<std::string> held = held_file_failure(path)) return held;
    // Only reached once the hook, the injection and the hold check have all let the call through.
    if (::unlink(path.c_str()) != 0) return error_text(errno);
    return std::nullopt;
}

std::optional<std::string> replace_file(const std::string& from, const std::string& to) {
    before_file_call(FileCall::replace, to);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::replace)) {
        return failure;
    }
    // A hold on either end refuses the move.
    for (const std::string* path : {&from, &to}) {
        if (std::optional<std::string> held = held_file_failure(*path)) return held;
    }
    // rename replaces an existing target in one step, as long as both names are on the same file
    // system.
    if (::rename(from.c_str(), to.c_str()) != 0) return error_text(errno);
    return std::nullopt;
}

// After a rename the new directory entry reaches the disk only with the
// directory itself; a failure here loses nothing already written.
void flush_folder(const std::string& path) {
    before_file_call(FileCall::flush_folder, path);
    // An empty path means the current folder, matching parent_folder's empty answer for a bare
    // name; fsync's result is ignored.
    int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::string> make_folders(const std::string& path) {
    // For "a/b/c" with none of them there, the recursion makes "a", then "a/b", then "a/b/c".
    if (path.empty() || folder_exists(path)) return std::nullopt;
    std::string parent = parent_folder(path);
    if (!parent.empty() && parent != path) {
        if (auto error = make_folders(parent)) return error;
    }
    before_file_call(FileCall::make_folder, path);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::make_folder)) {
        return failure;
    }
    // EEXIST is accepted only when a folder is really there, for example one made by another
    // process meanwhile; a plain file of that name is still an error.
    if (::mkdir(path.c_str(), 0755) != 0 && !(errno == EEXIST && folder_exists(path))) {
        return error_text(errno);
    }
    return std::nullopt;
}

bool file_exists(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to nothing counts as absent.
    return ::stat(path.c_str(), &info) == 0;
}

bool folder_exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace tw
