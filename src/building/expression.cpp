#include "building/expression.h"

#include "platform/screen.h"
#include "platform/text.h"

namespace tenarika {
namespace {

// Widths of elements 1 to count.
int width_before(const BuildingState& b, int count) {
  int width = 0;
  for (int j = 0; j < count; ++j) width += element_width(b, b.GDATAF[j]);
  return width;
}

// text with count characters from offset (0-based, in characters) replaced by insert.
std::string splice_characters(std::string_view text, int offset, int count, std::string_view insert) {
  return PfKLEFT24(text, offset) + std::string(insert) + PfKMID24(text, offset + count + 1, PfKLEN(text));
}

}  // namespace

const Token& palette_token(int item) { return kTokens[item - 1]; }

int code_value(char code) { return code == '0' ? 10 : code - '0'; }

bool is_number(char code) {
  const int v = code_value(code);
  return v >= 1 && v <= 4;
}

int element_width(const BuildingState& b, char code) {
  return is_number(code) ? b.SHOKILEN[code_value(code)] : 1;
}

int element_span(const BuildingState& b, char code) { return 16 * element_width(b, code) + 16; }

std::string_view element_text(const BuildingState& b, char code) {
  return is_number(code) ? std::string_view(b.SHOKIDSP[code_value(code)])
                         : palette_token(code_value(code) - 4).display;
}

void start_expression(BuildingState& b, const std::array<std::string, 5>& SHOKI) {
  b.GDATA.clear();
  b.GDATAH.clear();
  for (int k = 1; k <= 4; ++k) {
    b.SHOKIDSP[k] = PfAKCNV24(SHOKI[k]);
    b.GDATA += b.SHOKIDSP[k];
    b.GDATAH += PfKACNV24(b.SHOKIDSP[k]);
    b.SHOKILEN[k] = PfKLEN(b.SHOKIDSP[k]);
  }
  b.GDATAF = "1234";
}

void insert_token(BuildingState& b, int item, int position) {
  const Token& token = palette_token(item);
  const int p = position - 1;  // SDICHIF: the elements before the token
  const int offset = width_before(b, p);
  b.GDATAF.insert(b.GDATAF.begin() + p, token.code);
  b.GDATA = splice_characters(b.GDATA, offset, 0, token.display);
  b.GDATAH.insert(static_cast<std::size_t>(offset), token.half);
}

Deletion delete_token(BuildingState& b, int position) {
  const char code = b.GDATAF[position - 1];
  if (is_number(code)) return Deletion::NumberRefused;
  const int offset = width_before(b, position - 1);
  b.GDATAF.erase(static_cast<std::size_t>(position - 1), 1);
  b.GDATA = splice_characters(b.GDATA, offset, 1, "");
  b.GDATAH.erase(static_cast<std::size_t>(offset), 1);
  return Deletion::Deleted;
}

int element_count(const BuildingState& b) { return static_cast<int>(b.GDATAF.size()); }

int element_x(const BuildingState& b, int j) {
  int x = b.SDX0;
  for (int k = 0; k < j - 1; ++k) x += element_span(b, b.GDATAF[k]);
  return x;
}

bool token_fits(const BuildingState& b) {
  constexpr int kTokenSpan = 32;
  return element_x(b, element_count(b) + 1) + kTokenSpan <= kScreenWidth;
}

int written_end(const BuildingState& b) { return b.SDX0 + 16 * PfKLEN(b.GDATA); }

bool numbers_adjacent(BuildingState& b) {
  b.FICHI0 = PfINSTR(b.GDATAF, "1");
  for (char k = '2'; k <= '4'; ++k) {
    b.FICHI1 = PfINSTR(b.GDATAF, std::string(1, k));
    if (b.FICHI1 - b.FICHI0 == 1) return true;
    b.FICHI0 = b.FICHI1;
  }
  return false;
}

}  // namespace tenarika
