#pragma once

#include <array>
#include <string>
#include <string_view>

#include "building/building_state.h"

// The expression under construction as plain functions on its three
// parallel texts GDATAF, GDATA and GDATAH: no drawing, no keys.
namespace tenarika {

// A palette token: its code in GDATAF, its text in GDATA (the palette label)
// and its text in GDATAH.
struct Token {
  char code;
  std::string_view display;
  std::string_view half;
};

// Palette items 1-6. The code of item i is the last digit of i + 4.
inline constexpr std::array<Token, 6> kTokens{{
    {'5', "＋", "+"},
    {'6', "－", "-"},
    {'7', "×", "*"},
    {'8', "÷", "/"},
    {'9', "（", "("},
    {'0', "）", ")"},
}};

const Token& palette_token(int item);  // item 1-6

// The digit value of a code, "0" read as 10: 1-4 a number, 5-10 a token.
int code_value(char code);
bool is_number(char code);

// Width in characters of an element, the same in GDATA and GDATAH.
int element_width(const BuildingState& b, char code);
// The pixels an element takes across the band: 16 for each character and a
// gap of 16 after it.
int element_span(const BuildingState& b, char code);
// The full-width text of an element as the band shows it.
std::string_view element_text(const BuildingState& b, char code);

// The bare four numbers: SHOKIDSP, SHOKILEN, GDATA, GDATAH and GDATAF "1234".
void start_expression(BuildingState& b, const std::array<std::string, 5>& SHOKI);

// Puts the token of palette item 1-6 before element position (1 to n + 1).
void insert_token(BuildingState& b, int item, int position);

enum class Deletion { Deleted, NumberRefused };
// Removes element position (1 to n); numbers stay.
Deletion delete_token(BuildingState& b, int position);

int element_count(const BuildingState& b);
// x of element j as the band draws it; j = n + 1 gives the end of the band,
// just after the last gap.
int element_x(const BuildingState& b, int j);

// The band ends at the right edge of the screen: one more token fits while
// the band with it, the gap after its last element included (the place of
// the cursor after it), ends at x 640 or before.
bool token_fits(const BuildingState& b);

// The right end of the expression written as one text, its characters touching.
int written_end(const BuildingState& b);

// True when two numbers stand side by side; FICHI0 and FICHI1 are left at the
// positions of the last pair looked at.
bool numbers_adjacent(BuildingState& b);

}  // namespace tenarika
