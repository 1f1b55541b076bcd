#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/utf8.h"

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
static_assert(kFullWidthKana.size() == 0xFF9F - 0xFF61 + 1);

constexpr char32_t kIdeographicSpace = U'\u3000';
constexpr char32_t kFullWidthOffset = 0xFF01 - 0x21;

char32_t to_full_width(char32_t c) {
  if (c == U' ') return kIdeographicSpace;
  if (c >= 0x21 && c <= 0x7E) return c + kFullWidthOffset;
  if (c >= 0xFF61 && c <= 0xFF9F) return kFullWidthKana[c - 0xFF61];
  return c;
}

char32_t to_half_width(char32_t c) {
  if (c == kIdeographicSpace) return U' ';
  if (c >= 0xFF01 && c <= 0xFF5E) return c - kFullWidthOffset;
  return c;
}

std::string convert(std::string_view text, char32_t (*convert_one)(char32_t)) {
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size();) append_utf8(out, convert_one(decode_next(text, i)));
  return out;
}

// How a text function counts: code page 932 bytes, or characters.
enum class Measure { kBytes, kCharacters };

int size_of(char32_t c, Measure measure) { return measure == Measure::kBytes ? display_width(c) : 1; }

int length(std::u32string_view chars, Measure measure) {
  int total = 0;
  for (char32_t c : chars) total += size_of(c, measure);
  return total;
}

// The characters that lie wholly within the positions first to last
// (1-based, inclusive); a character that straddles either end is left out.
std::string piece(std::string_view text, std::int64_t first, std::int64_t last, Measure measure) {
  std::u32string out;
  std::int64_t position = 1;
  for (char32_t c : decode_utf8(text)) {
    std::int64_t end = position + size_of(c, measure) - 1;
    if (position >= first && end <= last) out.push_back(c);
    position = end + 1;
  }
  return encode_utf8(out);
}

std::string middle(std::string_view text, int start, int count, Measure measure) {
  if (start < 1) return {};
  return piece(text, start, static_cast<std::int64_t>(start) + count - 1, measure);
}

// An empty text contains nothing, not even the empty text; an empty find is
// found at the start of any other text.
int find_position(std::string_view text, std::string_view find, Measure measure) {
  std::u32string chars = decode_utf8(text);
  if (chars.empty()) return 0;
  std::size_t at = chars.find(decode_utf8(find));
  if (at == std::u32string::npos) return 0;
  return 1 + length(std::u32string_view(chars).substr(0, at), measure);
}

// Decimal text of a value rounded to the given number of significant digits:
// plain form for magnitudes from 1e-7 to below 1e16, else the form
// "1.234568E+16". Whole results have no decimal point; a fraction below 1
// has a leading "0" (" 0.5").
std::string decimal_text(double value, int significant_digits) {
  const char* sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return std::string(sign) + "Inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, std::fabs(value));
  std::string text = buffer;
  std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return " 0";
  int digit_count = static_cast<int>(digits.size());
  std::string body;
  if (exponent >= 16 || exponent < -7) {
    body = digits.substr(0, 1) + (digit_count > 1 ? "." + digits.substr(1) : "");
    std::snprintf(buffer, sizeof buffer, "E%+03d", exponent);
    body += buffer;
  } else if (exponent < 0) {
    body = "0." + std::string(-exponent - 1, '0') + digits;
  } else if (digit_count <= exponent + 1) {
    body = digits + std::string(exponent + 1 - digit_count, '0');
  } else {
    body = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return sign + body;
}

}  // namespace

std::string PfAKCNV24(std::string_view text) { return convert(text, to_full_width); }
std::string PfKACNV24(std::string_view text) { return convert(text, to_half_width); }

int PfKLEN(std::string_view text) { return length(decode_utf8(text), Measure::kCharacters); }

std::string PfKLEFT24(std::string_view text, int count) {
  return piece(text, 1, count, Measure::kCharacters);
}

std::string PfKMID24(std::string_view text, int start, int count) {
  return middle(text, start, count, Measure::kCharacters);
}

int PfKINSTR(std::string_view text, std::string_view find) {
  return find_position(text, find, Measure::kCharacters);
}

int PfLEN(std::string_view text) { return length(decode_utf8(text), Measure::kBytes); }

std::string PfLEFT24(std::string_view text, int bytes) { return piece(text, 1, bytes, Measure::kBytes); }

std::string PfMID24(std::string_view text, int start, int bytes) {
  return middle(text, start, bytes, Measure::kBytes);
}

std::string PfRIGHT24(std::string_view text, int bytes) {
  std::int64_t last = PfLEN(text);
  return piece(text, last - bytes + 1, last, Measure::kBytes);
}

int PfINSTR(std::string_view text, std::string_view find) {
  return find_position(text, find, Measure::kBytes);
}

std::string PfSTR242(std::int16_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string PfSTR244(float value) { return decimal_text(value, 7); }
std::string PfSTR248(double value) { return decimal_text(value, 16); }

std::int64_t PfVAL(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  // Accumulated towards the sign's side, so that the int64 minimum is reached.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    int digit = text[i] - '0';
    if (negative) {
      value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    } else {
      value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
  }
  return value;
}

std::string PfCHR24(char32_t code) { return encode_utf8(code); }

char32_t PfASC(std::string_view text) {
  if (text.empty()) return 0;
  return decode_utf8(text.substr(0, 4)).front();
}

std::string PfSPC(int count) { return count > 0 ? std::string(count, ' ') : std::string(); }

std::int16_t PnSTtoI(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -32768.0) return -32768;
  if (value >= 32767.0) return 32767;
  return static_cast<std::int16_t>(std::lround(value));
}

}  // namespace tenarika
