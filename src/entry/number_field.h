#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "entry/texts.h"
#include "evaluation/typed_number.h"
#include "kit/console.h"
#include "picture/screen.h"

namespace tenarika {

// The number field: up to kNumberCharacters (evaluation/typed_number.h)
// drawn large, each a square of full-width glyphs magnified three times,
// from (10, 200), and room for one character too many, in the colour of
// messages; the cursor under the next free one on the text row below them;
// the ready mark at the right while the field holds a number.
inline constexpr int kFieldScale = 3;
inline constexpr int kFieldCharacterSize = 2 * kCellWidth * kFieldScale;  // pixels across and down
inline constexpr int kFieldX = 10;
inline constexpr int kFieldY = 200;
inline constexpr int kFieldCursorRow = (kFieldY + kFieldCharacterSize) / kCellHeight;
inline constexpr int kFieldReadyMarkX = 624;
inline constexpr int kFieldReadyMarkY = 360;
inline constexpr int kFieldReadyMarkRight = 639;
inline constexpr int kFieldReadyMarkBottom = 380;
// Why a key was refused (what a number is, after Enter on a text that is
// none): below the field and below the list of the numbers at the right.
inline constexpr int kFieldExplanationRow = 20;
enum class FieldColour : std::uint8_t {
  Character = 13,
  TooMany = 2,  // a character past the longest number
  Cursor = 6,
  CursorCell = 1,
  Blank = 7,  // the blanks that erase the cursor
  ReadyMark = 15,
  Explanation = 2,  // the colour of messages
  Erased = 0,
};

// The characters the field takes: the digits and the two signs.
bool is_number_character(char32_t c);

// What a number is, as the field says after Enter on a text that is none.
std::string what_a_number_is(const EntryTexts& texts);

// A number as the field takes it: an optional sign followed by digits, at
// most kNumberCharacters in all. A lone sign, two signs and a sign after a
// digit are no number.
bool is_number(std::string_view text);

// The number drawn in the field as the field leaves it when it is typed and
// accepted, and read out as one number as it is then, for a number that the
// pupil is given as if typed.
void draw_typed_number(Console& console, std::string_view number);

// How the pupil left the field: with a number, by Backspace on the empty
// field (back to the number before it), or by Escape (やめる).
struct FieldEntry {
  enum class End { Number, Back, Escape } end;
  TypedNumber number{};  // for Number
};

// Whether Backspace on the empty field goes back to the number before it,
// or is refused, there being none.
enum class BackStep { Refused, ToPreviousNumber };

// Lets the pupil type "0" to "9", "+" and "-" into the field, from the text
// given (a number typed before, to be typed on from), and returns the
// number on Enter once it is one: an optional sign followed by digits, at
// most kNumberCharacters. Backspace takes back the last character. Every
// key refused beeps, leaves the field as it is and says why below it until
// the next key: a character past the longest number (which the field
// shows, and Enter refuses until it is taken back), Enter on an empty
// field or on a text that is no number (then what a number is), Backspace
// on an empty field where there is nothing to go back to, and any key the
// field does not take. The typed characters stay on the screen for the
// caller to erase.
FieldEntry read_number(Console& console, const EntryTexts& texts, std::string_view typed = {},
                       BackStep back = BackStep::Refused);

}  // namespace tenarika
