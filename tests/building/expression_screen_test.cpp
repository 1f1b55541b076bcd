#include "building/expression_screen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "building/building_fixture.h"
#include "support/tap_scripts.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

const Exercise kTwelveToFive{{"12", "3", "4", "5"}, "10", false};
constexpr int kCursor = static_cast<int>(BandColour::Cursor);
constexpr int kHighlight = static_cast<int>(BandColour::Highlight);

// The bare numbers 12, 3, 4, 5 as the band shows them.
const std::vector<std::pair<std::string, int>> kTwelveToFiveBand = {
    {"１２", 200}, {"３", 248}, {"４", 280}, {"５", 312}};

bool cursor_shown(const ScriptedExercise& p) { return count_colour(p.graphics(), kBand, kCursor) > 0; }
bool highlight_shown(const ScriptedExercise& p) { return count_colour(p.graphics(), kBand, kHighlight) > 0; }

// The insertion cursor stands in the gap left of x and nowhere else.
void expect_cursor_at(const ScriptedExercise& p, int x) {
  EXPECT_EQ(p.pixel(x - 16, 120), kCursor);
  EXPECT_EQ(p.pixel(x - 16, 144), kCursor);
  EXPECT_EQ(p.pixel(x, 168), kCursor);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, x - 17, 168}, kCursor), 0);
  EXPECT_EQ(count_colour(p.graphics(), {x + 1, 120, 639, 168}, kCursor), 0);
}

// The delete-mode highlight covers the width characters from x and
// nothing else.
void expect_highlight_at(const ScriptedExercise& p, int x, int width) {
  EXPECT_EQ(p.pixel(x, 168), kHighlight);
  EXPECT_EQ(p.pixel(x + 16 * width, 168), kHighlight);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, x - 1, 168}, kHighlight), 0);
  EXPECT_EQ(count_colour(p.graphics(), {x + 16 * width + 1, 120, 639, 168}, kHighlight), 0);
}

TEST(ExpressionScreen, StartsWithTheBareNumbersAndThePalette) {
  ScriptedExercise p(kTwelveToFive, "");
  EXPECT_EQ(p.expression_screen(), std::nullopt);  // the palette waits
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_EQ(p.written(), "１２３４５");
  EXPECT_EQ(p.tokens(), "12@1 3@2 4@3 5@4 end@4");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(kTwelveToFiveBand), kBand));
  EXPECT_TRUE(same_pixels(p.graphics(),
                          drawn_text(expression_prompt("10"), kExpressionPromptX, kExpressionPromptY, 1,
                                     kExpressionPromptScaleY, ExpressionColour::Prompt),
                          {0, kExpressionPromptY, kScreenWidth - 1, kBandTop - 13}));
  // The palette's menu, its symbols first.
  const auto items = palette(kTexts);
  for (int k = 1; k <= static_cast<int>(items.size()); ++k)
    EXPECT_EQ(p.line(menu_row(kPaletteMenuPlace, k)), menu_line(kPaletteMenuPlace, k, items[k - 1].text));
  EXPECT_EQ(items.front().text, "＋");
  EXPECT_EQ(items.back().text, kTexts.main_menu);
  EXPECT_TRUE(same_strokes(p.graphics(),
                           drawn_text(kTexts.header, kHeaderTitleX, kHeaderTitleY, kHeaderTitleScale,
                                      kHeaderTitleScale, HeaderColour::Title),
                           {0, 0, kScreenWidth - 1, kHeaderBottom}, static_cast<int>(HeaderColour::Title)));
}

TEST(ExpressionScreen, DrawsTheNinePaletteBoxes) {
  ScriptedExercise p(kOneToFour, "");
  p.expression_screen();
  const std::vector<std::pair<int, int>> boxes = {{0, 50},    {55, 105},  {110, 160}, {165, 215}, {220, 270},
                                                  {285, 335}, {340, 390}, {395, 445}, {450, 500}};
  const int box = static_cast<int>(PaletteColour::Box);
  for (const auto& [from, to] : boxes) {
    EXPECT_EQ(p.pixel(from, 399), box) << from;
    EXPECT_EQ(p.pixel(to, 399), box) << to;
    EXPECT_EQ(p.pixel(to + 1, 399), 0) << to;
    if (from > 0) {
      EXPECT_EQ(p.pixel(from - 1, 399), 0) << from;
    }
    EXPECT_GT(count_colour(p.graphics(), {from, 380, to, 395}, static_cast<int>(PaletteColour::Label)), 0)
        << "label of the box at " << from;
  }
}

struct CursorCase {
  const char* keys;
  int x;
  std::size_t position;  // where Enter puts the symbol
  int beeps;
};

class InsertionCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(InsertionCursor, StepsOverWholeElements) {
  const CursorCase& c = GetParam();
  ScriptedExercise p(kTwelveToFive, palette_key(Symbol::Plus) + c.keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.beeps(), c.beeps);
  expect_cursor_at(p, c.x);

  ScriptedExercise inserted(kTwelveToFive, palette_key(Symbol::Plus) + c.keys + "{Enter}");
  EXPECT_EQ(inserted.expression_screen(), std::nullopt);
  Expression expected = bare_expression();
  insert_symbol(expected, c.position, Symbol::Plus);
  EXPECT_EQ(inserted.expression(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InsertionCursor,
    ::testing::Values(CursorCase{"", 200, 0, 0},
                      CursorCase{"{Right}", 248, 1, 0},  // over 12: two characters and the gap
                      CursorCase{"{Right}{Right}", 280, 2, 0}, CursorCase{"{Right}{Right}{Right}", 312, 3, 0},
                      CursorCase{"{Right}{Right}{Right}{Right}", 344, 4, 0},
                      CursorCase{"{Right}{Right}{Right}{Right}{Right}", 344, 4, 1},
                      CursorCase{"{Left}", 200, 0, 1}, CursorCase{"{Right}{Right}{Left}", 248, 1, 0},
                      CursorCase{"{Right}{Left}{Left}", 200, 0, 1}));

struct InsertCase {
  int position;  // as insert_keys counts: 1 before the first element
  const char* pattern;
  const char* written;
  std::vector<std::pair<std::string, int>> band;
};

class InsertionAtEachPosition : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertionAtEachPosition, RedrawsTheBandWithTheSymbol) {
  ScriptedExercise p(kTwelveToFive, insert_keys(Symbol::Plus, GetParam().position));
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), expression_of(GetParam().pattern));
  EXPECT_EQ(p.written(), GetParam().written);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(GetParam().band), kBand));  // the cursor is gone
  EXPECT_EQ(p.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, InsertionAtEachPosition,
    ::testing::Values(
        InsertCase{
            1, "+####", "＋１２３４５", {{"＋", 200}, {"１２", 232}, {"３", 280}, {"４", 312}, {"５", 344}}},
        InsertCase{
            2, "#+###", "１２＋３４５", {{"１２", 200}, {"＋", 248}, {"３", 280}, {"４", 312}, {"５", 344}}},
        InsertCase{
            3, "##+##", "１２３＋４５", {{"１２", 200}, {"３", 248}, {"＋", 280}, {"４", 312}, {"５", 344}}},
        InsertCase{
            4, "###+#", "１２３４＋５", {{"１２", 200}, {"３", 248}, {"４", 280}, {"＋", 312}, {"５", 344}}},
        InsertCase{5,
                   "####+",
                   "１２３４５＋",
                   {{"１２", 200}, {"３", 248}, {"４", 280}, {"５", 312}, {"＋", 344}}}));

TEST(Insertion, EachStartsWithTheCursorBeforeTheFirstElement) {
  ScriptedExercise p(kTwelveToFive, insert_keys(Symbol::Plus, 3) + palette_key(Symbol::Times));
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  expect_cursor_at(p, 200);
}

TEST(Insertion, TimesAndDivideAreTheirOwnSymbols) {
  ScriptedExercise p(kOneToFour, insert_keys(Symbol::Times, 1) + insert_keys(Symbol::Divide, 4));
  p.expression_screen();
  EXPECT_EQ(p.expression(), expression_of("*##/##"));
  EXPECT_EQ(p.written(), "×１２÷３４");
  EXPECT_EQ(p.tokens(), "*@0 1@1 2@2 /@3 3@4 4@5 end@5");
}

struct UndoCase {
  const char* name;
  std::string keys;
};

class BackToTheBareNumbers : public ::testing::TestWithParam<UndoCase> {};

// Escape from insertion mode, and the deletion of the one symbol inserted,
// leave the band as it started, without the cursor or the highlight.
TEST_P(BackToTheBareNumbers, LeavesTheBandAsItStarted) {
  ScriptedExercise p(kTwelveToFive, GetParam().keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_EQ(p.written(), "１２３４５");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(kTwelveToFiveBand), kBand));
  EXPECT_EQ(p.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackToTheBareNumbers,
                         ::testing::Values(UndoCase{"EscapeFromInsertion",
                                                    palette_key(Symbol::Plus) + "{Right}{Right}{Esc}"},
                                           UndoCase{"DeletingTheInsertedSymbol",
                                                    insert_keys(Symbol::Plus, 2) + kDeleteKey + "{Enter}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Insertion, ABandWithoutRoomRefusesTheSymbolWithABeep) {
  const int fitting = symbols_that_fit(kOneToFour.numbers);
  std::string keys;
  for (int i = 0; i < fitting; ++i) keys += insert_keys(Symbol::Plus, 1);
  const Expression full = expression_of(std::string(static_cast<std::size_t>(fitting), '+') + "####");
  ScriptedExercise filled(kOneToFour, keys);
  filled.expression_screen();
  ASSERT_EQ(filled.expression(), full);
  ASSERT_EQ(filled.beeps(), 0);

  ScriptedExercise p(kOneToFour, keys + palette_key(Symbol::Plus) + kLeaveKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Title);  // the palette took the key after the refusal
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.expression(), full);
  EXPECT_FALSE(cursor_shown(p));
  EXPECT_TRUE(same_pixels(p.graphics(), filled.graphics(), kBand));
}

struct HighlightCase {
  const char* keys;
  int x;
  std::size_t element;  // the highlighted one
  int width;            // its characters
  int beeps;
};

class DeleteHighlight : public ::testing::TestWithParam<HighlightCase> {};

// Over the elements 12, ＋, 3, 4, 5.
TEST_P(DeleteHighlight, StepsOverWholeElements) {
  const HighlightCase& c = GetParam();
  ScriptedExercise p(kTwelveToFive, insert_keys(Symbol::Plus, 2) + kDeleteKey + c.keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.beeps(), c.beeps);
  expect_highlight_at(p, c.x, c.width);
  const BandLayout layout = lay_out(p.expression(), p.numbers());
  EXPECT_EQ(layout.x[c.element], c.x);
  EXPECT_EQ(layout.width[c.element], 16 * c.width);
}

// The highlight starts on the first symbol.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteHighlight,
    ::testing::Values(HighlightCase{"", 248, 1, 1, 0}, HighlightCase{"{Right}", 280, 2, 1, 0},
                      HighlightCase{"{Right}{Left}", 248, 1, 1, 0}, HighlightCase{"{Left}", 200, 0, 2, 0},
                      HighlightCase{"{Left}{Left}", 200, 0, 2, 1},
                      HighlightCase{"{Right}{Right}{Right}", 344, 4, 1, 0},
                      HighlightCase{"{Right}{Right}{Right}{Right}", 344, 4, 1, 1},
                      HighlightCase{"{Up}", 248, 1, 1, 1}, HighlightCase{"{Right}{Up}x", 280, 2, 1, 2}));

TEST(DeleteMode, DeletesAClosingParenthesisAtTheEnd) {
  ScriptedExercise p(kOneToFour, insert_keys(Symbol::Close, 5) + kDeleteKey + "{Enter}");
  p.expression_screen();
  EXPECT_EQ(p.expression(), bare_expression());
}

TEST(DeleteMode, RefusesANumberWithAMessageUntilAKey) {
  ScriptedExercise p(kTwelveToFive, insert_keys(Symbol::Plus, 2) + kDeleteKey + "{Right}{Enter}");
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.line(kMessageRow), message_line(kNumberNotDeletedColumn, kTexts.number_not_deleted));
  EXPECT_EQ(p.cell(40, 22).character_colour, static_cast<int>(MessageColour::Text));
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.expression(), expression_of("#+###"));
  EXPECT_FALSE(highlight_shown(p));
}

TEST(DeleteMode, TheMessageGoesWithTheNextKeyAndThePaletteResumes) {
  ScriptedExercise p(kTwelveToFive, kDeleteKey + "{Enter}x" + kLeaveKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Title);
  EXPECT_EQ(p.line(kMessageRow), "");
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_EQ(p.written(), "１２３４５");
}

// The keys that type each palette symbol: its character in the evaluated
// text and what an input method types for it.
const std::vector<std::pair<Symbol, std::vector<std::string_view>>> kTypedSymbols = {
    {Symbol::Plus, {"+", "＋"}},       {Symbol::Minus, {"-", "－", "ー", "−"}},
    {Symbol::Times, {"*", "＊", "×"}}, {Symbol::Divide, {"/", "／", "÷", "・"}},
    {Symbol::Open, {"(", "（"}},       {Symbol::Close, {")", "）"}},
};

// Whether palette item k (1 to 9) stands in the chosen look.
bool item_chosen(const ScriptedExercise& p, int k) {
  return p.cell(kPaletteMenuPlace.column, menu_row(kPaletteMenuPlace, k)).cell_colour == kReverseCellColour;
}

// What a key does in insertion mode, on the bare numbers 1, 2, 3, 4 with
// ＋ being placed and the cursor before the first: the palette stays at
// hand, a digit picks an item and Enter after it confirms the pick, which
// a function key types in one press.
enum class InsertionAfter {
  Waits,            // the cursor where it was, ＋ still placed
  Moved,            // the cursor one place on
  AtTheEnd,         // the cursor after the last number
  Inserted,         // ＋ in front of the numbers
  Left,             // back on the palette, nothing inserted
  ItemPicked,       // the digit's item in the chosen look, waiting for Enter
  Placing,          // the symbol of the palette item being placed instead, the cursor where it was
  NothingToDelete,  // 取消 on the bare numbers says that there is no symbol
  NumbersAdjacent,  // 完成 on the bare numbers
  MainMenu,
};

struct InsertionKeyCase {
  std::string key;
  int beeps;
  InsertionAfter after;
  int item = 1;  // the palette item picked, or of the symbol now placed
};

void PrintTo(const InsertionKeyCase& c, std::ostream* out) { *out << c.key; }

class InsertionKey : public ::testing::TestWithParam<InsertionKeyCase> {};

TEST_P(InsertionKey, GetsWhatInsertionModeSays) {
  const InsertionKeyCase& c = GetParam();
  ScriptedExercise p(kOneToFour, palette_key(Symbol::Plus) + c.key);
  const std::optional<ScreenId> left = p.expression_screen();
  EXPECT_EQ(left, c.after == InsertionAfter::MainMenu ? std::optional(ScreenId::Title) : std::nullopt);
  EXPECT_EQ(p.beeps(), c.beeps);
  EXPECT_EQ(p.expression(), expression_of(c.after == InsertionAfter::Inserted ? "+####" : "####"));
  const bool placing = c.after == InsertionAfter::Waits || c.after == InsertionAfter::Moved ||
                       c.after == InsertionAfter::AtTheEnd || c.after == InsertionAfter::ItemPicked ||
                       c.after == InsertionAfter::Placing;
  EXPECT_EQ(cursor_shown(p), placing);
  if (placing) {
    const BandLayout layout = lay_out(bare_expression(), kOneToFour.numbers);
    expect_cursor_at(p, c.after == InsertionAfter::Moved      ? layout.x[1]
                        : c.after == InsertionAfter::AtTheEnd ? layout.x.back()
                                                              : layout.x[0]);
    EXPECT_TRUE(item_chosen(p, c.item));
    EXPECT_EQ(label_text_at(p.screen(), kExpressionPromptX, kExpressionPromptY), kTexts.placing_prompt.keys);
  }
  const std::string message =
      c.after == InsertionAfter::NothingToDelete   ? std::string(kTexts.no_symbol_to_delete)
      : c.after == InsertionAfter::NumbersAdjacent ? std::string(kTexts.numbers_adjacent)
                                                   : std::string();
  if (!message.empty()) {
    EXPECT_TRUE(p.line(kMessageRow).find(message) != std::string::npos) << p.line(kMessageRow);
  }
  if (c.after == InsertionAfter::Left) {
    EXPECT_EQ(label_text_at(p.screen(), kExpressionPromptX, kExpressionPromptY), expression_prompt("10"));
  }
}

std::vector<InsertionKeyCase> insertion_key_cases() {
  std::vector<InsertionKeyCase> cases = {
      {"{Left}", 1, InsertionAfter::Waits},
      {"{Right}", 0, InsertionAfter::Moved},
      {"{Enter}", 0, InsertionAfter::Inserted},
      {"{Esc}", 0, InsertionAfter::Left},
      {"{Up}", 0, InsertionAfter::Waits},
      {"{Down}", 0, InsertionAfter::Waits},
      {"{BS}", 0, InsertionAfter::Waits},
      {" ", 0, InsertionAfter::Waits},
      {"a", 0, InsertionAfter::Waits},
      {"=", 0, InsertionAfter::Waits},
      {"ア", 0, InsertionAfter::Waits},
      {"{F10}", 0, InsertionAfter::Waits},
      {"{F12}", 0, InsertionAfter::Waits},
      {"{Other}", 0, InsertionAfter::Waits},
      {"{Break}", 0, InsertionAfter::Waits},
      {"0", 0, InsertionAfter::Waits},
      // A digit's pick goes with the next key that is no Enter, which then
      // does what it does.
      {"3{Right}", 0, InsertionAfter::Moved},
      {"3{Esc}", 0, InsertionAfter::Left},
      {"34{Enter}", 0, InsertionAfter::Placing, 4},
      // Another symbol is placed instead, the cursor where it stands.
      {"{Right}" + palette_key(Symbol::Minus), 0, InsertionAfter::Moved, palette_number(Symbol::Minus)},
      {"{Right}*", 0, InsertionAfter::Moved, palette_number(Symbol::Times)},
      // Home and End take the cursor to the first and the last place.
      {"{Home}", 0, InsertionAfter::Waits},
      {"{End}", 0, InsertionAfter::AtTheEnd},
      {"{Right}{Right}{Home}", 0, InsertionAfter::Waits},
      {"{End}{End}", 0, InsertionAfter::AtTheEnd},
      {"{End}{Right}", 1, InsertionAfter::AtTheEnd},
      {"{End}{Left}{End}", 0, InsertionAfter::AtTheEnd},
  };
  for (const auto& [symbol, keys] : kTypedSymbols)
    for (const std::string_view key : keys)
      cases.push_back({std::string(key), 0, InsertionAfter::Placing, palette_number(symbol)});
  for (int k = 1; k <= static_cast<int>(kPaletteItems); ++k) {
    const std::string digit = std::to_string(k);
    cases.push_back({digit, 0, InsertionAfter::ItemPicked, k});
    const std::string function_key = "{F" + digit + "}";
    if (k <= palette_number(Symbol::Close)) cases.push_back({function_key, 0, InsertionAfter::Placing, k});
  }
  cases.push_back({palette_key(PaletteChoice::Delete), 1, InsertionAfter::NothingToDelete});
  cases.push_back({palette_key(PaletteChoice::Complete), 1, InsertionAfter::NumbersAdjacent});
  cases.push_back({palette_key(PaletteChoice::MainMenu), 0, InsertionAfter::MainMenu});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, InsertionKey, ::testing::ValuesIn(insertion_key_cases()));

TEST(InsertionKey, AnotherSymbolChosenIsInsertedWhereTheCursorStands) {
  ScriptedExercise p(kOneToFour,
                     palette_key(Symbol::Plus) + "{Right}{Right}" + palette_key(Symbol::Times) + "{Enter}");
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), expression_of("##*##"));
  EXPECT_EQ(p.beeps(), 0);
  // And by a tap on the palette's list, then a second tap on the place.
  const std::string on_place = tap(cursor_x(lay_out(bare_expression(), kOneToFour.numbers), 3), kBandMiddle);
  ScriptedExercise tapped(kOneToFour, palette_key(Symbol::Plus) + on_place +
                                          menu_item_tap(kPaletteMenuPlace, palette_number(Symbol::Divide)) +
                                          on_place);
  EXPECT_EQ(tapped.expression_screen(), std::nullopt);
  EXPECT_EQ(tapped.expression(), expression_of("###/#"));
}

// What a key does in delete mode over １＋２３４, the highlight starting on
// the ＋, the first symbol.
enum class DeleteAfter {
  Waits,       // on the ＋
  MovedLeft,   // on the １
  MovedRight,  // on the ２
  AtTheEnd,    // on the ４
  Deleted,     // the ＋ gone, back on the palette
  Left,        // Escape: nothing deleted, back on the palette
  ItemPicked,  // the digit's item in the chosen look, waiting for Enter
  Placing,     // the palette item's symbol being placed, the cursor before the first
  NumbersAdjacent,
  MainMenu,
};

struct DeleteKeyCase {
  std::string key;
  int beeps;
  DeleteAfter after;
  int item = 7;
};

void PrintTo(const DeleteKeyCase& c, std::ostream* out) { *out << c.key; }

class DeleteKey : public ::testing::TestWithParam<DeleteKeyCase> {};

TEST_P(DeleteKey, GetsWhatDeleteModeSays) {
  const DeleteKeyCase& c = GetParam();
  ScriptedExercise p(kOneToFour, insert_keys(Symbol::Plus, 2) + kDeleteKey + c.key);
  const std::optional<ScreenId> left = p.expression_screen();
  EXPECT_EQ(left, c.after == DeleteAfter::MainMenu ? std::optional(ScreenId::Title) : std::nullopt);
  EXPECT_EQ(p.beeps(), c.beeps);
  EXPECT_EQ(p.expression(), expression_of(c.after == DeleteAfter::Deleted ? "####" : "#+###"));
  const bool deleting = c.after == DeleteAfter::Waits || c.after == DeleteAfter::MovedLeft ||
                        c.after == DeleteAfter::MovedRight || c.after == DeleteAfter::AtTheEnd ||
                        c.after == DeleteAfter::ItemPicked;
  EXPECT_EQ(highlight_shown(p), deleting);
  if (deleting) {
    const BandLayout layout = lay_out(expression_of("#+###"), kOneToFour.numbers);
    expect_highlight_at(p,
                        c.after == DeleteAfter::MovedLeft    ? layout.x[0]
                        : c.after == DeleteAfter::MovedRight ? layout.x[2]
                        : c.after == DeleteAfter::AtTheEnd   ? layout.x[4]
                                                             : layout.x[1],
                        1);
    EXPECT_TRUE(item_chosen(p, c.item));
    EXPECT_EQ(label_text_at(p.screen(), kExpressionPromptX, kExpressionPromptY), kTexts.deleting_prompt.keys);
  }
  EXPECT_EQ(cursor_shown(p), c.after == DeleteAfter::Placing);
  if (c.after == DeleteAfter::Placing) {
    expect_cursor_at(p, 200);
    EXPECT_TRUE(item_chosen(p, c.item));
  }
  if (c.after == DeleteAfter::NumbersAdjacent) {
    EXPECT_TRUE(p.line(kMessageRow).find(kTexts.numbers_adjacent) != std::string::npos)
        << p.line(kMessageRow);
  }
  if (c.after == DeleteAfter::Left || c.after == DeleteAfter::Deleted) {
    EXPECT_EQ(label_text_at(p.screen(), kExpressionPromptX, kExpressionPromptY), expression_prompt("10"));
  }
}

std::vector<DeleteKeyCase> delete_key_cases() {
  std::vector<DeleteKeyCase> cases = {
      {"{Left}", 0, DeleteAfter::MovedLeft},
      {"{Left}{Left}", 1, DeleteAfter::MovedLeft},
      {"{Right}", 0, DeleteAfter::MovedRight},
      {"{Enter}", 0, DeleteAfter::Deleted},
      {"{Esc}", 0, DeleteAfter::Left},
      {"{Right}{Esc}", 0, DeleteAfter::Left},
      {"{Up}", 1, DeleteAfter::Waits},
      {"{BS}", 1, DeleteAfter::Waits},
      {"a", 1, DeleteAfter::Waits},
      {"=", 1, DeleteAfter::Waits},
      {"{F10}", 1, DeleteAfter::Waits},
      {"{Other}", 1, DeleteAfter::Waits},
      {"0", 1, DeleteAfter::Waits},
      {"3{Right}", 0, DeleteAfter::MovedRight},
      // 取消 again starts delete mode anew, on the first symbol.
      {"{Right}" + palette_key(PaletteChoice::Delete), 0, DeleteAfter::Waits},
      // Home and End take the highlight to the first and the last element.
      {"{Home}", 0, DeleteAfter::MovedLeft},
      {"{End}", 0, DeleteAfter::AtTheEnd},
      {"{End}{Home}", 0, DeleteAfter::MovedLeft},
      {"{End}{Right}", 1, DeleteAfter::AtTheEnd},
  };
  for (const auto& [symbol, keys] : kTypedSymbols)
    for (const std::string_view key : keys)
      cases.push_back({std::string(key), 0, DeleteAfter::Placing, palette_number(symbol)});
  for (int k = 1; k <= static_cast<int>(kPaletteItems); ++k) {
    cases.push_back({std::to_string(k), 0, DeleteAfter::ItemPicked, k});
    if (k <= palette_number(Symbol::Close))
      cases.push_back({"{F" + std::to_string(k) + "}", 0, DeleteAfter::Placing, k});
  }
  cases.push_back({palette_key(PaletteChoice::Complete), 1, DeleteAfter::NumbersAdjacent});
  cases.push_back({palette_key(PaletteChoice::MainMenu), 0, DeleteAfter::MainMenu});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DeleteKey, ::testing::ValuesIn(delete_key_cases()));

// With no symbol in the band, 取消 says so and the palette goes on.
TEST(DeleteMode, WithNoSymbolTheMessageSaysSoAndThePaletteGoesOn) {
  ScriptedExercise p(kTwelveToFive, kDeleteKey);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.line(kMessageRow), message_line(kNoSymbolToDeleteColumn, kTexts.no_symbol_to_delete));
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_FALSE(highlight_shown(p));
  ScriptedExercise after(kTwelveToFive, kDeleteKey + "x" + insert_keys(Symbol::Plus, 2));
  EXPECT_EQ(after.expression_screen(), std::nullopt);
  EXPECT_EQ(after.line(kMessageRow), "");
  EXPECT_EQ(after.expression(), expression_of("#+###"));
}

TEST(Palette, MainMenuLeavesTheScreen) {
  ScriptedExercise p(kOneToFour, kLeaveKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Title);
}

TEST(Palette, TheBareNumbersAreRefusedAsAdjacent) {
  ScriptedExercise p(kOneToFour, kCompleteKey);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.line(kMessageRow), message_line(kNumbersAdjacentColumn, kTexts.numbers_adjacent));
  EXPECT_EQ(p.cell(30, 22).character_colour, static_cast<int>(MessageColour::Text));
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１", 200}, {"２", 232}, {"３", 264}, {"４", 296}}), kBand));
}

TEST(Palette, AfterTheAdjacencyMessageEditingGoesOn) {
  ScriptedExercise p(kOneToFour, insert_keys(Symbol::Plus, 2) + kCompleteKey + "x" +
                                     insert_keys(Symbol::Minus, 4) + kLeaveKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Title);
  EXPECT_EQ(p.line(kMessageRow), "");
  EXPECT_EQ(p.expression(), expression_of("#+#-##"));
  EXPECT_EQ(p.pixel(0, 399), static_cast<int>(PaletteColour::Box));  // the palette boxes stay
}

// Ten opening parentheses before 1, 2, 3, 4: with gaps the band would end
// at x 648, so its elements touch, each 16 pixels across from x 200; the
// numbers side by side stay 8 pixels apart.
std::string ten_opened() {
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += insert_keys(Symbol::Open, 1);
  return keys;
}

TEST(TouchingBand, IsDrawnTouchingWithTheNumbersApart) {
  ScriptedExercise p(kOneToFour, ten_opened());
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.written(), "（（（（（（（（（（１２３４");
  EXPECT_TRUE(same_pixels(
      p.graphics(), drawn({{"（（（（（（（（（（１", 200}, {"２", 384}, {"３", 408}, {"４", 432}}), kBand));
  EXPECT_EQ(p.beeps(), 0);
}

struct NarrowCursorCase {
  int rights;  // from the first position
  int x;       // the boundary the cursor stands on, or the middle of the numbers' gap
  std::vector<std::pair<std::string, int>> inserted;  // the band with the minus inserted there
};

class TouchingBandCursor : public ::testing::TestWithParam<NarrowCursorCase> {};

// The cursor is a box four pixels across on the boundary, x - 2 to x + 1.
TEST_P(TouchingBandCursor, IsANarrowBoxOnTheBoundary) {
  const NarrowCursorCase& c = GetParam();
  std::string moves;
  for (int i = 0; i < c.rights; ++i) moves += "{Right}";
  ScriptedExercise p(kOneToFour, ten_opened() + palette_key(Symbol::Minus) + moves);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.beeps(), 0);
  for (const int x : {c.x - 2, c.x - 1, c.x, c.x + 1}) EXPECT_EQ(p.pixel(x, 168), kCursor) << x;
  EXPECT_EQ(p.pixel(c.x - 2, 144), kCursor);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, c.x - 3, 168}, kCursor), 0);
  EXPECT_EQ(count_colour(p.graphics(), {c.x + 2, 120, 639, 168}, kCursor), 0);

  ScriptedExercise inserted(kOneToFour, ten_opened() + palette_key(Symbol::Minus) + moves + "{Enter}");
  EXPECT_EQ(inserted.expression_screen(), std::nullopt);
  Expression expected = expression_of("((((((((((####");
  insert_symbol(expected, static_cast<std::size_t>(c.rights), Symbol::Minus);
  EXPECT_EQ(inserted.expression(), expected);
  EXPECT_TRUE(same_pixels(inserted.graphics(), drawn(c.inserted), kBand));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TouchingBandCursor,
    ::testing::Values(
        NarrowCursorCase{0, 200, {{"－（（（（（（（（（（１", 200}, {"２", 400}, {"３", 424}, {"４", 448}}},
        NarrowCursorCase{5, 280, {{"（（（（（－（（（（（１", 200}, {"２", 400}, {"３", 424}, {"４", 448}}},
        NarrowCursorCase{11, 380, {{"（（（（（（（（（（１－２", 200}, {"３", 416}, {"４", 440}}},
        NarrowCursorCase{
            14, 448, {{"（（（（（（（（（（１", 200}, {"２", 384}, {"３", 408}, {"４－", 432}}}));

// A listed line longer than the band's 27 full-width characters is drawn
// half-width while it is built.
TEST(HalfWidthBand, TakesALongLineAsItIsBuilt) {
  const std::string keys = completing_keys("-((#)+((#)-((#)+(#))))");
  ScriptedExercise p({{"-99", "-99", "-99", "-99"}, "0", false}, keys.substr(0, keys.size() - 4));
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(character_count(p.written()), 30);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"-((-99)+((-99)-((-99)+(-99))))", 200}}), kBand));
}

TEST(TouchingBand, TheDeleteHighlightCoversTheElement) {
  ScriptedExercise p(kOneToFour, ten_opened() + kDeleteKey + "{Right}{Right}{Right}");
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  expect_highlight_at(p, 248, 1);
  ScriptedExercise deleted(kOneToFour, ten_opened() + kDeleteKey + "{Right}{Right}{Right}{Enter}");
  EXPECT_EQ(deleted.expression_screen(), std::nullopt);
  EXPECT_EQ(deleted.expression(), expression_of("(((((((((####"));
  // Nine parentheses leave room for the gaps again.
  EXPECT_TRUE(same_pixels(deleted.graphics(),
                          drawn({{"（", 200},
                                 {"（", 232},
                                 {"（", 264},
                                 {"（", 296},
                                 {"（", 328},
                                 {"（", 360},
                                 {"（", 392},
                                 {"（", 424},
                                 {"（", 456},
                                 {"１", 488},
                                 {"２", 520},
                                 {"３", 552},
                                 {"４", 584}}),
                          kBand));
}

// Where a cursor or a highlight stands after the keys, or what came of them.
struct TapCase {
  const char* name;
  std::string keys;
  const char* pattern;  // the expression afterwards
  int x;                // the cursor's or the highlight's element x; 0: none shown
  int beeps;
  bool message = false;  // the refusal of a number stands on row 22
};

// In insertion mode a tap on the band moves the cursor to the nearest place
// (the middles of the gaps 192, 240, 272, 304, 336 of the bare 12, 3, 4, 5),
// and a tap on the place where it stands inserts; a tap beside the band
// passes silently; a palette box is its function key.
class InsertionTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(InsertionTap, MovesTheCursorOrInserts) {
  const TapCase& c = GetParam();
  ScriptedExercise p(kTwelveToFive, palette_key(Symbol::Plus) + c.keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), expression_of(c.pattern));
  EXPECT_EQ(p.beeps(), c.beeps);
  EXPECT_EQ(cursor_shown(p), c.x > 0);
  if (c.x > 0) expect_cursor_at(p, c.x);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, InsertionTap,
    ::testing::Values(TapCase{"MovesTheCursor", "{Tap 245,140}", "####", 248, 0},
                      TapCase{"ASecondTapThereInserts", "{Tap 245,140}{Tap 238,160}", "#+###", 0, 0},
                      TapCase{"ATapElsewhereMovesItOn", "{Tap 245,140}{Tap 340,121}", "####", 344, 0},
                      TapCase{"ATapAtTheEndThenThere", "{Tap 639,168}{Tap 600,120}", "####+", 0, 0},
                      TapCase{"ATapWhereTheCursorStandsInserts", "{Tap 180,144}", "+####", 0, 0},
                      TapCase{"ATapBesideTheBandPasses", "{Tap 300,300}{Tap 300,119}{Tap 300,169}", "####",
                              200, 0},
                      TapCase{"ArrowsAfterATap", "{Tap 300,144}{Left}{Enter}", "##+##", 0, 0},
                      // A palette box is its function key: another symbol to place, which
                      // Enter then inserts.
                      TapCase{"APaletteBoxIsItsFunctionKey", "{Tap 80,390}", "####", 200, 0},
                      TapCase{"APaletteBoxThenEnter", "{Tap 80,390}{Enter}", "-####", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// In delete mode (over 12, ＋, 3, 4, 5, whose middles stand at x 216, 256,
// 288, 320, 352, the highlight on the ＋) a tap on an element moves the
// highlight there, and a tap on the highlighted one deletes it or refuses a
// number; a tap beside the band passes silently.
class DeleteTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(DeleteTap, MovesTheHighlightOrDeletes) {
  const TapCase& c = GetParam();
  ScriptedExercise p(kTwelveToFive, insert_keys(Symbol::Plus, 2) + kDeleteKey + c.keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), expression_of(c.pattern));
  EXPECT_EQ(p.beeps(), c.beeps);
  EXPECT_EQ(highlight_shown(p), c.x > 0);
  if (c.x > 0) expect_highlight_at(p, c.x, c.x == 200 ? 2 : 1);
  EXPECT_EQ(p.line(kMessageRow),
            c.message ? message_line(kNumberNotDeletedColumn, kTexts.number_not_deleted) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Taps, DeleteTap,
    ::testing::Values(
        TapCase{"MovesTheHighlight", "{Tap 216,140}", "#+###", 200, 0},
        TapCase{"ATapOnTheHighlightedSymbolDeletesIt", "{Tap 250,160}", "####", 0, 0},
        TapCase{"ATapOnANumberTwiceIsRefused", "{Tap 290,140}{Tap 290,140}", "#+###", 0, 1, true},
        TapCase{"ATapOnTheHighlightedNumberIsRefused", "{Left}{Tap 216,144}", "#+###", 0, 1, true},
        TapCase{"ATapBesideTheBandPasses", "{Tap 300,300}{Tap 5,5}", "#+###", 248, 0},
        TapCase{"ArrowsAfterATap", "{Tap 352,140}{Left}{Left}{Left}", "#+###", 248, 0},
        TapCase{"ArrowsThenATap", "{Right}{Right}{Tap 256,150}{Tap 256,150}", "####", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteMode, AnyKeyOrATapTakesTheRefusalAway) {
  ScriptedExercise p(kTwelveToFive, kDeleteKey + "{Enter}{Tap 300,300}" + kLeaveKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Title);
  EXPECT_EQ(p.line(kMessageRow), "");
  EXPECT_EQ(p.beeps(), 1);
}

// The palette's items are chosen by a tap on their number or text, its
// boxes are the function keys; a tap beside them passes silently.
struct PaletteTapCase {
  const char* name;
  const char* keys;
  std::optional<ScreenId> next;
  bool cursor;
  bool highlight;
  int beeps;
  bool message;  // the refusal of numbers side by side
};

class PaletteTap : public ::testing::TestWithParam<PaletteTapCase> {};

TEST_P(PaletteTap, ChoosesAsItsFunctionKey) {
  const PaletteTapCase& c = GetParam();
  ScriptedExercise p(kOneToFour, c.keys);
  EXPECT_EQ(p.expression_screen(), c.next);
  EXPECT_EQ(cursor_shown(p), c.cursor);
  EXPECT_EQ(highlight_shown(p), c.highlight);
  EXPECT_EQ(p.beeps(), c.beeps);
  EXPECT_EQ(p.line(kMessageRow),
            c.message ? message_line(kNumbersAdjacentColumn, kTexts.numbers_adjacent) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PaletteTap,
    ::testing::Values(
        PaletteTapCase{"FirstBoxInserts", "{Tap 25,390}", std::nullopt, true, false, 0, false},
        PaletteTapCase{"BoxCorners", "{Tap 285,380}{Esc}{Tap 50,399}", std::nullopt, true, false, 0, false},
        PaletteTapCase{"SeventhBoxDeletes", "{Tap 25,390}{Enter}{Tap 365,390}", std::nullopt, false, true, 0,
                       false},
        PaletteTapCase{"EighthBoxCompletes", "{Tap 420,390}", std::nullopt, false, false, 1, true},
        PaletteTapCase{"NinthBoxLeaves", "{Tap 499,399}", ScreenId::Title, false, false, 0, false},
        PaletteTapCase{"ItemText", "{Tap 68,136}", std::nullopt, true, false, 0, false},
        PaletteTapCase{"ItemNumber", "{Tap 25,390}{Enter}{Tap 10,232}", std::nullopt, false, true, 0, false},
        PaletteTapCase{"LastCellOfAnItem", "{Tap 191,271}", ScreenId::Title, false, false, 0, false},
        PaletteTapCase{"BetweenTheBoxes", "{Tap 52,390}{Tap 275,390}{Tap 600,390}", std::nullopt, false,
                       false, 0, false},
        PaletteTapCase{"BesideTheItems", "{Tap 200,264}{Tap 68,280}{Tap 300,60}", std::nullopt, false, false,
                       0, false}),
    [](const auto& info) { return std::string(info.param.name); });

class BuiltByTaps : public ::testing::TestWithParam<const char*> {};

// An expression built and completed by taps alone, or by typing its symbols,
// is the one the palette's function keys build, judged alike, with and
// without gaps in the band.
TEST_P(BuiltByTaps, AsByTheKeys) {
  ScriptedExercise by_keys(kTwelveToFive, completing_keys(GetParam()));
  ASSERT_EQ(by_keys.expression_screen(), ScreenId::Outcome);
  for (const std::string& keys :
       {tapping_keys(GetParam(), kTwelveToFive.numbers), completing_keys(GetParam(), SymbolKey::Typed)}) {
    ScriptedExercise built(kTwelveToFive, keys);
    EXPECT_EQ(built.expression_screen(), ScreenId::Outcome) << keys;
    EXPECT_EQ(built.expression(), by_keys.expression()) << keys;
    EXPECT_TRUE(compose(built.screen()) == compose(by_keys.screen())) << keys;
    EXPECT_EQ(built.beeps(), by_keys.beeps()) << keys;
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, BuiltByTaps,
                         ::testing::Values("#+#+#+#", "(#-#)*#/#", "-(#+#)*(#-#)", "((((((#+#)+#)+#))))",
                                           "((((((#*#))/(#-#)))))"));

}  // namespace
}  // namespace tenarika::testing
