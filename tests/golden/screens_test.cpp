// Every screen and mode of the program as the pupil meets it, each kept
// whole as a golden file (support/golden.h): the text layer, the screen
// read out as text, the choices it offers and the picture's hash. `make
// golden` rewrites them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "entry/number_field.h"
#include "evaluation/evaluator.h"
#include "frame/flow.h"
#include "frame/link.h"
#include "frame/texts.h"
#include "listing/hint.h"
#include "picture/screen_text.h"
#include "search/solution_texts.h"
#include "support/easy_words.h"
#include "support/golden.h"
#include "support/kanji_grades.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/number_length.h"
#include "support/scripted_program.h"
#include "support/tap_scripts.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

struct ScreenCase {
  const char* name;
  std::string keys;
  Shows shows;  // what the case is for, whatever its golden file holds
  std::uint32_t puzzle_seed = 1;
  std::string link = "";  // the page's query the program starts with
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// A text as the read-out gives it in the chosen look: the symbol picked.
std::string chosen(const Texts& words, std::string_view text) {
  return std::string(text) + std::string(words.read_out.chosen);
}

// The prompt of the expression screen for the target.
std::string expression_prompt(const BuildingTexts& texts, std::string_view target) {
  return filled(texts.prompt, {to_full_width(target)});
}

// The confirmation of the target, in words that may name it.
std::string target_confirmation(const EntryTexts& texts, std::string_view target) {
  return filled(texts.target_confirm_prompt, {"", to_full_width(target)});
}

const TypedNumbers kOneToFour{"1", "2", "3", "4"};
const std::string kNumbers = numbers_keys();

// From the numbers typed to the expression screen, the value hidden or
// shown.
std::string palette_for(const std::string& numbers, const char* target, Value value = Value::Hidden) {
  return numbers + target_keys(target, value);
}
std::string palette_for(const char* target, Value value = Value::Hidden) {
  return palette_for(kNumbers, target, value);
}

const std::string kDelete = palette_key(PaletteChoice::Delete);

// The free rule of the numbers' order, and the order 8 1 1 5 of 1 1 5 8.
constexpr const char* kFreeOrder = "?order=free";
constexpr NumberOrder kEightOneOneFive{3, 0, 1, 2};

// Two puzzles of a teacher's, the first solved: ８÷（３－８÷３）＝２４.
constexpr const char* kLesson = "?q=8,3,8,3=24;1,1,1,1";
const std::string kLessonJudged = kAcceptItem + kAcceptItem + kHideValueItem + completing_keys("#/(#-#/#)");

// "ヒントを見る" and a key after each hint, up to the first hint of a
// stage, which stays.
std::string hints_up_to(HintStage stage) {
  std::string keys = kHintsItem;
  for (int hint = 2; hint <= hint_number(stage); ++hint) keys += "x" + kHintsItem;
  return keys;
}

// Every case, its statement in the words of the set given (a row of
// kWordSets): the keys choose items by their texts in the first set's words,
// and a run in other words plays the keys that they chose.
std::vector<ScreenCase> screen_cases(std::size_t words) {
  const std::string palette = palette_for("10");
  const std::string judged = palette + completing_keys("#+#+#+#");
  std::string ten_opened = palette;
  for (int i = 0; i < 10; ++i) ten_opened += insert_keys(Symbol::Open, 1);
  const Texts& w = kWordSets[words].texts;
  // The words that the title's switch leads to.
  const Texts& next = kWordSets[(words + 1) % kWordSets.size()].texts;
  const TitleTexts& t = w.title;
  const EntryTexts& e = w.entry;
  const BuildingTexts& b = w.building;
  const ListingTexts& l = w.listing;
  const std::string entry_prompt = filled(e.number_prompt, {"１"});
  const std::string ten = expression_prompt(b, "10");
  const std::string ten_turned = page_turn_keys(kOneToFour, "10", 'x');
  // 1 1 5 8 make 10 in the order 8 1 1 5 alone: ８÷（１－１÷５）.
  const std::string free_order = palette_for(numbers_keys("1", "1", "5", "8"), "10");
  const std::string free_judged = free_order + order_keys(kEightOneOneFive) + completing_keys("#/(#-#/#)");
  const std::string free_one_to_four = palette + order_keys(kTypedOrder) + completing_keys("#+#+#+#");
  using enum ScreenId;
  return {
      {"Title", "", {Title, t.instruction.keys}},
      {"TitleAfterAnArrow", "{Down}", {Title, t.instruction.keys}},
      {"TitleDigitChosen", "2", {Title, t.instruction.keys}},
      {"NumberEntry", kExerciseItem, {Numbers, entry_prompt}},
      {"NumberEntryTyped", kExerciseItem + "-1", {Numbers, "－１"}},
      {"NumberEntryRefusedOneTooMany",
       kExerciseItem + kOneCharacterTooMany,
       {Numbers, filled(e.too_long, {std::to_string(kNumberCharacters)})}},
      {"NumberConfirmation", kNumbers, {Numbers, e.confirm_prompt}},
      {"NumberCorrection", kNumbers + correction_item(2), {Numbers, filled(e.retype_prompt, {"２"})}},
      {"NumberCorrected",
       kNumbers + correction_item(2) + "9{Enter}",
       {Numbers, filled(e.listed_number, {"２", "９"})}},
      {"TargetEntry", kNumbers + kAcceptItem, {Target, e.target_prompt}},
      {"TargetConfirmation", kNumbers + kAcceptItem + "10{Enter}", {Target, target_confirmation(e, "10")}},
      {"DisplayChoice", kNumbers + kAcceptItem + "10{Enter}" + kAcceptItem, {Target, e.display_prompt}},
      {"Palette", palette, {Expression, ten}},
      {"InsertionCursor", palette + palette_key(Symbol::Plus) + "{Right}{Right}", {Expression, "１２｜３４"}},
      {"InsertionAtTheEnd",
       palette + palette_key(Symbol::Open) + "{Right}{Right}{Right}{Right}",
       {Expression, "１２３４｜"}},
      {"DeleteHighlight",
       palette + insert_keys(Symbol::Plus, 2) + kDelete + "{Right}",
       {Expression, "１＋［２］３４"}},
      {"NumberRefused",
       palette + insert_keys(Symbol::Plus, 2) + deletion_keys("#+###", 1),
       {Expression, b.number_not_deleted}},
      {"NumbersAdjacent", palette + palette_key(PaletteChoice::Complete), {Expression, b.numbers_adjacent}},
      {"TouchingBand", ten_opened, {Expression, "（（（（（（（（（（１２３４"}},
      {"TouchingBandCursor",
       ten_opened + palette_key(Symbol::Minus) + "{Right}{Right}{Right}{Right}{Right}",
       {Expression, "（（（（（｜（（（（（１２３４"}},
      {"SyntaxError", palette + completing_keys("#+#+#+#+"), {Expression, b.nothing_after_operator}},
      // What is wrong, of each kind that the band can hold (TwoSignsAtTheStart
      // has two operators side by side).
      {"SyntaxErrorUnclosed", palette + completing_keys("(#+#+#+#"), {Expression, b.parentheses_unmatched}},
      {"SyntaxErrorUnopened", palette + completing_keys("#+#)+#+#"), {Expression, b.parentheses_unmatched}},
      {"SyntaxErrorEmptyParentheses",
       palette + completing_keys("()#+#+#+#"),
       {Expression, b.empty_parentheses}},
      {"SyntaxErrorNothingBefore",
       palette + completing_keys("*#+#+#+#"),
       {Expression, b.nothing_before_operator}},
      {"SyntaxErrorOperatorMissing", palette + completing_keys("(#+#)#+#"), {Expression, b.operator_missing}},
      {"SyntaxErrorTooDeep",
       palette + completing_keys(std::string(kDeepestNesting + 1, '(') + "#+#+#+#"),
       {Expression, b.too_deep}},
      {"SyntaxErrorMended", palette + completing_keys("#+#+#+#+") + "x", {Expression, "１＋２＋３＋４＋"}},
      {"JudgedRight", judged, {Outcome, filled(b.same_as_line, {"１"})}},
      {"JudgedWrongWithTheValue",
       palette_for("11", Value::Shown) + completing_keys("#+#+#+#"),
       {Outcome, b.wrong}},
      {"JudgedWrongWithoutTheValue", palette_for("11") + completing_keys("#+#+#+#"), {Outcome, b.wrong}},
      {"DivisionByZero",
       palette_for(numbers_keys("1", "2", "2", "3"), "4") + completing_keys("#/(#-#)+#"),
       {Expression, b.division_by_zero}},
      {"LongValues",
       palette_for(numbers_keys("999", "999", "999", "999"), "-1", Value::Shown) +
           completing_keys("#/(#*#*#)"),
       {Outcome, "=1/998001"}},
      {"TheWorking", judged + kWorkingItem, {Outcome, b.working_heading}},
      {"OutcomeMenuAfterTheWorking", judged + kWorkingItem + "x", {Outcome, b.hints}},
      {"ListingWaitingForAKey",
       palette_for("2") + completing_keys("#+#+#+#") + kSolutionsItem,
       {Outcome, l.more_to_come}},
      {"ListingLastPage",
       palette_for("2") + completing_keys("#+#+#+#") + kSolutionsItem + page_turn_keys(kOneToFour, "2", 'x'),
       {Outcome, b.same_values_again}},
      {"FollowUpMenu", judged + kSolutionsItem + ten_turned, {Outcome, b.same_values_again}},
      {"NothingReaches",
       palette_for(numbers_keys("1", "1", "1", "1"), "100") + completing_keys("#+#+#+#") + kSolutionsItem,
       {Outcome, filled(l.nothing_reaches, {"１００"})}},
      {"JudgedRightNotInTheListing",
       palette + completing_keys("#-(-#)+#+#"),
       {Outcome, b.not_in_the_listing}},
      {"HintOfTheCount", judged + hints_up_to(HintStage::Count), {Outcome, filled(l.answer_count, {"１１"})}},
      {"HintOfTheShape", judged + hints_up_to(HintStage::Shape), {Outcome, "１○２○３○４"}},
      {"OutcomeMenuAfterAHint", judged + kHintsItem + "x", {Outcome, b.hints}},
      {"PlainListing",
       judged + kSolutionsItem + ten_turned + kPlainListingItem,
       {Outcome, filled(l.plain_heading, {"１０", "６"})}},
      // What a pupil of primary school knows: the expressions below 0 after
      // a subheading, all of them for 3 8 2 4 → 10; every line of an
      // expression found marked, another bracketing of it no new find; the
      // hints of every expression found.
      {"PlainListingBelowZeroOnly",
       palette_for(numbers_keys("3", "8", "2", "4"), "10") + completing_keys("(#-#)*(#-#)") + kSolutionsItem +
           kPlainListingItem,
       {Outcome, l.below_zero}},
      {"ListingWithAnExpressionFound", judged + kSolutionsItem, {Outcome, l.more_to_come}},
      {"AnotherBracketingOfAnExpressionFound",
       judged + kAgainItem + completing_keys("#+(#+#)+#"),
       {Outcome, filled(l.found_count, {"６", "１"})}},
      {"HintOfEveryExpressionFound",
       palette_for(numbers_keys("8", "3", "8", "3"), "24") + completing_keys("#/(#-#/#)") +
           hints_up_to(HintStage::Shape),
       {Outcome, filled(l.found_count, {"１", "１"})}},
      // Which line: parentheses around a negated line change nothing; a
      // typed sign that stands as the operator leaves its number without it.
      {"NegatedLineInParentheses",
       palette + completing_keys("(-(#*#-#*#))"),
       {Outcome, filled(b.same_as_line, {"７"})}},
      {"TypedSignAsTheOperator",
       palette_for(numbers_keys("1", "-3", "0", "5"), "6") + completing_keys("##*#+#"),
       {Outcome, b.not_in_the_listing}},
      {"ListingAfterThePlainListing",
       judged + kSolutionsItem + ten_turned + kPlainListingItem + kSolutionsItem + ten_turned,
       {Outcome, filled(l.heading, {"１０", "１１"})}},
      {"PuzzleLevels", kPuzzleItem, {PuzzleLevel, e.level_prompt}},
      {"PuzzleConfirmation", kPuzzleItem + kEasyItem, {PuzzleNumbers, e.confirm_prompt}},
      {"PuzzleDisplayChoice", kPuzzleItem + kEasyItem + kAcceptItem, {DisplayChoice, e.display_prompt}},
      {"PuzzleExpression", kPuzzleItem + kEasyItem + kAcceptItem + kHideValueItem, {Expression, ten}, 2},
      {"HardPuzzleExpression", kPuzzleItem + kHardItem + kAcceptItem + kHideValueItem, {Expression, ten}},
      {"PuzzleJudged",
       kPuzzleItem + kMediumItem + kAcceptItem + kHideValueItem + completing_keys("#+#+#+#"),
       {Outcome, b.wrong}},
      {"NextPuzzle",
       kPuzzleItem + kMediumItem + kAcceptItem + kHideValueItem + completing_keys("#+#+#+#") +
           kNextPuzzleItem,
       {PuzzleNumbers, e.confirm_prompt}},
      // The pupil's road without traps, as the screen shows it and reads it
      // out. A palette choice while placing a symbol changes the symbol,
      // the cursor where it stands; a digit picks the item, which keeps
      // （選択中）; Enter then inserts.
      {"PlacingAnotherSymbol",
       palette + palette_key(Symbol::Plus) + "{Right}{Right}" + palette_key(Symbol::Times),
       {Expression, chosen(w, "×")}},
      {"PlacingAfterADigit",
       palette + palette_key(Symbol::Plus) + "{Right}" + std::to_string(palette_number(Symbol::Times)),
       {Expression, chosen(w, "×")}},
      {"AnotherSymbolInserted",
       palette + palette_key(Symbol::Plus) + "{Right}{Right}" + palette_key(Symbol::Times) + "{Enter}",
       {Expression, "１２×３４"}},
      // Delete mode starts on the first symbol and its prompt says what to
      // do; Escape leaves it; with no symbol 取消 says so.
      {"DeleteModeOnTheFirstSymbol",
       palette + insert_keys(Symbol::Minus, 3) + kDelete,
       {Expression, b.deleting_prompt.keys}},
      {"DeleteModeLeftByEscape",
       palette + insert_keys(Symbol::Minus, 3) + kDelete + "{Esc}",
       {Expression, ten}},
      {"NoSymbolToDelete", palette + kDelete, {Expression, b.no_symbol_to_delete}},
      // Every wait for a key says so; a listing is left by Escape: 0 0 1 1
      // and 0 list 146 lines on 15 pages.
      {"ListingLeftByEscape",
       palette_for(numbers_keys("0", "0", "1", "1"), "0") + completing_keys("#*#*#*#") + kSolutionsItem +
           "x{Esc}",
       {Outcome, b.same_values_again}},
      // A refused number says why until the next key; what an input method
      // types counts as its keys, and the number being typed reads as one.
      {"NumberRefusedWithItsExplanation", kExerciseItem + "5-{Enter}", {Numbers, what_a_number_is(e)}},
      {"NumberExplanationGoneWithTheNextKey",
       kExerciseItem + "5-{Enter}{BS}",
       {Numbers, filled(e.taken_back, {"－"})}},
      {"NumberTypedWithAnInputMethod", kExerciseItem + "ー１２", {Numbers, "－１２"}},
      {"NumberTakenBack", kExerciseItem + "10{BS}", {Numbers, filled(e.taken_back, {"０"})}},
      // Every refusal of the number field says why; Escape leaves the
      // entry for the title, Backspace on an empty field goes back to the
      // number before, as it was typed.
      {"NumberEntryRefusedEnterOnEmpty", kExerciseItem + "{Enter}", {Numbers, e.enter_on_empty.keys}},
      {"NumberEntryRefusedALetter", kExerciseItem + "1a", {Numbers, e.not_taken}},
      {"NumberEntryRefusedNothingToTakeBack", kExerciseItem + "{BS}", {Numbers, e.nothing_to_take_back}},
      {"NumberEntryLeftByEscape", kExerciseItem + "12{Esc}", {Title, t.instruction.keys}},
      {"TargetEntryLeftByEscape", kNumbers + kAcceptItem + "1{Esc}", {Title, t.instruction.keys}},
      {"NumberEntryBackToThePreviousNumber",
       kExerciseItem + "12{Enter}3{Enter}{BS}",
       {Numbers, filled(e.number_prompt, {"２"})}},
      // A judged expression mended: ８÷３－８÷３ with its parentheses put in,
      // （ by its typed key and ） at the end by End.
      {"MendingTheJudgedExpression",
       palette_for(numbers_keys("8", "3", "8", "3"), "24") + completing_keys("#/#-#/#") + kMendItem,
       {Mend, "８÷３－８÷３"}},
      {"MendedAndJudged",
       palette_for(numbers_keys("8", "3", "8", "3"), "24") + completing_keys("#/#-#/#") + kMendItem +
           "({Right}{Right}{Enter}){End}{Enter}" + palette_key(PaletteChoice::Complete),
       {Outcome, "８÷（３－８÷３）"}},
      // Typed symbols are the palette's: × typed on the palette, ÷ from an
      // input method while another is placed.
      {"TypedSymbolPlaced", palette + "*", {Expression, chosen(w, "×")}},
      {"FullWidthSymbolTypedWhilePlacing", palette + "＋{Right}÷", {Expression, chosen(w, "÷")}},
      {"TypedSymbolsJudged",
       palette + completing_keys("(#+#)*#-#", SymbolKey::Typed),
       {Outcome, "（１＋２）×３－４"}},
      // Home and End take the cursor and the highlight to the first and the
      // last place.
      {"InsertionCursorByEnd", palette + palette_key(Symbol::Close) + "{End}", {Expression, "１２３４｜"}},
      {"InsertionCursorByHome",
       palette + palette_key(Symbol::Close) + "{Right}{Right}{Home}",
       {Expression, "｜１２３４"}},
      {"DeleteHighlightByEnd",
       palette + insert_keys(Symbol::Plus, 2) + kDelete + "{End}",
       {Expression, "１＋２３［４］"}},
      {"DeleteHighlightByHome",
       palette + insert_keys(Symbol::Plus, 2) + kDelete + "{End}{Home}",
       {Expression, "［１］＋２３４"}},
      // 完成 pressed again on the judged screen mends the expression, by
      // its function key and by its digit and Enter; a second tap on its
      // box passes.
      {"CompleteTwice", judged + palette_key(PaletteChoice::Complete), {Mend, "１＋２＋３＋４"}},
      {"CompleteTwiceByItsDigit",
       judged + std::to_string(palette_number(PaletteChoice::Complete)) + "{Enter}",
       {Mend, "１＋２＋３＋４"}},
      {"CompleteTappedTwice",
       palette + tapping_keys("#+#+#+#", kOneToFour) +
           palette_box_tap(palette_number(PaletteChoice::Complete)),
       {Outcome, filled(b.same_as_line, {"１"})}},
      // The judge reads the band as it shows it.
      {"SignAfterAClosingParenthesis",
       palette_for(numbers_keys("5", "+3", "2", "1"), "5") + completing_keys("(#)#-#-#"),
       {Outcome, "（５）＋３－２－１"}},
      {"TwoSignsAtTheStart",
       palette_for(numbers_keys("-4", "2", "3", "1"), "2") + completing_keys("+#+#+#+#"),
       {Expression, b.operators_side_by_side}},
      // The working puts fractions in （ ）.
      {"WorkingWithFractions",
       palette_for(numbers_keys("8", "3", "8", "3"), "24") + completing_keys("#/(#-#/#)") + kWorkingItem,
       {Outcome, "３－（８／３）＝１／３"}},
      // A listed line longer than 27 full-width characters, built half-width.
      {"LongListedLineBuilt",
       palette_for(numbers_keys("-99", "-99", "-99", "-99"), "0") + completing_keys("-((#)+((#)-((#)+(#))))"),
       {Outcome, "-((-99)+((-99)-((-99)+(-99))))"}},
      // The operators made for the band's stretch, with the gaps and
      // judged.
      {"OperatorsInTheBand",
       palette + insert_keys(Symbol::Times, 2) + insert_keys(Symbol::Plus, 4) +
           insert_keys(Symbol::Divide, 6),
       {Expression, "１×２＋３÷４"}},
      {"OperatorsJudged", palette + completing_keys("#*#+#/#"), {Outcome, "１×２＋３÷４"}},
      // A teacher's puzzles by link.
      {"LinkFault",
       "",
       {Title, filled(w.link.not_a_number, {filled(w.link.entry, {"１"}), "a"})},
       1,
       "?q=1,1,9,a"},
      {"LinkFaultAfterTheWordsSwitch",
       kEasyWordsItem,
       {Title, filled(next.link.too_long, {filled(next.link.entry, {"２"}), kOneCharacterTooMany,
                                           full_width_count(kNumberCharacters)})},
       1,
       "?q=1,1,9,9;8,3,8,3=" + kOneCharacterTooMany},
      {"LessonNumbers", "", {LessonNumbers, filled(e.listed_number, {"１", "８"})}, 1, kLesson},
      {"LessonTarget", kAcceptItem, {LessonTarget, target_confirmation(e, "24")}, 1, kLesson},
      {"LessonTargetRetyped", kAcceptItem + kRetypeItem, {LessonTarget, e.target_prompt}, 1, kLesson},
      {"LessonDisplayChoice", kAcceptItem + kAcceptItem, {LessonTarget, e.display_prompt}, 1, kLesson},
      {"LessonJudged", kLessonJudged, {Outcome, b.next_puzzle}, 1, kLesson},
      {"LessonNextPuzzle",
       kLessonJudged + kNextPuzzleItem,
       {LessonNumbers, filled(e.listed_number, {"１", "１"})},
       1,
       kLesson},
      {"LessonSummary",
       kLessonJudged + kNextPuzzleItem + kAcceptItem + kAcceptItem + kHideValueItem +
           completing_keys("#+#+#+#") + kNextPuzzleItem,
       {LessonSummary, w.lesson.done},
       1,
       kLesson},
      {"LessonOnTheTitle",
       kAcceptItem + kAcceptItem + kHideValueItem + palette_key(PaletteChoice::MainMenu),
       {Title, t.lesson},
       1,
       kLesson},
      // 終わり in the middle of a lesson asks first.
      {"LessonEndAsked",
       kAcceptItem + kAcceptItem + kHideValueItem + palette_key(PaletteChoice::MainMenu) + kEndItem,
       {Title, w.lesson.end_question},
       1,
       kLesson},
      // The free rule of the numbers' order, which the header tells: the
      // order picked after the target, every order's lines listed.
      {"FreeOrderTitle", "", {Title, t.free_order}, 1, kFreeOrder},
      {"OrderScreen", free_order, {Order, e.order_prompt}, 1, kFreeOrder},
      {"OrderScreenPicked", free_order + "{F4}{F1}", {Order, "８　１"}, 1, kFreeOrder},
      {"OrderScreenTakenBack",
       free_order + "{F4}{F1}{BS}",
       {Order, filled(e.order_picked, {"１", "８"})},
       1,
       kFreeOrder},
      {"FreeOrderExpression",
       free_order + order_keys(kEightOneOneFive),
       {Expression, "８１１５"},
       1,
       kFreeOrder},
      {"FreeOrderJudged", free_judged, {Outcome, filled(b.same_as_line, {"１"})}, 1, kFreeOrder},
      {"FreeOrderListing",
       free_judged + kSolutionsItem,
       {Outcome, filled(l.heading, {"１０", "２"})},
       1,
       kFreeOrder},
      {"FreeOrderAgain", free_judged + kAgainItem, {Order, e.order_prompt}, 1, kFreeOrder},
      {"FreeOrderListingOfOneToFour",
       free_one_to_four + kSolutionsItem,
       {Outcome, l.more_to_come},
       1,
       kFreeOrder},
      {"FreeOrderPlainListing",
       free_one_to_four + kSolutionsItem + page_turn_keys(kOneToFour, "10", 'x', OrderRule::Free) +
           kPlainListingItem,
       {Outcome, filled(l.plain_heading, {"１０", "３６"})},
       1,
       kFreeOrder},
      {"FreeOrderHintOfTheCount",
       free_one_to_four + hints_up_to(HintStage::Count),
       {Outcome, filled(l.answer_count, {"２８８"})},
       1,
       kFreeOrder},
      {"FreeOrderPuzzle",
       kPuzzleItem + kEasyItem + kAcceptItem + kHideValueItem,
       {Order, e.order_prompt},
       1,
       kFreeOrder},
      {"FreeOrderLessonSummary",
       kAcceptItem + kAcceptItem + kHideValueItem + order_keys(kEightOneOneFive) +
           completing_keys("#/(#-#/#)") + kNextPuzzleItem,
       {LessonSummary, w.lesson.done},
       1,
       "?q=1,1,5,8&order=free"},
      {"FreeOrderLesson",
       kAcceptItem + kAcceptItem + kHideValueItem + order_keys(kEightOneOneFive),
       {Expression, "８１１５"},
       1,
       "?q=1,1,5,8;1,2,3,4&order=free"},
      {"AnswersKeptBack", judged, {Outcome, b.working}, 1, "?answers=off"},
      {"LessonAnswersKeptBack",
       kLessonJudged,
       {Outcome, b.next_puzzle},
       1,
       std::string(kLesson) + "&answers=off"},
      // 完成 pressed twice in a lesson leaves the pupil on its puzzle: the
      // expression to mend, or where the menu is too short for 完成's
      // number, the first item, the same puzzle from its bare numbers.
      {"LessonCompleteTwice",
       kLessonJudged + palette_key(PaletteChoice::Complete),
       {Mend, "８÷（３－８÷３）"},
       1,
       kLesson},
      {"LessonCompleteTwiceByItsDigit",
       kLessonJudged + std::to_string(palette_number(PaletteChoice::Complete)) + "{Enter}",
       {Mend, "８÷（３－８÷３）"},
       1,
       kLesson},
      {"LessonAnswersKeptBackCompleteTwice",
       kLessonJudged + palette_key(PaletteChoice::Complete),
       {Expression, "８３８３"},
       1,
       std::string(kLesson) + "&answers=off"},
      // Escape in a lesson's entry leaves for its title, which keeps it.
      {"LessonLeftByEscape", kAcceptItem + kRetypeItem + "{Esc}", {Title, t.lesson}, 1, kLesson},
  };
}

// The link with the easy words chosen too.
std::string easy_words_link(const std::string& link) {
  return (link.empty() ? "?" : link + "&") + "words=easy";
}

class Screens : public ::testing::TestWithParam<ScreenCase> {};

// A case played: the keys as the items chose them, and the screen the
// program was in when they ran out.
struct Played {
  Played(const ScreenCase& c, std::string_view link) : run(c.keys, c.puzzle_seed, read_link(link)) {
    run_program(run.program, [this](ScreenId screen) { ended_on = screen; });
  }
  explicit Played(const ScreenCase& c) : Played(c, c.link) {}

  std::string keys() const { return run.device.played(); }
  void expect_golden(std::string_view name, std::string_view link, const Shows& shows) const {
    testing::expect_golden(name, link, keys(), run.program.console.beep_count(), run.program.console.screen(),
                           shows, ended_on);
  }

  ScriptedProgram run;
  ScreenId ended_on = ScreenId::Title;
};

TEST_P(Screens, AreAsTheirGoldenFilesKeepThem) {
  const ScreenCase& c = GetParam();
  const Played p(c);
  p.expect_golden(c.name, c.link, c.shows);
  EXPECT_EQ(p.run.program.console.glyphless_count(), 0);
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

INSTANTIATE_TEST_SUITE_P(EveryMode, Screens, ::testing::ValuesIn(screen_cases(0)),
                         [](const auto& info) { return std::string(info.param.name); });

const std::size_t kEasyWords = *word_set_named("easy");

// A case as the words given state it.
ScreenCase in_words(const ScreenCase& c, std::size_t words) {
  for (ScreenCase& other : screen_cases(words)) {
    if (std::string_view(other.name) == c.name) return other;
  }
  ADD_FAILURE() << "no case " << c.name;
  return c;
}

// The screen read out in easy words, a line at a time in the order a screen
// reader reads it, keeps the rule of the easy words (support/easy_words.h),
// unless the pupil switched to the ordinary words.
void expect_easy_words_read_out(const Played& p) {
  if (p.run.program.words != kEasyWords) return;
  for (const std::string& line : screen_text(p.run.program.console.screen())) {
    for (const std::string& fault : easy_words_faults(line)) ADD_FAILURE() << line << ": " << fault;
  }
}

// The case played in easy words: the keys that the items chose in the
// ordinary words, which must end on the same screen, shown as the easy
// words state it. Its layout fits them: they are read out in as many lines
// as the ordinary words, none running on to another row.
void expect_in_easy_words(const ScreenCase& c, std::string_view folder) {
  const Played ordinary(c);
  const std::string link = easy_words_link(c.link);
  const Played p(ScreenCase{c.name, ordinary.keys(), c.shows, c.puzzle_seed}, link);
  const Screen& screen = p.run.program.console.screen();
  EXPECT_EQ(screen_text(screen).size(), screen_text(ordinary.run.program.console.screen()).size());
  p.expect_golden(std::string(folder) + c.name, link, c.shows);
  EXPECT_EQ(p.run.program.console.glyphless_count(), 0);
  expect_easy_words_read_out(p);
  // Kanji of the first two school years only, on the screen and read out.
  if (p.run.program.words != kEasyWords) return;
  const std::string later = later_kanji(golden_record(link, "", 0, screen));
  EXPECT_TRUE(later.empty()) << "kanji of a later school year: " << later;
}

// Every screen again in easy words, kept in easy/.
TEST_P(Screens, InEasyWordsAreAsTheirGoldenFilesKeepThem) {
  const ScreenCase& c = GetParam();
  ScreenCase easy = in_words(c, kEasyWords);
  easy.keys = c.keys;
  expect_in_easy_words(easy, "easy/");
}

class TouchScreens : public ::testing::TestWithParam<ScreenCase> {};

// The screens whose texts name the keys, as a pupil who uses touch meets
// them: the page says so in the key queue ({Touch}), at the start or on the
// way, and once a key is typed says that a keyboard is the input again
// ({Keys}), before the key. Each is stated in easy words; the keys choose
// items by their ordinary texts.
std::vector<ScreenCase> touch_cases() {
  const Texts& w = kWordSets[kEasyWords].texts;
  const InputText& any_key = w.kit.any_key;
  const std::string palette = palette_for("10");
  using enum ScreenId;
  return {
      {"Title", "{Touch}", {Title, w.title.instruction.touch}},
      {"TitleTypedOnAfterATouch", "{Touch}{Keys}{Down}", {Title, w.title.instruction.keys}},
      {"InsertionCursor",
       "{Touch}" + palette + palette_key(Symbol::Plus) + "{Right}{Right}",
       {Expression, w.building.placing_prompt.touch}},
      {"PlacingTouchedOnTheWay",
       palette + palette_key(Symbol::Plus) + "{Right}{Touch}",
       {Expression, w.building.placing_prompt.touch}},
      {"DeleteModeOnTheFirstSymbol",
       "{Touch}" + palette + insert_keys(Symbol::Minus, 3) + kDelete,
       {Expression, w.building.deleting_prompt.touch}},
      {"NumberRefused",
       "{Touch}" + palette + insert_keys(Symbol::Plus, 2) + deletion_keys("#+###", 1),
       {Expression, any_key.touch}},
      {"SyntaxError", "{Touch}" + palette + completing_keys("#+#+#+#+"), {Expression, any_key.touch}},
      {"ListingWaitingForAKey",
       "{Touch}" + palette_for("2") + completing_keys("#+#+#+#") + kSolutionsItem,
       {Outcome, any_key.touch}},
      {"NumberEntryRefusedEnterOnEmpty",
       "{Touch}" + kExerciseItem + "{Enter}",
       {Numbers, w.entry.enter_on_empty.touch}},
      // The instruction stands through the question before the end.
      {"LessonEndAskedTouched",
       kAcceptItem + kAcceptItem + kHideValueItem + palette_key(PaletteChoice::MainMenu) + kEndItem +
           "{Touch}",
       {Title, w.title.instruction.touch},
       1,
       kLesson},
  };
}

// In easy words, kept in easy/touch/.
TEST_P(TouchScreens, InEasyWordsAreAsTheirGoldenFilesKeepThem) {
  expect_in_easy_words(GetParam(), "easy/touch/");
}

// The ordinary words name the same keys for either input: a screen touched
// is the screen typed on.
TEST_P(TouchScreens, InOrdinaryWordsAreTheSameForEitherInput) {
  const ScreenCase& c = GetParam();
  std::string typed = c.keys;
  for (const std::string_view change : {"{Touch}", "{Keys}"}) {
    for (std::size_t at = typed.find(change); at != std::string::npos; at = typed.find(change))
      typed.erase(at, change.size());
  }
  const auto record = [&c](const std::string& keys) {
    const Played p(ScreenCase{c.name, keys, c.shows, c.puzzle_seed}, c.link);
    return golden_record(c.link, "", p.run.program.console.beep_count(), p.run.program.console.screen());
  };
  EXPECT_EQ(record(c.keys), record(typed));
}

INSTANTIATE_TEST_SUITE_P(EveryKeyNamed, TouchScreens, ::testing::ValuesIn(touch_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika::testing
