#include "picture/png.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::array<uint32_t, 256> make_crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> crc_table = make_crc_table();

uint32_t crc_update(uint32_t crc, std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes)
        crc = crc_table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc;
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put_chunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    const size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The chunk's CRC covers its type and its data, not the length.
    put_u32(out, crc32(std::span<const uint8_t>(out.data() + type_at, out.size() - type_at)));
}

// Largest payload of one stored deflate block.
constexpr size_t stored_block_max = 65535;

}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes) {
    return crc_update(0xFFFFFFFFu, bytes) ^ 0xFFFFFFFFu;
}

uint32_t adler32(std::span<const uint8_t> bytes) {
    constexpr uint32_t mod = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    // 5552 bytes is the most that can be summed before b could pass 2^32.
    while (!bytes.empty()) {
        const size_t run = std::min<size_t>(bytes.size(), 5552);
        for (size_t i = 0; i < run; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= mod;
        b %= mod;
        bytes = bytes.subspan(run);
    }
    return b << 16 | a;
}

std::vector<uint8_t> encode_png(std::span<const uint32_t> pixels, uint32_t width, uint32_t height) {
    // At most 2^26 pixels keeps the image data well within what one chunk's
    // length may say (2^31 - 1).
    constexpr uint32_t max_pixels = 1u << 26;
    if (width == 0 || height == 0 || height > max_pixels / width ||
        pixels.size() != static_cast<size_t>(width) * height) {
        return {};
    }

    // Each row is a filter byte (0, none) followed by its RGB bytes.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }

    std::vector<uint8_t> zlib;
    zlib.reserve(raw.size() + raw.size() / stored_block_max * 5 + 16);
    zlib.push_back(0x78);  // deflate, 32 KiB window
    zlib.push_back(0x01);  // no preset dictionary; makes the header a multiple of 31
    size_t at = 0;
    do {
        const size_t len = std::min(raw.size() - at, stored_block_max);
        const bool last = at + len == raw.size();
        zlib.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        zlib.push_back(static_cast<uint8_t>(len));
        zlib.push_back(static_cast<uint8_t>(len >> 8));
        zlib.push_back(static_cast<uint8_t>(~len));
        zlib.push_back(static_cast<uint8_t>(~len >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                    raw.begin() + static_cast<ptrdiff_t>(at + len));
        at += len;
    } while (at < raw.size());
    put_u32(zlib, adler32(raw));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put_u32(header, width);
    put_u32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib);
    put_chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> encode_png(const Canvas& canvas) {
    return encode_png(canvas.pixels, canvas_width, canvas_height);
}

}  // namespace tw
