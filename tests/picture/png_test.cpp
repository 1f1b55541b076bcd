/*
 * Checks the PNG encoder by decoding its output with a small reader and comparing each pixel with
 * the palette. read_chunks splits the file and verifies the CRCs, then inflate_stored unpacks the
 * IDAT data and verifies its Adler-32. Both rely on the same crc32 and adler32 that are held
 * against known check values first. The reader understands stored blocks only, so an encoder that
 * compressed would need another one.
 */
#include "picture/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "picture/palette.h"

namespace tenarika {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Checksums, MatchTheirCheckValues) {
  EXPECT_EQ(crc32(bytes_of("123456789")), 0xCBF43926u);
  EXPECT_EQ(crc32(bytes_of("")), 0u);
  EXPECT_EQ(adler32(bytes_of("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(adler32(bytes_of("")), 1u);
  // Enough bytes of 0xFF that the sums wrap around the modulus many times.
  const std::vector<std::uint8_t> ones(100000, 0xFF);
  // A plain reference that reduces after every byte. The bytes alone add 25,500,000 to a, which
  // passes the modulus 389 times.
  std::uint64_t a = 1, b = 0;
  for (std::uint8_t byte : ones) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(adler32(ones), (b << 16 | a));
}

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// Reads big-endian, so 00 00 02 80 is 640. at() throws on a read past the end, and widening before
// the shift keeps a high top byte out of a sign bit.
std::uint32_t read_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes.at(at)} << 24 | std::uint32_t{bytes.at(at + 1)} << 16 |
         std::uint32_t{bytes.at(at + 2)} << 8 | bytes.at(at + 3);
}

// Splits a PNG into its chunks, checking the signature and each chunk's CRC.
std::vector<Chunk> read_chunks(const std::vector<std::uint8_t>& png) {
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin())) << "signature";
  std::vector<Chunk> chunks;
  std::size_t at = signature.size();
  while (at < png.size()) {
    const std::uint32_t length = read_u32(png, at);
    // The CRC covers the type and the data but not the length, hence the start at 4 and the 4
    // extra bytes.
    const auto typed = std::span(png).subspan(at + 4, 4 + length);
    EXPECT_EQ(crc32(typed), read_u32(png, at + 8 + length)) << "CRC of chunk " << chunks.size();
    chunks.push_back({std::string(typed.begin(), typed.begin() + 4), {typed.begin() + 4, typed.end()}});
    // Length, type and CRC take 4 bytes each, so a chunk without data, such as IEND, is 12 bytes.
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  return chunks;
}

// Reads a zlib stream of stored blocks, as the encoder writes it.
std::vector<std::uint8_t> inflate_stored(const std::vector<std::uint8_t>& zlib) {
  EXPECT_EQ((zlib.at(0) * 256 + zlib.at(1)) % 31, 0) << "zlib header check";
  EXPECT_EQ(zlib.at(0) & 0x0F, 8) << "deflate";
  std::vector<std::uint8_t> data;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    const std::uint8_t header = zlib.at(at);
    // Bit 0 marks the final block; the bits above it are 0 for a stored one.
    last = header & 1;
    EXPECT_EQ(header >> 1, 0) << "stored block";
    // Little-endian, unlike the chunk lengths. Sixteen bits hold 65,535 at most, so the picture's
    // 768,400 bytes take at least 12 blocks.
    const int len = zlib.at(at + 1) | zlib.at(at + 2) << 8;
    const int nlen = zlib.at(at + 3) | zlib.at(at + 4) << 8;
    EXPECT_EQ(len ^ 0xFFFF, nlen);
    data.insert(data.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + len);
    at += 5 + len;
  }
  EXPECT_EQ(read_u32(zlib, at), adler32(data)) << "Adler-32";
  EXPECT_EQ(at + 4, zlib.size());
  return data;
}

// Stripes of 40 pixels run through all 16 colours in each row and move on by one colour per row,
// so a row or column out of place shows. Pixel (80, 15) gets (2 + 15) % 16 = 1.
std::unique_ptr<Image> test_picture() {
  auto image = std::make_unique<Image>();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      (*image)[y * kScreenWidth + x] = static_cast<std::uint8_t>((x / 40 + y) % 16);
  }
  return image;
}

TEST(Png, DecodesToThePictureThroughThePalette) {
  const auto image = test_picture();
  const std::vector<Chunk> chunks = read_chunks(encode_png(*image));
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  const std::vector<std::uint8_t>& header = chunks[0].data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(read_u32(header, 0), 640u);
  EXPECT_EQ(read_u32(header, 4), 400u);
  EXPECT_EQ(std::vector<std::uint8_t>(header.begin() + 8, header.end()),
            (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));

  const std::vector<std::uint8_t> raw = inflate_stored(chunks[1].data);
  ASSERT_EQ(raw.size(), 400u * (1 + 640 * 3));
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t row = y * (1 + 640 * 3);
    // Filter type 0 leaves the bytes as they are, so the pixels can be compared directly.
    ASSERT_EQ(raw[row], 0) << "filter of row " << y;
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t rgb = kColourPalette[(*image)[y * kScreenWidth + x]];
      // One filter byte precedes the row's pixels: pixel (2, 1) starts at 1921 + 1 + 6 = 1928.
      const std::size_t at = row + 1 + 3 * x;
      ASSERT_EQ(std::uint32_t{raw[at]} << 16 | std::uint32_t{raw[at + 1]} << 8 | raw[at + 2], rgb)
          << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(Png, WritesTheBytesToAFile) {
  const auto image = test_picture();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tenarika_png_test.png";
  write_png(path, *image);
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
  // EXPECT rather than ASSERT, so that a mismatch still reaches the removal of the file.
  EXPECT_EQ(written, encode_png(*image));
  std::filesystem::remove(path);
}

TEST(Png, ReportsAFileThatCannotBeWritten) {
  EXPECT_THROW(write_png("/nonexistent-directory/x.png", Image{}), std::runtime_error);
}

}  // namespace
}  // namespace tenarika
