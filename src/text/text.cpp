/*
 * Text is walked one code point at a time: decode_next moves the byte index itself, so the loops
 * over characters have no step of their own. Both width conversions run through convert, which
 * differs only in the per-character function it is given. The number, split and pattern functions
 * compare single bytes instead, and full_width_decimal chains the two kinds, writing ASCII digits
 * first and widening them after.
 */
#include "text/text.h"

#include <limits>

#include "text/utf8.h"

namespace tenarika {

int display_width(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2; }

namespace {

// The full-width forms of the half-width katakana U+FF61 to U+FF9F, in that
// order. The voiced and semi-voiced marks become the spacing ゛ and ゜: a
// conversion is one character for one, and never joins a mark to the kana
// before it.
constexpr std::u32string_view kFullWidthKana =
    U"。「」、・ヲァィゥェォャュョッー"
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    U"゛゜";
// full_width_of indexes the table by c - 0xFF61 without a further check, so a missing or extra
// character would shift the mapping or read past the end.
static_assert(kFullWidthKana.size() == 0xFF9F - 0xFF61 + 1);

constexpr char32_t kIdeographicSpace = U'\u3000';
constexpr char32_t kFullWidthOffset = 0xFF01 - 0x21;

char32_t full_width_of(char32_t c) {
  if (c == U' ') return kIdeographicSpace;
  if (c >= 0x21 && c <= 0x7E) return c + kFullWidthOffset;
  if (c >= 0xFF61 && c <= 0xFF9F) return kFullWidthKana[c - 0xFF61];
  return c;
}

char32_t half_width_of(char32_t c) {
  if (c == kIdeographicSpace) return U' ';
  if (c >= 0xFF01 && c <= 0xFF5E) return c - kFullWidthOffset;
  return c;
}

std::string convert(std::string_view text, char32_t (*convert_one)(char32_t)) {
  std::string out;
  // Three bytes out for one in is the most that can happen: an ASCII byte becomes a three-byte
  // full-width form, and an ill-formed byte becomes U+FFFD.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size();) append_utf8(out, convert_one(decode_next(text, i)));
  return out;
}

}  // namespace

int column_count(std::string_view text) {
  int columns = 0;
  for (std::size_t i = 0; i < text.size();) columns += display_width(decode_next(text, i));
  return columns;
}

int character_count(std::string_view text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) decode_next(text, i);
  return characters;
}

std::string to_full_width(std::string_view text) { return convert(text, full_width_of); }
std::string to_half_width(std::string_view text) { return convert(text, half_width_of); }

std::int64_t read_whole_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  // Accumulated towards the sign's side, so that the int64 minimum is reached.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      // The limit is tested before multiplying, as signed overflow is undefined. At
      // -922337203685477580 a digit 8 still fits and gives the minimum exactly, while 9 saturates;
      // once there, further digits leave the value at kMin.
      value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    } else {
      value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
  }
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Without a further separator, end - start is a huge count that substr cuts to the rest. The
    // parts are views into text, which must outlive them.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string decimal_text(std::int64_t value) {
  // Digits from the last, on the value's own side of zero, so that the
  // int64 minimum needs no negation.
  std::string digits;
  std::int64_t rest = value;
  do {
    const int digit = static_cast<int>(rest % 10);
    // The remainder takes the sign of the value: -8 % 10 is -8, so the digit is negated, which
    // cannot overflow.
    digits.push_back(static_cast<char>('0' + (digit < 0 ? -digit : digit)));
    rest /= 10;
  } while (rest != 0);
  if (value < 0) digits.push_back('-');
  return {digits.rbegin(), digits.rend()};
}

std::string full_width_decimal(std::int64_t value) { return to_full_width(decimal_text(value)); }

// A negative count cast to size_t would ask for an enormous string.
std::string blanks(int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : ""; }

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
                       pattern[i + 1] <= '9' && pattern[i + 2] == '}';
    // values.size() marks "no value here": with two values, "{3}" gives index 2 and its brace is
    // copied as plain text. Inserted values are not scanned for places again.
    const std::size_t value = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (value < values.size()) {
      text += values.begin()[value];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace tenarika
