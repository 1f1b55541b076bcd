#pragma once

#include <array>
#include <string>

namespace tenarika {

// The working values of the numeric entry field and the number and target
// screens.
struct EntryState {
  // The numeric entry field.
  std::array<std::string, 1> ANSWER{};  // element 0: the text typed so far
  int KETA = 0;                         // characters typed, 0 to 3 (4 while a fourth is taken back)
  int BAI = 3;                          // magnification of the typed characters
  int MB = 48;                          // width and height of one typed character in pixels
  int DSPX = 10;                        // pixel x of the next character
  int DSPY = 200;                       // pixel y of the field, for erasing and for the cursor row
  int DSPY0 = 200;                      // pixel y at which the characters are drawn
  int ULX = 0;                          // text column of the cursor
  int ULY = 0;                          // text row of the field; the cursor stands 3 rows below
  std::string ANS;                      // the key just read
  std::string SHOKI;                    // the text the field accepted last

  // The number and target screens.
  int K = 0;       // the number being asked for, 1 to 4
  int TEISEI = 0;  // the number being corrected, 1 to 4
  int M = 0;       // row counter while menu rows are blanked
};

}  // namespace tenarika
