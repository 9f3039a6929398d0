// Stands in for the system's tar.exe in the end-to-end tests: "-xf ARCHIVE
// -C FOLDER" unpacks a zip archive of stored (uncompressed) members, read
// through its central directory, and "-tvf ARCHIVE" lists them as the real
// tool does, one line each with the size in the fifth field. Members with
// ".." or absolute names are refused, as the real tool refuses them.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Assembles a little-endian number of size bytes starting at at, shifting the highest byte in
// first; bytes 50 4B 05 06 give 0x06054B50. The caller keeps at + size within bytes.
uint32_t read_number(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

std::wstring wide(const std::string& utf8) {
    // Each UTF-8 byte yields at most one UTF-16 unit, so utf8.size() units are enough; a failed
    // conversion gives an empty name.
    std::wstring out(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           out.data(), static_cast<int>(out.size()));
    out.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return out;
}

bool make_folders(const std::wstring& path) {
    // Starting the search at index 3 skips the backslash of a drive root such as C:\. Failures on
    // the way are ignored and only the last folder decides, an existing one counting as made.
    for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool unsafe(const std::string& name) {
    // A colon catches drive letters, and any "..", even inside a name such as a..b, is refused
    // outright.
    return name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos ||
           name.find("..") != std::string::npos;
}

struct Member {
    std::string name;  // with "/" between folders, as the archive has it
    uint32_t method = 0;
    uint32_t size = 0;
    uint32_t local = 0;  // where its local header starts
};

bool read_members(const std::vector<uint8_t>& zip, std::vector<Member>& members) {
    if (zip.size() < 22) return false;
    // The end-of-central-directory record is at least 22 bytes; scanning back from the last place
    // it could start also finds it behind an archive comment.
    size_t end = zip.size() - 22;
    while (read_number(zip, end, 4) != 0x06054b50u) {
        if (end == 0) return false;
        --end;
    }
    const uint32_t count = read_number(zip, end + 10, 2);
    size_t at = read_number(zip, end + 16, 4);
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || read_number(zip, at, 4) != 0x02014b50u) return false;
        Member member;
        member.method = read_number(zip, at + 10, 2);
        member.size = read_number(zip, at + 24, 4);
        const uint32_t name_length = read_number(zip, at + 28, 2);
        // The name, extra field and comment lengths follow the 46 fixed bytes, so adding them
        // moves at onto the next entry.
        const uint32_t skip = name_length + read_number(zip, at + 30, 2) + read_number(zip, at + 32, 2);
        member.local = read_number(zip, at + 42, 4);
        if (at + 46 + name_length > zip.size()) return false;
        member.name.assign(zip.begin() + static_cast<ptrdiff_t>(at + 46),
                           zip.begin() + static_cast<ptrdiff_t>(at + 46 + name_length));
        at += 46 + skip;
        members.push_back(std::move(member));
    }
    return true;
}

int list(const std::vector<Member>& members) {
    for (const Member& member : members) {
        const char* mode = !member.name.empty() && member.name.back() == '/' ? "drwxr-xr-x" : "-rw-r--r--";
        // Owner, date and the other fixed columns only pad the line, so the size lands in the
        // fifth field and the name in the last.
        std::printf("%s  0 0      0    %10u Jan  1  2024 %s\n", mode, member.size, member.name.c_str());
    }
    return 0;
}

int unpack(const std::vector<uint8_t>& zip, const std::vector<Member>& members, const std::wstring& folder) {
    for (const Member& member : members) {
        // Leading "./" prefixes are dropped, and a member that was only "./" leaves an empty name
        // and is skipped.
        std::string name = member.name;
        while (name.rfind("./", 0) == 0) name.erase(0, 2);
        if (name.empty()) continue;
        if (unsafe(name)) return 1;
        for (char& c : name) if (c == '/') c = '\\';
        const std::wstring path = folder + L"\\" + wide(name);
        // Names ending in a separator are folders; the trailing backslash is cut before creating
        // them.
        if (name.back() == '\\') {
            if (!make_folders(path.substr(0, path.size() - 1))) return 1;
            continue;
        }
        if (member.method != 0 || member.local + 30 > zip.size()) return 1;
        // The local header has 30 fixed bytes, with its own name and extra lengths at offsets 26
        // and 28. A header at 100 with an 8-byte name and no extra field puts the data at 138.
        const size_t data = member.local + 30 + read_number(zip, member.local + 26, 2) +
                            read_number(zip, member.local + 28, 2);
        if (data + member.size > zip.size()) return 1;
        const size_t slash = path.find_last_of(L'\\');
        if (!make_folders(path.substr(0, slash))) return 1;
        FILE* out = _wfopen(path.c_str(), L"wb");
        if (!out) return 1;
        const bool whole = fwrite(zip.data() + data, 1, member.size, out) == member.size;
        // The first failure ends the run with 1, leaving members already written in place.
        if (fclose(out) != 0 || !whole) return 1;
    }
    return 0;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    // Only these two exact argument shapes are accepted, and anything else exits with 2. The whole
    // archive is read into memory before its directory is parsed.
    const bool listing = count == 3 && std::wstring(arguments[1]) == L"-tvf";
    const bool unpacking =
        count == 5 && std::wstring(arguments[1]) == L"-xf" && std::wstring(arguments[3]) == L"-C";
    if (!listing && !unpacking) return 2;
    FILE* file = _wfopen(arguments[2], L"rb");
    if (!file) return 1;
    std::vector<uint8_t> zip;
    uint8_t buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) zip.insert(zip.end(), buffer, buffer + got);
    fclose(file);
    std::vector<Member> members;
    if (!read_members(zip, members)) return 1;
    return listing ? list(members) : unpack(zip, members, arguments[4]);
}
