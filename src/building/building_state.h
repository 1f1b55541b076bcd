#pragma once

#include <array>
#include <string>

namespace tenarika {

// The expression under construction and the working values of the setup,
// completion and judging steps.
struct BuildingState {
  // The expression as three parallel texts, always changed together.
  std::string GDATAF;  // one code per element: "1"-"4" the numbers, "5"-"9" and "0" the tokens
  std::string GDATA;   // display form: the full-width texts of the elements
  std::string GDATAH;  // evaluation form: the half-width texts of the elements
  std::array<std::string, 5> SHOKIDSP{};  // full-width form of each number, elements 1-4
  std::array<int, 5> SHOKILEN{};          // characters of SHOKIDSP(k)

  // Geometry of the expression band, in pixels.
  int SDX0 = 200;  // x of the first element
  int SDX = 200;   // working x: the element right of the cursor, the highlighted element, or a mark
  int SDY = 120;   // top of the band
  int SDICHI = 1;  // insertion cursor: before element SDICHI (n + 1: after the last)
  int TDICHI = 1;  // element highlighted in delete mode
  int FLEN = 0;    // width in characters of element TDICHI

  int FICHI0 = 0;  // positions in GDATAF of two consecutive numbers in the adjacency check
  int FICHI1 = 0;
  std::string KOTAE;  // the value as shown, full-width
  int BB = 0;         // stroke counter of the cross
  int KK = 0;         // row counter when the outcome menu is blanked
};

}  // namespace tenarika
