/*
 * Encodes the picture as PNG bytes and writes them to a file. The pixels become RGB rows through
 * the palette, the rows are wrapped in a zlib stream that stores them uncompressed, and that
 * stream becomes the data of one chunk between the header and end chunks. Output is appended to
 * byte vectors in file order, so the order of the calls is the layout of the file.
 */
#include "picture/png.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "picture/palette.h"

namespace tenarika {
namespace {

// CRC-32 with the reflected polynomial 0xEDB88320, one table entry a byte.
constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Eight steps, low bit first, work one byte through the polynomial ahead of time, so crc32
    // needs one lookup a byte.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

// A stored block of deflate holds at most this many bytes.
constexpr std::size_t kStoredBlockLimit = 65535;

// Most significant byte first, as PNG fields and the Adler-32 trailer need; the block lengths in
// zlib_stored go the other way round.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the CRC covers the type and the data but not the
  // length.
  const std::size_t typed_from = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, crc32(std::span(out).subspan(typed_from)));
}

// The scanlines: each row a filter byte 0 (none), then R, G, B per pixel.
std::vector<std::uint8_t> scanlines(const Image& image) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(kScreenHeight) * (1 + 3 * kScreenWidth));
  for (int y = 0; y < kScreenHeight; ++y) {
    raw.push_back(0);
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t rgb = palette_rgb(image[y * kScreenWidth + x]);
      raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
      raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
      raw.push_back(static_cast<std::uint8_t>(rgb));
    }
  }
  return raw;
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlib_stored(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  std::size_t offset = 0;
  // The body runs at least once, so empty data still gets a final block. The picture's 400 * 1921
  // = 768400 bytes make eleven full blocks and a last one of 47515.
  do {
    const std::size_t length = std::min(kStoredBlockLimit, data.size() - offset);
    const bool last = offset + length == data.size();
    out.push_back(last ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(length);
    // The complement lets a decoder check the length: 47515 is 0xB99B, so nlen is 0x4664.
    const auto nlen = static_cast<std::uint16_t>(~len);
    for (std::uint16_t v : {len, nlen}) {
      out.push_back(static_cast<std::uint8_t>(v));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
    offset += length;
  } while (offset < data.size());
  put_u32(out, adler32(data));
  return out;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : bytes) {
    // Reducing at every byte keeps both sums below 65521, so neither overflows and each fits its
    // 16-bit half of the result.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> encode_png(const Image& image) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, kScreenWidth);
  put_u32(header, kScreenHeight);
  // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", zlib_stored(scanlines(image)));
  // Without data the chunk is still complete: a length of 0, the type and the CRC of the type
  // alone.
  put_chunk(png, "IEND", {});
  return png;
}

void write_png(const std::filesystem::path& path, const Image& image) {
  const std::vector<std::uint8_t> png = encode_png(image);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tenarika
