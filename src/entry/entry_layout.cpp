#include "entry/entry_layout.h"

#include "platform/text.h"

namespace tenarika {

void draw_prompt(Runtime& rt, std::string_view text) { rt.PsSYMBOL40(text, 0, 80, 1, 2, 13); }

void blank_menu_rows(Runtime& rt, EntryState& entry, int rows) {
  for (entry.M = 1; entry.M <= rows; ++entry.M) {
    rt.PsLOCATE(0, 7 + entry.M);
    rt.PsPRINTs(PfSPC(30));
  }
}

void choose(Runtime& rt, MenuState& menu, std::initializer_list<std::string_view> items) {
  int item = 0;
  for (std::string_view text : items) menu.MSGNEXT[++item] = text;
  menu.NY = 7;
  menu.NX = 8;
  menu.NSSU = item;
  menu.HYS = 1;
  MENUSELECT(rt, menu);
}

}  // namespace tenarika
