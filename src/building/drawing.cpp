#include "building/drawing.h"

#include "platform/text.h"

namespace tenarika {

void draw_band_text(Runtime& rt, std::string_view text, int x, int y) { rt.PsSYMBOL40(text, x, y, 1, 3, 13); }

void show_message(Runtime& rt, int column, std::string_view text) {
  constexpr int kRow = 22;
  rt.PsCOLOR(2);
  rt.PsLOCATE(column, kRow);
  rt.PsPRINTs(text);
  rt.PfINPUT241(1);
  rt.PsLOCATE(column, kRow);
  rt.PsPRINTs(PfSPC(30));
}

}  // namespace tenarika
