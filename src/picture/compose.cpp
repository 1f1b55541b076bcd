#include "picture/compose.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "picture/font.h"
#include "picture/palette.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

bool is_blank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// How one cell is painted: strokes in ink, the rest of the cell in paper,
// or left as the graphics show it when the paper is transparent.
struct CellLook {
  std::uint8_t ink;
  std::uint8_t paper;
  bool transparent;
};

CellLook look_of(const TextCell& cell) {
  if (cell.cell_colour == kOrdinaryCellColour) return {cell.character_colour, 0, true};
  if (cell.cell_colour == kReverseCellColour) return {0, cell.character_colour, false};
  return {cell.character_colour, cell.cell_colour, false};
}

// For the eight pixels of one byte of a glyph row (bit 7 the leftmost), the
// eight pixel bytes in memory order, 0xFF where the font has ink: a cell row
// is then painted eight pixels at a time.
constexpr std::array<std::uint64_t, 256> make_ink_masks() {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, 8> pixels{};
    for (unsigned x = 0; x < 8; ++x) pixels[x] = (bits & (0x80u >> x)) ? 0xFF : 0;
    // The builtin behind std::bit_cast, which the libc++ of Emscripten 3.1.6 lacks.
    masks[bits] = __builtin_bit_cast(std::uint64_t, pixels);
  }
  return masks;
}

constexpr std::array<std::uint64_t, 256> kInkMasks = make_ink_masks();
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

void paint_eight(std::uint8_t* pixels, unsigned bits, const CellLook& look) {
  const std::uint64_t ink = kInkMasks[bits];
  std::uint64_t under = look.paper * kEveryByte;
  if (look.transparent) std::memcpy(&under, pixels, sizeof under);
  const std::uint64_t painted = (under & ~ink) | (look.ink * kEveryByte & ink);
  std::memcpy(pixels, &painted, sizeof painted);
}

void paint_cell(Image& image, const TextCell& cell, int column, int row) {
  const CellLook look = look_of(cell);
  if (look.transparent && is_blank(cell.ch)) return;
  // A full-width character is painted from its left cell across both.
  const bool wide = cell.part == CellPart::WideLeft && column + 1 < kTextColumns;
  const Glyph g = glyph(cell.ch);
  const unsigned right_half_mask = g.width >= 16 ? 0xFF : 0x00;
  for (int y = 0; y < kCellHeight; ++y) {
    std::uint8_t* line = &image[(row * kCellHeight + y) * kScreenWidth + column * kCellWidth];
    paint_eight(line, g.rows[y] >> 8, look);
    if (wide) paint_eight(line + kCellWidth, g.rows[y] & right_half_mask, look);
  }
}

}  // namespace

Image compose(const Screen& screen) {
  Image image;
  compose_area(screen, kWholePicture, image);
  return image;
}

void compose_area(const Screen& screen, const Area& area, Image& image) {
  if (area.empty()) return;
  const int first_column = area.left / kCellWidth;
  const int end_column = (area.right + kCellWidth - 1) / kCellWidth;
  const int first_row = area.top / kCellHeight;
  const int end_row = (area.bottom + kCellHeight - 1) / kCellHeight;
  for (int y = first_row * kCellHeight; y < end_row * kCellHeight; ++y) {
    const auto line = screen.graphics.begin() + y * kScreenWidth;
    std::copy(line + first_column * kCellWidth, line + end_column * kCellWidth,
              image.begin() + y * kScreenWidth + first_column * kCellWidth);
  }
  for (int row = first_row; row < end_row; ++row) {
    // A full-width character is painted from its left cell, also when only
    // its right cell lies in the area. Painting the left cell once more
    // leaves it as it was: its pixels already show it.
    int column = first_column;
    if (column > 0 && screen.cell(column, row).part == CellPart::WideRight) --column;
    for (; column < end_column; ++column) {
      const TextCell& cell = screen.cell(column, row);
      if (cell.part != CellPart::WideRight) paint_cell(image, cell, column, row);
    }
  }
}

void to_rgba(const Image& image, std::uint32_t* out) {
  for (std::uint8_t index : image) *out++ = 0xFF000000u | palette_rgb(index);
}

std::string text_row(const Screen& screen, int row) {
  std::u32string characters;
  for (int column = 0; column < kTextColumns; ++column) {
    const TextCell& cell = screen.cell(column, row);
    if (cell.part != CellPart::WideRight) characters += cell.ch;
  }
  characters.erase(characters.find_last_not_of(U' ') + 1);
  return encode_utf8(characters);
}

std::string text_dump(const Screen& screen) {
  std::string dump;
  for (int row = 0; row < kTextRows; ++row) {
    if (row > 0) dump += '\n';
    dump += text_row(screen, row);
  }
  return dump;
}

}  // namespace tenarika
