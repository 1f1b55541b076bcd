#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "picture/screen.h"

namespace tenarika {

// The picture as an 8-bit RGB PNG through the palette, uncompressed (zlib
// stored blocks), so it needs no library.
std::vector<std::uint8_t> encode_png(const Image& image);

// Writes encode_png(image) to a file; throws std::runtime_error when the
// file cannot be written.
void write_png(const std::filesystem::path& path, const Image& image);

// The checksums of the format: CRC-32 of a chunk, Adler-32 of the zlib data.
std::uint32_t crc32(std::span<const std::uint8_t> bytes);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

}  // namespace tenarika
