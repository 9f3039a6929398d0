#pragma once
// A plain PNG writer for reviewing pictures outside the game: 8-bit RGB, no
// filtering and stored (uncompressed) deflate blocks, so it needs no library.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/canvas.h"

namespace tw {

// The checksums the format asks for: CRC-32 (as in zlib and PNG chunks) and
// Adler-32 (the zlib stream's trailer).
uint32_t crc32(std::span<const uint8_t> bytes);
uint32_t adler32(std::span<const uint8_t> bytes);

// Pixels are 0x00RRGGBB, row-major, top row first. Returns no bytes when
// the sizes are zero or the pixel count doesn't match them.
std::vector<uint8_t> encode_png(std::span<const uint32_t> pixels, uint32_t width, uint32_t height);

std::vector<uint8_t> encode_png(const Canvas& canvas);

}  // namespace tw
