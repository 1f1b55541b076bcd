#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's text and number functions. Texts are UTF-8, but every
// function measures them as their code page 932 form would be measured:
// ASCII and half-width katakana are one byte and one column, every other
// character is two bytes and two columns. Positions are 1-based, as in the
// runtime; 0 means "not found". A start below 1 or past the end, or a count
// below 1, gives the empty text; the searches find an empty text at position
// 1 of any text but the empty one.
namespace tenarika {

// Columns (and code page 932 bytes) of one character: 1 or 2.
int display_width(char32_t c);

// Half-width to full-width: ASCII "!" to "~" become U+FF01 to U+FF5E, the
// blank U+3000, half-width katakana full-width ones (one for one: a voiced
// mark becomes a separate ゛ or ゜). The reverse turns back only what the
// first makes of ASCII; katakana stay full-width. Other characters stay.
std::string PfAKCNV24(std::string_view text);
std::string PfKACNV24(std::string_view text);

// Character-counting functions: every character counts as one.
int PfKLEN(std::string_view text);
std::string PfKLEFT24(std::string_view text, int count);
std::string PfKMID24(std::string_view text, int start, int count);
int PfKINSTR(std::string_view text, std::string_view find);

// Byte-counting functions: half-width 1, full-width 2. A cut never splits a
// character: a full-width character that would be cut is left out.
int PfLEN(std::string_view text);
std::string PfLEFT24(std::string_view text, int bytes);
std::string PfMID24(std::string_view text, int start, int bytes);
std::string PfRIGHT24(std::string_view text, int bytes);
int PfINSTR(std::string_view text, std::string_view find);

// Decimal text of a number: a blank before a value not below 0, "-" before
// a negative one (16-bit integer, single and double precision). Reals are
// rounded to 7 (single) or 16 (double) significant digits and shown plain
// (" 10", " 0.5", "-0.3333333") from 1e-7 up to below 1e16, else as
// " 1.5E+16"; a whole result has no decimal point.
std::string PfSTR242(std::int16_t value);
std::string PfSTR244(float value);
std::string PfSTR248(double value);

// Reads an optionally signed whole number at the start of a half-width
// text: leading blanks, then an optional sign, then digits. A sign after a
// digit ends the number; a text without digits reads as 0. Saturates.
std::int64_t PfVAL(std::string_view text);

std::string PfCHR24(char32_t code);     // the character with that code
char32_t PfASC(std::string_view text);  // code of the first character, 0 if empty
std::string PfSPC(int count);           // count blanks

// A real stored into a 16-bit integer: rounded to the nearest whole number
// (halves away from zero), saturated at -32768 and 32767; NaN stores 0.
std::int16_t PnSTtoI(double value);

}  // namespace tenarika
