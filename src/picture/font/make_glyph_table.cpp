// Build tool: writes the glyph table (glyph_table.h) as C++ source.
//
//   make_glyph_table UNIFONT_HEX OUTPUT_CPP SOURCE...
//
// UNIFONT_HEX is GNU Unifont in its .hex form, one glyph a line,
// "CODE:BITMAP", the bitmap 16 rows of 8 pixels (32 hex digits) or of 16
// pixels (64 hex digits). The table holds the characters that the program
// can draw: those of the string and character literals of its sources, the
// printable ASCII characters and their full-width forms (numbers and signs
// are shown full-width, and typed half-width), and the program's own glyphs,
// which stand in for the font's; and, apart, the program's glyphs for text
// drawn three times as tall as wide. A character of the sources that has no
// glyph is an error.
//
// The width rule of the text functions is checked against code page 932
// too: a character is full-width exactly when it takes two bytes there.

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "picture/font/own_glyphs.h"
#include "picture/font/source_texts.h"
#include "text/text.h"
#include "text/utf8.h"

namespace {

using tenarika::font_build::Rows;

struct UnifontGlyph {
  int width = 8;
  Rows rows{};  // left-aligned: bit 15 is the leftmost pixel
};

std::string hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

bool parse_line(const std::string& line, char32_t& code, UnifontGlyph& glyph) {
  std::size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  std::string bitmap = line.substr(colon + 1);
  if (bitmap.size() != 32 && bitmap.size() != 64) return false;
  std::size_t digits_per_row = bitmap.size() / 16;
  glyph.width = bitmap.size() == 32 ? 8 : 16;
  try {
    code = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    for (int r = 0; r < 16; ++r) {
      unsigned long row = std::stoul(bitmap.substr(r * digits_per_row, digits_per_row), nullptr, 16);
      glyph.rows[r] = static_cast<std::uint16_t>(glyph.width == 8 ? row << 8 : row);
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool read_unifont(const char* path, std::map<char32_t, UnifontGlyph>& glyphs) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_glyph_table: cannot read " << path << "\n";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    char32_t code = 0;
    UnifontGlyph glyph;
    if (!parse_line(line, code, glyph)) {
      std::cerr << path << ":" << number << ": not a glyph line\n";
      return false;
    }
    glyphs[code] = glyph;
  }
  return true;
}

// The code point that a byte sequence of code page 932 stands for, or -1
// when it is not exactly one character.
long decode_cp932(iconv_t cd, const std::string& bytes) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  unsigned char out[8];
  char* out_at = reinterpret_cast<char*>(out);
  std::size_t out_left = sizeof out;
  if (iconv(cd, &in, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1)) return -1;
  if (in_left != 0 || sizeof out - out_left != 4) return -1;
  return out[0] | out[1] << 8 | out[2] << 16 | static_cast<long>(out[3]) << 24;
}

// Control characters draw nothing.
bool drawable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

// Whether display_width gives every drawable character of code page 932 as
// many columns as it takes bytes there, found by asking iconv to decode every
// byte and byte pair.
bool widths_agree_with_cp932() {
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::cerr << "make_glyph_table: iconv knows no CP932\n";
    return false;
  }
  bool agree = true;
  auto check = [&](const std::string& bytes) {
    long code = decode_cp932(cd, bytes);
    if (code < 0 || !drawable(static_cast<char32_t>(code)) ||
        tenarika::display_width(static_cast<char32_t>(code)) == static_cast<int>(bytes.size())) {
      return;
    }
    std::cerr << "make_glyph_table: U+" << hex(static_cast<unsigned>(code), 4) << " is " << bytes.size()
              << " bytes in code page 932 but display_width says "
              << tenarika::display_width(static_cast<char32_t>(code)) << "\n";
    agree = false;
  };
  for (int lead = 0; lead < 256; ++lead) {
    check(std::string(1, static_cast<char>(lead)));
    for (int trail = 0; trail < 256; ++trail) check({static_cast<char>(lead), static_cast<char>(trail)});
  }
  iconv_close(cd);
  return agree;
}

// The characters that the program can draw besides those of its own
// glyphs, each with where it comes from.
bool characters_to_keep(int source_count, char** sources, std::map<char32_t, std::string>& characters) {
  for (char32_t c = 0x20; c < 0x7F; ++c) {
    characters.emplace(c, "printable ASCII");
    const std::u32string full_width =
        tenarika::decode_utf8(tenarika::to_full_width(tenarika::encode_utf8(c)));
    characters.emplace(full_width[0], "full-width form of printable ASCII");
  }
  for (int i = 0; i < source_count; ++i) {
    std::ifstream in(sources[i], std::ios::binary);
    if (!in) {
      std::cerr << "make_glyph_table: cannot read " << sources[i] << "\n";
      return false;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (char32_t c : tenarika::font_build::literal_characters(source)) {
      if (drawable(c)) characters.emplace(c, sources[i]);
    }
  }
  return true;
}

// The glyph in a cell of the character's width: an 8-pixel glyph in a
// 16-pixel cell is centred, a 16-pixel glyph in an 8-pixel cell keeps its
// left half.
Rows cell_rows(const UnifontGlyph& glyph, int cell_width) {
  Rows rows = glyph.rows;
  for (std::uint16_t& row : rows) {
    if (glyph.width == 8 && cell_width == 16) row = static_cast<std::uint16_t>(row >> 4);
    if (glyph.width == 16 && cell_width == 8) row &= 0xFF00;
  }
  return rows;
}

struct Table {
  std::map<char32_t, Rows> glyphs;
  std::vector<char32_t> own;          // the program's own glyphs
  std::vector<char32_t> cut_in_half;  // drawn 16 wide, half-width here
  std::vector<char32_t> centred;      // drawn 8 wide, full-width here
};

// The table of the characters, or nullopt when one of them has no glyph or
// lies beyond the 16-bit codes of the table.
std::optional<Table> make_table(const std::map<char32_t, std::string>& characters,
                                const std::map<char32_t, UnifontGlyph>& unifont) {
  Table table;
  bool complete = true;
  for (const tenarika::font_build::OwnGlyph& own : tenarika::font_build::own_glyphs()) {
    table.glyphs[own.code] = own.rows;
    table.own.push_back(own.code);
  }
  for (const auto& [code, source] : characters) {
    if (table.glyphs.contains(code)) continue;
    const auto found = unifont.find(code);
    if (found == unifont.end() || code > 0xFFFF) {
      std::cerr << "make_glyph_table: U+" << hex(code, 4) << " of " << source
                << (code > 0xFFFF ? " lies beyond the table's 16-bit codes\n"
                                  : " has no glyph in the font\n");
      complete = false;
      continue;
    }
    const int cell_width = tenarika::display_width(code) * 8;
    if (found->second.width > cell_width) table.cut_in_half.push_back(code);
    if (found->second.width < cell_width) table.centred.push_back(code);
    table.glyphs[code] = cell_rows(found->second, cell_width);
  }
  if (!complete) return std::nullopt;
  return table;
}

void write_list(std::ostream& out, const char* what, const std::vector<char32_t>& codes) {
  out << "// " << what << ": " << codes.size() << (codes.empty() ? "" : ",");
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out << (i % 12 == 0 ? "\n//  " : "") << " U+" << hex(codes[i], 4);
  }
  out << "\n";
}

void write_rows(std::ostream& out, const std::map<char32_t, Rows>& glyphs) {
  for (const auto& [code, rows] : glyphs) {
    out << "    {";
    for (std::size_t r = 0; r < rows.size(); ++r) out << (r == 0 ? "0x" : ",0x") << hex(rows[r], 4);
    out << "},  // U+" << hex(code, 4) << "\n";
  }
}

// The glyphs of text drawn three times as tall as wide, sorted by code point.
std::map<char32_t, Rows> stretched_table() {
  std::map<char32_t, Rows> glyphs;
  for (const tenarika::font_build::OwnGlyph& own : tenarika::font_build::stretched_glyphs())
    glyphs[own.code] = own.rows;
  return glyphs;
}

void write_table(std::ostream& out, const Table& table, const char* source) {
  std::size_t count = table.glyphs.size();
  out << "// Made by make_glyph_table from " << source << " and the program's texts; do not edit.\n"
      << "// " << count << " glyphs, " << count * (sizeof(char16_t) + sizeof(Rows)) << " bytes.\n";
  write_list(out, "The program's own glyphs", table.own);
  write_list(out, "Drawn 16 wide, half-width here (left half kept)", table.cut_in_half);
  write_list(out, "Drawn 8 wide, full-width here (centred)", table.centred);
  out << "\n#include \"picture/font/glyph_table.h\"\n\nnamespace tenarika::font_table {\n\n"
      << "const std::size_t kGlyphCount = " << count << ";\n\nconst char16_t kGlyphCodes[] = {";
  std::size_t i = 0;
  for (const auto& [code, rows] : table.glyphs) {
    out << (i++ % 12 == 0 ? "\n   " : "") << " 0x" << hex(code, 4) << ",";
  }
  out << "\n};\n\nconst std::uint16_t kGlyphRows[][16] = {\n";
  write_rows(out, table.glyphs);
  out << "};\n\n";
  const std::map<char32_t, Rows> stretched = stretched_table();
  out << "const std::size_t kStretchedCount = " << stretched.size()
      << ";\n\nconst char16_t kStretchedCodes[] = {";
  for (const auto& [code, rows] : stretched) out << " 0x" << hex(code, 4) << ",";
  out << " };\n\nconst std::uint16_t kStretchedRows[][16] = {\n";
  write_rows(out, stretched);
  out << "};\n\n}  // namespace tenarika::font_table\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_glyph_table UNIFONT_HEX OUTPUT_CPP SOURCE...\n";
    return 2;
  }
  std::map<char32_t, UnifontGlyph> unifont;
  std::map<char32_t, std::string> characters;
  if (!read_unifont(argv[1], unifont) || !widths_agree_with_cp932() ||
      !characters_to_keep(argc - 3, argv + 3, characters)) {
    return 1;
  }
  const std::optional<Table> table = make_table(characters, unifont);
  if (!table) return 1;

  std::ofstream out(argv[2]);
  write_table(out, *table, argv[1]);
  out.close();
  if (!out) {
    std::cerr << "make_glyph_table: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
