#include "entry/numeric_entry.h"

#include "platform/keys.h"
#include "platform/text.h"

namespace tenarika {
namespace {

constexpr int kMaxCharacters = 3;
constexpr int kCharacterColour = 13;

// The ready mark shows while Enter would accept the field.
void draw_ready_mark(Runtime& rt) { rt.PsSYMBOL40("⊿", 624, 360, 1, 1, 15, -1); }
void erase_ready_mark(Runtime& rt) { rt.PsLINE(624, 360, 639, 380, 0, LineKind::FilledBox); }

bool is_entry_key(const std::string& key) {
  return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '+' || key[0] == '-');
}

// The cursor stands three text rows below the field, under the next free
// position.
void locate_cursor(Runtime& rt, EntryState& e) {
  e.ULX = (e.DSPX / 16) * 2;
  e.ULY = e.DSPY / 16;
  rt.PsLOCATE(e.ULX, e.ULY + 3);
}

void ULDRAW(Runtime& rt, EntryState& e) {
  locate_cursor(rt, e);
  rt.PsCOLOR(6, 1);
  rt.PsPRINT5("￣￣￣");
}

void ULERASE(Runtime& rt, EntryState& e) {
  locate_cursor(rt, e);
  rt.PsCOLOR(7, 4);
  rt.PsPRINT5(PfSPC(10));
}

void LENCHECK(Runtime& rt, const EntryState& e) {
  if (PfKLEN(e.ANSWER[0]) >= 1) draw_ready_mark(rt);
}

void take_back_last_character(Runtime& rt, EntryState& e) {
  ULERASE(rt, e);
  e.DSPX -= e.MB;
  rt.PsLINE(e.DSPX, e.DSPY, e.DSPX + e.MB, e.DSPY + e.MB, 0, LineKind::FilledBox);
  --e.KETA;
  e.ANSWER[0] = PfKLEFT24(e.ANSWER[0], e.KETA);
  erase_ready_mark(rt);
  LENCHECK(rt, e);
}

void type_character(Runtime& rt, EntryState& e) {
  ULERASE(rt, e);
  rt.PsSYMBOL40(PfAKCNV24(e.ANS), e.DSPX, e.DSPY0, e.BAI, e.BAI, kCharacterColour);
  e.DSPX += e.MB;
  ++e.KETA;
  e.ANSWER[0] += e.ANS;
  // A fourth character shows for a moment and is taken back without a beep.
  if (PfKLEN(e.ANSWER[0]) > kMaxCharacters) {
    take_back_last_character(rt, e);
  } else {
    LENCHECK(rt, e);
  }
}

}  // namespace

void NUMENTRY(Runtime& rt, EntryState& e) {
  e.ANSWER[0].clear();
  e.KETA = 0;
  e.BAI = 3;
  e.DSPX = 10;
  e.DSPY = 200;
  e.DSPY0 = 200;
  e.MB = 16 * e.BAI;
  for (;;) {
    ULDRAW(rt, e);
    e.ANS = rt.PfINPUT241(1);
    if (e.ANS == ENTER && !e.ANSWER[0].empty()) {
      erase_ready_mark(rt);
      ULERASE(rt, e);
      e.SHOKI = e.ANSWER[0];
      return;
    }
    if (e.ANS == BACKSPACE && e.KETA > 0) {
      take_back_last_character(rt, e);
    } else if (is_entry_key(e.ANS)) {
      type_character(rt, e);
    } else {
      rt.PsBEEP();  // Backspace or Enter on an empty field, or a key the field does not take
    }
  }
}

}  // namespace tenarika
