#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Text functions of the screen. Texts are UTF-8, measured as the screen
// lays them out: ASCII and half-width katakana take one column, every other
// character two.
namespace tenarika {

// Columns of one character: 1 or 2.
int display_width(char32_t c);

// Columns of a text.
int column_count(std::string_view text);

// Characters of a text, each full-width character counting as one.
int character_count(std::string_view text);

// Half-width to full-width: ASCII "!" to "~" become U+FF01 to U+FF5E, the
// blank U+3000, half-width katakana full-width ones (one for one: a voiced
// mark becomes a separate ゛ or ゜). Other characters stay.
std::string to_full_width(std::string_view text);

// The reverse, for what to_full_width makes of ASCII; katakana stay
// full-width. Other characters stay.
std::string to_half_width(std::string_view text);

// Reads an optionally signed whole number at the start of a half-width
// text: leading blanks, then an optional sign, then digits. A sign after a
// digit ends the number; a text without digits reads as 0. Saturates.
std::int64_t read_whole_number(std::string_view text);

// The parts of a text between the separators, empty ones included: one
// part for a text without a separator.
std::vector<std::string_view> split(std::string_view text, char separator);

// The decimal text of a whole number: "10", "-8". (The standard library's
// way goes through printf, which the browser program would carry whole.)
std::string decimal_text(std::int64_t value);

// The same in full-width characters, as the screens write numbers and
// counts in their texts: "１０", "－８".
std::string full_width_decimal(std::int64_t value);
inline std::string full_width_count(std::size_t count) {
  return full_width_decimal(static_cast<std::int64_t>(count));
}

// count blanks; none for a count below 1.
std::string blanks(int count);

// A text pattern with its places filled: "{1}" stands for the first value,
// "{2}" for the second, up to "{9}", each where the language puts it
// ("{1}になる式（{2}通り）"). A place without its value stays as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace tenarika
