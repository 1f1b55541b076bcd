// Every screen and mode of the program as the pupil meets it, each kept
// whole as a golden file (support/golden.h): the text layer, the screen
// read out as text and the picture's hash. `make golden` rewrites them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/flow.h"
#include "support/golden.h"
#include "support/key_scripts.h"
#include "support/scripted_program.h"

namespace tenarika::testing {
namespace {

struct ScreenCase {
  const char* name;
  std::string keys;
  std::uint32_t puzzle_seed = 1;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

const std::string kNumbers = "{F1}1{Enter}2{Enter}3{Enter}4{Enter}";

// The numbers accepted and the target typed and accepted; the value hidden,
// or shown.
std::string palette_for(const char* target, bool shown = false) {
  return kNumbers + "{F1}" + target + "{Enter}{F1}" + (shown ? "{F2}" : "{F1}");
}

const std::string kDelete = palette_key(PaletteChoice::Delete);

std::vector<ScreenCase> screen_cases() {
  const std::string palette = palette_for("10");
  const std::string judged = palette + completing_keys("#+#+#+#");
  std::string ten_opened = palette;
  for (int i = 0; i < 10; ++i) ten_opened += insert_keys(Symbol::Open, 1);
  return {
      {"Title", ""},
      {"TitleAfterAnArrow", "{Down}"},
      {"TitleDigitChosen", "2"},
      {"NumberEntry", "{F1}"},
      {"NumberEntryTyped", "{F1}-1"},
      {"NumberEntryRefusedFourth", "{F1}1234"},
      {"NumberConfirmation", kNumbers},
      {"NumberCorrection", kNumbers + "{F3}"},
      {"NumberCorrected", kNumbers + "{F3}9{Enter}"},
      {"TargetEntry", kNumbers + "{F1}"},
      {"TargetConfirmation", kNumbers + "{F1}10{Enter}"},
      {"DisplayChoice", kNumbers + "{F1}10{Enter}{F1}"},
      {"Palette", palette},
      {"InsertionCursor", palette + palette_key(Symbol::Plus) + "{Right}{Right}"},
      {"InsertionAtTheEnd", palette + palette_key(Symbol::Open) + "{Right}{Right}{Right}{Right}"},
      {"DeleteHighlight", palette + insert_keys(Symbol::Plus, 2) + kDelete + "{Right}"},
      {"NumberRefused", palette + kDelete + "{Enter}"},
      {"NumbersAdjacent", palette + palette_key(PaletteChoice::Complete)},
      {"TouchingBand", ten_opened},
      {"TouchingBandCursor", ten_opened + palette_key(Symbol::Minus) + "{Right}{Right}{Right}{Right}{Right}"},
      {"SyntaxError", palette + completing_keys("#+#+#+#+")},
      {"SyntaxErrorMended", palette + completing_keys("#+#+#+#+") + "x"},
      {"JudgedRight", judged},
      {"JudgedWrongWithTheValue", palette_for("11", true) + completing_keys("#+#+#+#")},
      {"JudgedWrongWithoutTheValue", palette_for("11") + completing_keys("#+#+#+#")},
      {"DivisionByZero",
       "{F1}1{Enter}2{Enter}2{Enter}3{Enter}{F1}4{Enter}{F1}{F1}" + completing_keys("#/(#-#)+#")},
      {"LongValues",
       "{F1}999{Enter}999{Enter}999{Enter}999{Enter}{F1}-1{Enter}{F1}{F2}" + completing_keys("#/(#*#*#)")},
      {"TheWorking", judged + "{F6}"},
      {"OutcomeMenuAfterTheWorking", judged + "{F6}x"},
      {"ListingWaitingForAKey", palette_for("2") + completing_keys("#+#+#+#") + "{F5}"},
      {"ListingLastPage", palette_for("2") + completing_keys("#+#+#+#") + "{F5}x"},
      {"FollowUpMenu", judged + "{F5}"},
      {"NothingReaches",
       "{F1}1{Enter}1{Enter}1{Enter}1{Enter}{F1}100{Enter}{F1}{F1}" + completing_keys("#+#+#+#") + "{F5}"},
      {"PuzzleConfirmation", "{F3}"},
      {"PuzzleDisplayChoice", "{F3}{F1}"},
      {"PuzzleExpression", "{F3}{F1}{F1}", 2},
  };
}

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, AreAsTheirGoldenFilesKeepThem) {
  const ScreenCase& c = GetParam();
  ScriptedProgram p(c.keys, c.puzzle_seed);
  run_program(p.program);
  expect_golden(c.name, c.keys, p.program.console.beep_count(), p.program.console.screen());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Screens, ::testing::ValuesIn(screen_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika::testing
