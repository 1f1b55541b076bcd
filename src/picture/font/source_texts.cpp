#include "picture/font/source_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/utf8.h"

namespace tenarika::font_build {
namespace {

bool is_identifier_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The identifier characters just before position i: a literal's prefix
// (u8, u, U, L, with R for a raw string), or the digits of a number when a
// quote separates its digits.
std::string_view prefix_before(std::string_view source, std::size_t i) {
  std::size_t start = i;
  while (start > 0 && is_identifier_character(source[start - 1])) --start;
  return source.substr(start, i - start);
}

// A literal's characters: a narrow one holds UTF-8 bytes, where \x and octal
// escapes give bytes; in a wide one (u, U, L) they give code points.
class LiteralText {
 public:
  explicit LiteralText(bool wide) : wide_(wide) {}

  void add_byte(char c) { bytes_ += c; }
  void add_code(std::uint32_t code) { append_utf8(bytes_, static_cast<char32_t>(code)); }
  // The value of a \x or octal escape.
  void add_unit(std::uint32_t value) {
    if (wide_) {
      add_code(value);
    } else {
      bytes_ += static_cast<char>(value & 0xFF);
    }
  }
  std::u32string characters() const { return decode_utf8(bytes_); }

 private:
  bool wide_;
  std::string bytes_;
};

// Reads the escape that starts after the backslash at i; i moves past it.
void read_escape(std::string_view source, std::size_t& i, LiteralText& text) {
  static constexpr std::string_view kSimple = "abfnrtv";
  static constexpr std::string_view kSimpleValues = "\a\b\f\n\r\t\v";
  const char c = source[i];
  const auto read_digits = [&](std::size_t most, auto accepts, int base) {
    std::uint32_t value = 0;
    for (std::size_t n = 0; n < most && i < source.size() && accepts(source[i]); ++n, ++i) {
      const char d = source[i];
      value = value * base + static_cast<std::uint32_t>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
    }
    return value;
  };
  if (c == 'u' || c == 'U') {
    ++i;
    text.add_code(read_digits(c == 'u' ? 4 : 8, is_hex_digit, 16));
  } else if (c == 'x') {
    ++i;
    text.add_unit(read_digits(8, is_hex_digit, 16));
  } else if (c >= '0' && c <= '7') {
    text.add_unit(read_digits(
        3, [](char d) { return d >= '0' && d <= '7'; }, 8));
  } else if (const std::size_t simple = kSimple.find(c); simple != std::string_view::npos) {
    text.add_byte(kSimpleValues[simple]);
    ++i;
  } else {
    text.add_byte(c);  // \\ \' \" \? and a line continuation's newline
    ++i;
  }
}

// The literal whose opening quote is at i; i moves past its closing quote.
std::u32string read_literal(std::string_view source, std::size_t& i, bool wide) {
  const char quote = source[i++];
  LiteralText text(wide);
  while (i < source.size() && source[i] != quote) {
    if (source[i] == '\\' && i + 1 < source.size()) {
      ++i;
      read_escape(source, i, text);
    } else {
      text.add_byte(source[i++]);
    }
  }
  ++i;
  return text.characters();
}

// A raw string R"delimiter(...)delimiter" whose opening quote is at i.
std::u32string read_raw_string(std::string_view source, std::size_t& i) {
  const std::size_t open = source.find('(', i);
  if (open == std::string_view::npos) {
    i = source.size();
    return {};
  }
  const std::string closing = ")" + std::string(source.substr(i + 1, open - i - 1)) + "\"";
  const std::size_t close = source.find(closing, open);
  const std::size_t end = close == std::string_view::npos ? source.size() : close;
  i = close == std::string_view::npos ? source.size() : close + closing.size();
  return decode_utf8(source.substr(open + 1, end - open - 1));
}

bool is_wide_prefix(std::string_view prefix) {
  return !prefix.empty() &&
         (prefix[0] == 'U' || prefix[0] == 'L' || (prefix[0] == 'u' && !prefix.starts_with("u8")));
}

}  // namespace

std::u32string literal_characters(std::string_view source) {
  static constexpr std::array<std::string_view, 5> kCharacterPrefixes = {"", "u8", "u", "U", "L"};
  static constexpr std::array<std::string_view, 5> kRawPrefixes = {"R", "u8R", "uR", "UR", "LR"};
  std::u32string characters;
  std::size_t i = 0;
  while (i < source.size()) {
    const std::string_view rest = source.substr(i);
    const std::string_view prefix = prefix_before(source, i);
    if (rest.starts_with("//")) {
      i = source.find('\n', i);
    } else if (rest.starts_with("/*")) {
      const std::size_t end = source.find("*/", i + 2);
      i = end == std::string_view::npos ? end : end + 2;
    } else if (rest[0] == '"' &&
               std::find(kRawPrefixes.begin(), kRawPrefixes.end(), prefix) != kRawPrefixes.end()) {
      characters += read_raw_string(source, i);
    } else if (rest[0] == '"' ||
               (rest[0] == '\'' && std::find(kCharacterPrefixes.begin(), kCharacterPrefixes.end(), prefix) !=
                                       kCharacterPrefixes.end())) {
      characters += read_literal(source, i, is_wide_prefix(prefix));
    } else {
      ++i;  // code, or a quote between the digits of a number
    }
  }
  return characters;
}

}  // namespace tenarika::font_build
