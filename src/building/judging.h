#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "building/judgement.h"
#include "building/texts.h"
#include "entry/exercise.h"
#include "evaluation/evaluator.h"
#include "evaluation/rational.h"
#include "kit/console.h"
#include "kit/texts.h"

namespace tenarika {

// The judged line is written in the band from its left; the mark's centre
// stands this far right of what was judged, and the line leaves this much
// room for the mark before the right edge.
inline constexpr int kMarkOffset = 24;
inline constexpr int kMarkRoom = 50;
// The ring: two circles about the mark's centre on the band's middle, the
// space between them filled from a point inside it.
inline constexpr int kRingRadius = 20;
inline constexpr int kRingInnerRadius = 17;
inline constexpr int kRingFillOffset = 18;
// The cross: two strokes, each of kCrossLines lines side by side, a pixel
// further along the stroke's shift and one down each time; the ends are
// given from the mark's centre and the band's top.
struct CrossStroke {
  int x1, y1, x2, y2;
  int shift;  // -1 to the left, 1 to the right
};
inline constexpr int kCrossLines = 5;
inline constexpr CrossStroke kCrossFalling{-16, 4, 24, 44, -1};
inline constexpr CrossStroke kCrossRising{20, 4, -20, 44, 1};
// Where the cross is read out: its extent about the same points.
inline constexpr int kCrossLeft = -21;
inline constexpr int kCrossTop = 5;
inline constexpr int kCrossRight = 25;
inline constexpr int kCrossBottom = 49;
// A message that says why there is no value stands at this column of the
// message row.
inline constexpr int kNoValueMessageColumn = 30;
enum class MarkColour : std::uint8_t { Ring = 5, Cross = 5 };

// The full-width text of an exact value: "１０", "－８", "７／２", "－１／３".
std::string value_text(Rational value);

// Why an expression without a value has none (a division by zero, an
// overflow).
std::string_view why_no_value(Outcome outcome, const BuildingTexts& texts);

// Writes the judged expression as one text in the band and marks it right
// with a ring or wrong with a cross, right after what was judged. "＝" and the
// value follow the expression when it is right, and when it is wrong and
// the pupil chose to have it shown; the line is written in half-width
// digits where it would otherwise pass the right edge. An expression
// without a value (a division by zero, an overflow) is wrong and says why
// on row 22 until a key is pressed.
void show_judgement(Console& console, const BuildingTexts& texts, const KitTexts& kit_texts,
                    const std::string& written, const Judgement& judgement, const Exercise& exercise);

}  // namespace tenarika
