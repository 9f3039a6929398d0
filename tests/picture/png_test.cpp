/*
 * Checks the PNG writer's checksums and output by decoding that output inside the test. CRC-32 and
 * Adler-32 are compared with known values and with a reference that reduces after every byte.
 * encode_png output is then walked chunk by chunk, its stored deflate blocks are unpacked, and the
 * RGB scanlines are turned back into pixels for comparison. The decoder accepts only the narrow
 * form the tests expect: IHDR, IDAT and IEND in that order, 8-bit RGB, stored blocks and no row
 * filters.
 */
#include "picture/png.h"

#include <gtest/gtest.h>

#include <string_view>

#include "picture/canvas_probe.h"

namespace tw {
namespace {

// Views the characters as bytes without copying; the view stops before any terminator, so an empty
// literal gives a zero-length span.
std::span<const uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(Png, Checksums) {
    EXPECT_EQ(crc32(bytes_of("")), 0x00000000u);
    EXPECT_EQ(crc32(bytes_of("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytes_of("IEND")), 0xAE426082u);
    EXPECT_EQ(adler32(bytes_of("")), 0x00000001u);
    EXPECT_EQ(adler32(bytes_of("Wikipedia")), 0x11E60398u);
}

TEST(Png, AdlerHoldsOverLongRunsOfHighBytes) {
    // Summing many 0xFF bytes is where a deferred modulo would overflow.
    const std::vector<uint8_t> ones(1'000'000, 0xFF);
    // Reference sums with the modulus taken after every byte, so neither total ever exceeds 65520
    // between steps.
    uint32_t a = 1, b = 0;
    for (uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // Adler-32 packs the second sum into the high 16 bits and the first into the low 16.
    EXPECT_EQ(adler32(ones), b << 16 | a);
}

uint32_t read_u32(const std::vector<uint8_t>& d, size_t at) {
    // Big-endian, the order PNG uses for chunk lengths and CRCs and zlib uses for its Adler-32
    // trailer.
    return uint32_t{d[at]} << 24 | uint32_t{d[at + 1]} << 16 | uint32_t{d[at + 2]} << 8 | d[at + 3];
}

// Reads the file back the way a viewer would: checks every chunk's CRC,
// unpacks the stored deflate blocks and the Adler-32, and returns the pixels.
struct Decoded {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // Deflate blocks counted while unpacking, so tests can check how the encoder split the data.
    int blocks = 0;
};

Decoded decode(const std::vector<uint8_t>& png) {
    Decoded out;
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(png.size() > 8 && std::equal(signature, signature + 8, png.begin()));
    std::vector<uint8_t> zlib;
    std::vector<std::string> order;
    size_t at = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so fewer than 12
    // remaining bytes cannot hold one.
    while (at + 12 <= png.size()) {
        const uint32_t len = read_u32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        order.push_back(type);
        EXPECT_LE(at + 12 + len, png.size());
        // The CRC covers the type and the data but not the length field.
        const std::span<const uint8_t> covered(png.data() + at + 4, len + 4);
        EXPECT_EQ(crc32(covered), read_u32(png, at + 8 + len)) << type;
        const auto data = png.begin() + at + 8;
        if (type == "IHDR") {
            out.width = read_u32(png, at + 8);
            out.height = read_u32(png, at + 12);
            // Bit depth 8, colour type 2 (RGB), then zero for compression, filter and interlace.
            EXPECT_EQ(std::vector<uint8_t>(data + 8, data + 13),
                      (std::vector<uint8_t>{8, 2, 0, 0, 0}));
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data, data + len);
        }
        at += 12 + len;
    }
    // Bytes left after the last whole chunk leave the position short of the end and fail here.
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    // zlib's header check: the two header bytes, read as a big-endian number, must be a multiple
    // of 31.
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);
    EXPECT_EQ(zlib[0] & 0x0F, 8);  // deflate
    std::vector<uint8_t> raw;
    size_t z = 2;
    for (bool last = false; !last;) {
        // Each block header fills its own byte here because stored blocks always end on a byte
        // boundary. Bit 0 marks the last block, and bits 1-2 give the block type.
        last = zlib[z] & 1;
        EXPECT_EQ(zlib[z] & 6, 0);  // stored
        // LEN and NLEN are little-endian, unlike the PNG and Adler fields, and NLEN must be LEN's
        // one's complement.
        const uint16_t len = static_cast<uint16_t>(zlib[z + 1] | zlib[z + 2] << 8);
        const uint16_t nlen = static_cast<uint16_t>(zlib[z + 3] | zlib[z + 4] << 8);
        EXPECT_EQ(static_cast<uint16_t>(~len), nlen);
        raw.insert(raw.end(), zlib.begin() + z + 5, zlib.begin() + z + 5 + len);
        z += 5 + len;
        ++out.blocks;
    }
    // Exactly four bytes must follow the final block: the Adler-32 of all unpacked data.
    EXPECT_EQ(z + 4, zlib.size());
    EXPECT_EQ(read_u32(zlib, z), adler32(raw));

    // Each row is one filter-type byte followed by three bytes per pixel; the 3-wide test image
    // has 1 + 9 = 10 bytes per row.
    const size_t stride = 1 + size_t{out.width} * 3;
    EXPECT_EQ(raw.size(), stride * out.height);
    for (uint32_t y = 0; y < out.height; ++y) {
        EXPECT_EQ(raw[y * stride], 0);  // no filter
        for (uint32_t x = 0; x < out.width; ++x) {
            const uint8_t* p = &raw[y * stride + 1 + x * 3];
            out.pixels.push_back(rgb(p[0], p[1], p[2]));
        }
    }
    return out;
}

TEST(Png, SmallImageRoundTrips) {
    const std::vector<uint32_t> pixels = {rgb(255, 0, 0), rgb(0, 255, 0),     rgb(0, 0, 255),
                                          rgb(1, 2, 3),   rgb(255, 255, 255), 0};
    const Decoded d = decode(encode_png(pixels, 3, 2));
    EXPECT_EQ(d.width, 3u);
    EXPECT_EQ(d.height, 2u);
    EXPECT_EQ(d.blocks, 1);
    EXPECT_EQ(d.pixels, pixels);
}

TEST(Png, WholeCanvasSpansManyBlocks) {
    Canvas c = new_canvas();
    for (size_t i = 0; i < c.pixels.size(); ++i)
        c.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    const Decoded d = decode(encode_png(c));
    EXPECT_EQ(d.width, 640u);
    EXPECT_EQ(d.height, 300u);
    // Each of the 300 rows is 1 + 640 × 3 = 1921 bytes, which gives the total; that total is about
    // 8.8 times the block limit, so nine blocks are needed.
    EXPECT_EQ(d.blocks, 9);  // 576300 bytes in blocks of at most 65535
    EXPECT_EQ(d.pixels, c.pixels);
}

TEST(Png, RefusesSizesThatDontMatch) {
    const std::vector<uint32_t> six(6, 0);
    EXPECT_TRUE(encode_png(six, 0, 6).empty());
    EXPECT_TRUE(encode_png(six, 6, 0).empty());
    EXPECT_TRUE(encode_png(six, 4, 2).empty());
    // Width times height here is 2^32, which does not fit in 32 bits; the call must be refused
    // like the plain mismatches above.
    EXPECT_TRUE(encode_png(six, 0x10000, 0x10000).empty());
    // Six by one matches the six pixels, so this call must produce output.
    EXPECT_FALSE(encode_png(six, 6, 1).empty());
}

}  // namespace
}  // namespace tw
