#include "support/kanji_grades.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/utf8.h"

namespace tenarika::testing {
namespace {

// Installed by scripts/install-deps.sh.
constexpr const char* kDictionary = "/usr/share/edict/kanjidic2.xml.gz";

std::string read_gzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
  std::string text;
  char buffer[1 << 16];
  for (int n; (n = gzread(file, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  gzclose(file);
  return text;
}

// The text between open and close after position from, or nothing when the
// character's entry ends first.
std::optional<std::string_view> element(std::string_view xml, std::size_t from, std::size_t entry_end,
                                        std::string_view open, std::string_view close) {
  const std::size_t start = xml.find(open, from);
  if (start == std::string_view::npos || start > entry_end) return std::nullopt;
  const std::size_t end = xml.find(close, start);
  return xml.substr(start + open.size(), end - start - open.size());
}

// Every <character> entry's <literal> with its <grade>, where it has one.
std::unordered_map<char32_t, int> read_grades() {
  const std::string xml = read_gzip(kDictionary);
  std::unordered_map<char32_t, int> grades;
  const std::string_view text = xml;
  for (std::size_t at = text.find("<character>"); at != std::string_view::npos;
       at = text.find("<character>", at + 1)) {
    const std::size_t entry_end = text.find("</character>", at);
    const auto literal = element(text, at, entry_end, "<literal>", "</literal>");
    const auto grade = element(text, at, entry_end, "<grade>", "</grade>");
    if (!literal || !grade) continue;
    const std::u32string characters = decode_utf8(*literal);
    if (characters.size() == 1) grades[characters[0]] = std::atoi(std::string(*grade).c_str());
  }
  if (grades.empty()) throw std::runtime_error(std::string("no grades in ") + kDictionary);
  return grades;
}

}  // namespace

std::optional<int> kanji_grade(char32_t c) {
  static const std::unordered_map<char32_t, int> grades = read_grades();
  const auto found = grades.find(c);
  if (found == grades.end()) return std::nullopt;
  return found->second;
}

bool is_kanji(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

std::string later_kanji(std::string_view text) {
  std::u32string later;
  for (const char32_t c : decode_utf8(text)) {
    if (!is_kanji(c) || later.find(c) != std::u32string::npos) continue;
    const std::optional<int> grade = kanji_grade(c);
    if (!grade || *grade > 2) later += c;
  }
  return encode_utf8(later);
}

}  // namespace tenarika::testing
