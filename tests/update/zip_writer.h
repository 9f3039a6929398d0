/*
 * Builds a zip archive in memory from a list of members, each stored without compression. For
 * every member it appends a local header and the data to the output, and builds the matching
 * central-directory entry in a second string. The central directory then follows all the data,
 * closed by the end record that gives its size and offset. Only the central entry carries a Unix
 * mode, which is how a member becomes a file, a folder or a link. Every size, offset and count is
 * written as a 16- or 32-bit field with no zip64 form, so large members or archives don't fit.
 */
#pragma once
// Zip archives with stored members, made byte by byte, so a test can hold
// members that no archiving tool would write: ".." and absolute names,
// links pointing anywhere.
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

enum class ZipKind : uint8_t { file, folder, link };

struct ZipMember {
    std::string name;
    std::string data;  // a link's target for ZipKind::link
    ZipKind kind = ZipKind::file;
};

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at
// the end. The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
// polynomial is XORed in without a branch. An empty string gives ~0xFFFFFFFF, which is 0.
inline uint32_t zip_crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string make_zip(const std::vector<ZipMember>& members) {
    std::string out;
    std::string central;
    // Writes the low `bytes` bytes of value in little-endian order; higher bits are dropped, so a
    // name longer than 65535 bytes gets a wrong 2-byte length.
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    for (const ZipMember& member : members) {
        const uint32_t crc = zip_crc32(member.data);
        const auto size = static_cast<uint32_t>(member.data.size());
        // Octal st_mode values, holding the file-type bits plus the permissions: a symbolic link,
        // a directory, or a regular file with mode 644.
        const uint32_t mode = member.kind == ZipKind::link     ? 0120777u
                              : member.kind == ZipKind::folder ? 040755u
                                                               : 0100644u;
        // Taken before the local header is written, so the central entry points at the start of
        // that header.
        const auto offset = static_cast<uint32_t>(out.size());
        // One writer makes both headers, so their shared fields can't disagree. The central form
        // adds the version-made-by field in front, and the comment, disk, attribute and offset
        // fields after.
        const auto header = [&](std::string& to, bool local) {
            put(to, local ? 0x04034b50u : 0x02014b50u, 4);
            if (!local) put(to, (3u << 8) | 20u, 2);  // made on Unix: modes count
            // Version needed to extract: 2.0.
            put(to, 20, 2);
            put(to, 0, 2);       // flags
            put(to, 0, 2);       // stored
            put(to, 0, 2);       // time
            put(to, 0x5821, 2);  // date: 2024-01-01
            put(to, crc, 4);
            // Stored data, so the compressed and uncompressed sizes are the same.
            put(to, size, 4);
            put(to, size, 4);
            put(to, static_cast<uint32_t>(member.name.size()), 2);
            put(to, 0, 2);  // extra
            if (!local) {
                put(to, 0, 2);  // comment
                put(to, 0, 2);  // disk
                put(to, 0, 2);  // internal attributes
                // The Unix mode goes in the upper 16 bits of the external attributes, where
                // extractors look for it when the maker is Unix.
                put(to, mode << 16, 4);
                put(to, offset, 4);
            }
            to += member.name;
        };
        header(out, true);
        out += member.data;
        header(central, false);
    }
    // The central directory starts right after the last member's data.
    const auto central_offset = static_cast<uint32_t>(out.size());
    out += central;
    put(out, 0x06054b50u, 4);
    // Number of this disk and of the disk where the central directory starts, both 0 for a
    // single-file archive.
    put(out, 0, 4);
    // Entries on this disk, then entries in total; the two counts are the same for one disk.
    put(out, static_cast<uint32_t>(members.size()), 2);
    put(out, static_cast<uint32_t>(members.size()), 2);
    put(out, static_cast<uint32_t>(central.size()), 4);
    put(out, central_offset, 4);
    // No archive comment.
    put(out, 0, 2);
    return out;
}

}  // namespace tw
