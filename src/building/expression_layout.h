#pragma once

#include <cstdint>

#include "building/band.h"
#include "building/palette.h"

// The expression screen around its band and palette: the prompt above the
// band, the messages on the message row, the syntax error below the band.
namespace tenarika {

// The prompt, each full-width character 16 x 48 pixels, and the part of it
// that is erased before it is drawn again.
inline constexpr int kExpressionPromptX = 0;
inline constexpr int kExpressionPromptY = 60;
inline constexpr int kExpressionPromptScaleY = 3;
inline constexpr int kExpressionPromptErasedTop = 80;
inline constexpr int kExpressionPromptErasedRight = 200;
inline constexpr int kExpressionPromptErasedBottom = 110;

// The screen from below the header to the palette's boxes.
inline constexpr int kExpressionAreaTop = 80;
inline constexpr int kExpressionAreaBottom = kPaletteBoxTop;

// The columns of the message row where the refusals stand.
inline constexpr int kNumbersAdjacentColumn = 30;
inline constexpr int kNumberNotDeletedColumn = 40;

// A syntax error: the text below the bar, and the bar under the character
// at fault; a key erases the screen from the prompt's lower part down to
// here.
inline constexpr int kMalformedX = 300;
inline constexpr int kMalformedY = kBandBottom + 12;
inline constexpr int kMalformedScaleY = 2;
inline constexpr int kErrorBarTop = kBandBottom + 2;
inline constexpr int kErrorBarBottom = kBandBottom + 7;
inline constexpr int kSyntaxErrorAreaBottom = 350;

enum class ExpressionColour : std::uint8_t { Prompt = 13, Malformed = 5, ErrorBar = 5, Erased = 0 };

}  // namespace tenarika
