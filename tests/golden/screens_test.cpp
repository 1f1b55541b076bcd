// Every screen and mode of the program as the pupil meets it, each kept
// whole as a golden file (support/golden.h): the text layer, the screen
// read out as text, the choices it offers and the picture's hash. `make
// golden` rewrites them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/flow.h"
#include "frame/link.h"
#include "listing/hint.h"
#include "picture/screen_text.h"
#include "support/golden.h"
#include "support/kanji_grades.h"
#include "support/key_scripts.h"
#include "support/number_length.h"
#include "support/scripted_program.h"
#include "support/tap_scripts.h"

namespace tenarika::testing {
namespace {

struct ScreenCase {
  const char* name;
  std::string keys;
  std::uint32_t puzzle_seed = 1;
  std::string link = "";  // the page's query the program starts with
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

const std::string kNumbers = "{F1}1{Enter}2{Enter}3{Enter}4{Enter}";

// The numbers accepted and the target typed and accepted; the value hidden,
// or shown.
std::string palette_for(const char* target, bool shown = false) {
  return kNumbers + "{F1}" + target + "{Enter}{F1}" + (shown ? "{F2}" : "{F1}");
}

const std::string kDelete = palette_key(PaletteChoice::Delete);

// Two puzzles of a teacher's, the first solved: ８÷（３－８÷３）＝２４.
constexpr const char* kLesson = "?q=8,3,8,3=24;1,1,1,1";
const std::string kLessonJudged = "{F1}{F1}{F1}" + completing_keys("#/(#-#/#)");
// つぎの問題, the last item of the outcome menu here.
const std::string kNextPuzzle = "{F8}";

// "ヒントを見る" (F7) and a key after each hint, up to the first hint of a
// stage, which stays.
std::string hints_up_to(HintStage stage) {
  std::string keys = "{F7}";
  for (int hint = 2; hint <= hint_number(stage); ++hint) keys += "x{F7}";
  return keys;
}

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
      {"NumberEntryRefusedOneTooMany", "{F1}" + kOneCharacterTooMany},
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
      {"NumberRefused", palette + insert_keys(Symbol::Plus, 2) + deletion_keys("#+###", 1)},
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
      {"FollowUpMenu", judged + "{F5}x"},
      {"NothingReaches",
       "{F1}1{Enter}1{Enter}1{Enter}1{Enter}{F1}100{Enter}{F1}{F1}" + completing_keys("#+#+#+#") + "{F5}"},
      {"JudgedRightNotInTheListing", palette + completing_keys("#-(-#)+#+#")},
      {"HintOfTheCount", judged + hints_up_to(HintStage::Count)},
      {"HintOfTheShape", judged + hints_up_to(HintStage::Shape)},
      {"OutcomeMenuAfterAHint", judged + "{F7}x"},
      {"PlainListing", judged + "{F5}x{F3}"},
      // What a pupil of primary school knows: the expressions below 0 after
      // a subheading, all of them for 3 8 2 4 → 10; every line of an
      // expression found marked, another bracketing of it no new find; the
      // hints of every expression found.
      {"PlainListingBelowZeroOnly", "{F1}3{Enter}8{Enter}2{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" +
                                        completing_keys("(#-#)*(#-#)") + "{F5}{F3}"},
      {"ListingWithAnExpressionFound", judged + "{F5}"},
      {"AnotherBracketingOfAnExpressionFound", judged + "{F1}" + completing_keys("#+(#+#)+#")},
      {"HintOfEveryExpressionFound", "{F1}8{Enter}3{Enter}8{Enter}3{Enter}{F1}24{Enter}{F1}{F1}" +
                                         completing_keys("#/(#-#/#)") + hints_up_to(HintStage::Shape)},
      // Which line: parentheses around a negated line change nothing; a
      // typed sign that stands as the operator leaves its number without it.
      {"NegatedLineInParentheses", palette + completing_keys("(-(#*#-#*#))")},
      {"TypedSignAsTheOperator",
       "{F1}1{Enter}-3{Enter}0{Enter}5{Enter}{F1}6{Enter}{F1}{F1}" + completing_keys("##*#+#")},
      {"ListingAfterThePlainListing", judged + "{F5}x{F3}{F3}x"},
      {"PuzzleLevels", "{F3}"},
      {"PuzzleConfirmation", "{F3}{F1}"},
      {"PuzzleDisplayChoice", "{F3}{F1}{F1}"},
      {"PuzzleExpression", "{F3}{F1}{F1}{F1}", 2},
      {"HardPuzzleExpression", "{F3}{F3}{F1}{F1}"},
      {"PuzzleJudged", "{F3}{F2}{F1}{F1}" + completing_keys("#+#+#+#")},
      {"NextPuzzle", "{F3}{F2}{F1}{F1}" + completing_keys("#+#+#+#") + "{F8}"},
      // The pupil's road without traps, as the screen shows it and reads it
      // out. A palette choice while placing a symbol changes the symbol,
      // the cursor where it stands; a digit picks the item, which keeps
      // （選択中）; Enter then inserts.
      {"PlacingAnotherSymbol",
       palette + palette_key(Symbol::Plus) + "{Right}{Right}" + palette_key(Symbol::Times)},
      {"PlacingAfterADigit", palette + palette_key(Symbol::Plus) + "{Right}3"},
      {"AnotherSymbolInserted",
       palette + palette_key(Symbol::Plus) + "{Right}{Right}" + palette_key(Symbol::Times) + "{Enter}"},
      // Delete mode starts on the first symbol and its prompt says what to
      // do; Escape leaves it; with no symbol 取消 says so.
      {"DeleteModeOnTheFirstSymbol", palette + insert_keys(Symbol::Minus, 3) + kDelete},
      {"DeleteModeLeftByEscape", palette + insert_keys(Symbol::Minus, 3) + kDelete + "{Esc}"},
      {"NoSymbolToDelete", palette + kDelete},
      // Every wait for a key says so; a listing is left by Escape: 0 0 1 1
      // and 0 list 146 lines on 15 pages.
      {"ListingLeftByEscape", "{F1}0{Enter}0{Enter}1{Enter}1{Enter}{F1}0{Enter}{F1}{F1}" +
                                  completing_keys("#*#*#*#") + "{F5}x{Esc}"},
      // A refused number says why until the next key; what an input method
      // types counts as its keys, and the number being typed reads as one.
      {"NumberRefusedWithItsExplanation", "{F1}5-{Enter}"},
      {"NumberExplanationGoneWithTheNextKey", "{F1}5-{Enter}{BS}"},
      {"NumberTypedWithAnInputMethod", "{F1}ー１２"},
      {"NumberTakenBack", "{F1}10{BS}"},
      // The judge reads the band as it shows it.
      {"SignAfterAClosingParenthesis",
       "{F1}5{Enter}+3{Enter}2{Enter}1{Enter}{F1}5{Enter}{F1}{F1}" + completing_keys("(#)#-#-#")},
      {"TwoSignsAtTheStart",
       "{F1}-4{Enter}2{Enter}3{Enter}1{Enter}{F1}2{Enter}{F1}{F1}" + completing_keys("+#+#+#+#")},
      // The working puts fractions in （ ）.
      {"WorkingWithFractions",
       "{F1}8{Enter}3{Enter}8{Enter}3{Enter}{F1}24{Enter}{F1}{F1}" + completing_keys("#/(#-#/#)") + "{F6}"},
      // A listed line longer than 27 full-width characters, built half-width.
      {"LongListedLineBuilt", "{F1}-99{Enter}-99{Enter}-99{Enter}-99{Enter}{F1}0{Enter}{F1}{F1}" +
                                  completing_keys("-((#)+((#)-((#)+(#))))")},
      // The operators made for the band's stretch, with the gaps and
      // judged.
      {"OperatorsInTheBand", palette + insert_keys(Symbol::Times, 2) + insert_keys(Symbol::Plus, 4) +
                                 insert_keys(Symbol::Divide, 6)},
      {"OperatorsJudged", palette + completing_keys("#*#+#/#")},
      // A teacher's puzzles by link.
      {"LinkFault", "", 1, "?q=1,1,9,a"},
      {"LinkFaultAfterTheWordsSwitch", "{F4}", 1, "?q=1,1,9,9;8,3,8,3=" + kOneCharacterTooMany},
      {"LessonNumbers", "", 1, kLesson},
      {"LessonTarget", "{F1}", 1, kLesson},
      {"LessonTargetRetyped", "{F1}{F2}", 1, kLesson},
      {"LessonDisplayChoice", "{F1}{F1}", 1, kLesson},
      {"LessonJudged", kLessonJudged, 1, kLesson},
      {"LessonNextPuzzle", kLessonJudged + kNextPuzzle, 1, kLesson},
      {"LessonSummary",
       kLessonJudged + kNextPuzzle + "{F1}{F1}{F1}" + completing_keys("#+#+#+#") + kNextPuzzle, 1, kLesson},
      {"LessonOnTheTitle", "{F1}{F1}{F1}" + palette_key(PaletteChoice::MainMenu), 1, kLesson},
      // 終わり in the middle of a lesson asks first.
      {"LessonEndAsked", "{F1}{F1}{F1}" + palette_key(PaletteChoice::MainMenu) + "{F2}", 1, kLesson},
      {"AnswersKeptBack", judged, 1, "?answers=off"},
      {"LessonAnswersKeptBack", kLessonJudged, 1, std::string(kLesson) + "&answers=off"},
  };
}

// The link with the easy words chosen too.
std::string easy_words_link(const std::string& link) {
  return (link.empty() ? "?" : link + "&") + "words=easy";
}

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, AreAsTheirGoldenFilesKeepThem) {
  const ScreenCase& c = GetParam();
  ScriptedProgram p(c.keys, c.puzzle_seed, read_link(c.link));
  run_program(p.program);
  expect_golden(c.name, c.link, c.keys, p.program.console.beep_count(), p.program.console.screen());
  EXPECT_EQ(p.program.console.glyphless_count(), 0);
}

// The choices a screen offers are its menu's items in their order, and a
// tap where each says, as the page's controls tap, leaves the same screen
// as its function key (its digit and Enter).
TEST_P(Screens, OfferChoicesThatATapChoosesAsTheirDigitDoes) {
  const ScreenCase& c = GetParam();
  const auto after = [&](const std::string& keys) {
    ScriptedProgram p(keys, c.puzzle_seed, read_link(c.link));
    run_program(p.program);
    return golden_record(c.link, "", p.program.console.beep_count(), p.program.console.screen());
  };
  ScriptedProgram shown(c.keys, c.puzzle_seed, read_link(c.link));
  run_program(shown.program);
  const std::vector<Choice>& choices = shown.program.console.screen().choices;
  for (std::size_t k = 1; k <= choices.size(); ++k) {
    const Choice& choice = choices[k - 1];
    EXPECT_EQ(after(c.keys + tap(choice.x, choice.y)), after(c.keys + "{F" + std::to_string(k) + "}"))
        << "choice " << k << ", " << choice.text;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Screens, ::testing::ValuesIn(screen_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every screen again in easy words, kept in easy/. Its layout fits them:
// they are read out in as many lines as the ordinary words, none running
// on to another row.
TEST_P(Screens, InEasyWordsAreAsTheirGoldenFilesKeepThem) {
  const ScreenCase& c = GetParam();
  const std::string link = easy_words_link(c.link);
  ScriptedProgram p(c.keys, c.puzzle_seed, read_link(link));
  run_program(p.program);
  const Screen& screen = p.program.console.screen();
  ScriptedProgram ordinary(c.keys, c.puzzle_seed, read_link(c.link));
  run_program(ordinary.program);
  EXPECT_EQ(screen_text(screen).size(), screen_text(ordinary.program.console.screen()).size());
  expect_golden("easy/" + std::string(c.name), link, c.keys, p.program.console.beep_count(), screen);
  EXPECT_EQ(p.program.console.glyphless_count(), 0);
  // Kanji of the first two school years only, on the screen and read out,
  // unless the pupil switched to the ordinary words.
  if (p.program.words != word_set_named("easy")) return;
  const std::string later = later_kanji(golden_record(link, "", 0, screen));
  EXPECT_TRUE(later.empty()) << "kanji of a later school year: " << later;
}

}  // namespace
}  // namespace tenarika::testing
