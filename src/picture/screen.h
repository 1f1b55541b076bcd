#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "picture/texts.h"

namespace tenarika {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 400;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// A colour of the palette (palette.h): a number 0 to 15, of which only the
// low four bits count, or an enumerator of a screen's own named colours,
// whose value is that number.
struct Colour {
  constexpr Colour(int number)
      : index(static_cast<std::uint8_t>(number & 0x0F)) {}  // NOLINT: a number is a colour
  template <typename Named>
  requires std::is_enum_v<Named>
  constexpr Colour(Named named) : Colour(static_cast<int>(named)) {}  // NOLINT: so is a named one

  std::uint8_t index;
};

// The cell colour that shows the graphics behind the cell.
inline constexpr std::uint8_t kOrdinaryCellColour = 4;
// The cell colour of reverse video: the cell in the character colour, the
// strokes black. Menus show their current and chosen items so, and the
// screen read out as text marks them.
inline constexpr std::uint8_t kReverseCellColour = 5;

// A full-width character fills two cells: its left cell holds the
// character, its right cell is marked as the continuation.
enum class CellPart : std::uint8_t { Single, WideLeft, WideRight };

struct TextCell {
  char32_t ch = U' ';
  std::uint8_t character_colour = 7;
  std::uint8_t cell_colour = kOrdinaryCellColour;
  CellPart part = CellPart::Single;
};

// 640 x 400 colour indices 0-15, row by row.
using Image = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// What a place of the graphics layer says: a text drawn there, or the
// meaning of a drawn shape (a ring is "正解"). Kept so that the screen can
// be read out as text. A box filled over its middle takes it away, and a
// label put where it stands replaces it.
struct Label {
  int x1, y1, x2, y2;  // corners, inclusive
  std::string text;
};

// A rectangle of the picture: the pixels left <= x < right, top <= y < bottom.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool empty() const { return left >= right || top >= bottom; }
  // The smallest area that holds both.
  constexpr Area joined(const Area& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr bool operator==(const Area&) const = default;
};

inline constexpr Area kWholePicture{0, 0, kScreenWidth, kScreenHeight};

// What the screen offers to choose (an item of its menu, a symbol of the
// palette), for a front end to show as a control of its own: the text as
// the screen shows it, and the pixel of the picture that chooses it when
// tapped. A screen offers at most kMostChoices at once, one for each digit
// 1 to 9 that picks it.
struct Choice {
  std::string text;
  int x = 0;
  int y = 0;

  bool operator==(const Choice&) const = default;
};
inline constexpr std::size_t kMostChoices = 9;

// Both layers of the screen, the labels of the graphics layer and the
// choices offered.
// revision changes with every change of either layer, so a front end can
// tell whether the picture must be presented anew; changed holds every
// pixel of the picture that may differ from the picture of the screen the
// device was last given to show (the console empties it once the device has
// had the screen), so a front end can bring its picture up to date by
// composing that area alone.
struct Screen {
  Image graphics{};
  std::array<TextCell, kTextColumns * kTextRows> text{};
  std::vector<Label> labels;
  std::vector<Choice> choices;
  ReadOutTexts read_out = texts::kReadOut;  // the words of the screen read out as text
  // The name of the set of words the screen is in, by which the page shows
  // its own texts (its on-screen keys and notices) in the same words: a
  // data-words of site/index.html. Empty until the program names one.
  std::string_view words;
  std::uint64_t revision = 0;
  Area changed{};

  TextCell& cell(int column, int row) { return text[row * kTextColumns + column]; }
  const TextCell& cell(int column, int row) const { return text[row * kTextColumns + column]; }
};

}  // namespace tenarika
