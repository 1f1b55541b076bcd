#include "building/setup_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "building/building_fixture.h"

namespace tenarika::testing {
namespace {

const Exercise kTwelveToFive{{"", "12", "3", "4", "5"}, "10", 0};
const Exercise kOneToFour{};

// The bare numbers 12, 3, 4, 5 as the band shows them.
const std::vector<std::pair<std::string, int>> kTwelveToFiveBand = {
    {"１２", 200}, {"３", 248}, {"４", 280}, {"５", 312}};

bool cursor_shown(const ScriptedExercise& p) { return count_colour(p.graphics(), kBand, 9) > 0; }
bool highlight_shown(const ScriptedExercise& p) { return count_colour(p.graphics(), kBand, 5) > 0; }

// The insertion cursor stands in the gap left of x and nowhere else.
void expect_cursor_at(const ScriptedExercise& p, int x) {
  EXPECT_EQ(p.pixel(x - 16, 120), 9);
  EXPECT_EQ(p.pixel(x - 16, 144), 9);
  EXPECT_EQ(p.pixel(x, 168), 9);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, x - 17, 168}, 9), 0);
  EXPECT_EQ(count_colour(p.graphics(), {x + 1, 120, 639, 168}, 9), 0);
}

TEST(SetupScreen, StartsWithTheBareNumbersAndThePalette) {
  ScriptedExercise p(kTwelveToFive, "");
  EXPECT_EQ(p.setup(), std::nullopt);  // the palette waits
  EXPECT_EQ(p.building().GDATAF, "1234");
  EXPECT_EQ(p.building().GDATA, "１２３４５");
  EXPECT_EQ(p.building().GDATAH, "12345");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(kTwelveToFiveBand), kBand));
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"４つの値で，１０となる式を作って下さい。", 0}}, 60),
                          {0, 60, 639, 107}));
  EXPECT_EQ(p.line(8), " <　１> ＋");
  EXPECT_EQ(p.line(13), " <　６> ）");
  EXPECT_EQ(p.line(14), " <　７> 取消");
  EXPECT_EQ(p.line(15), " <　８> 完成");
  EXPECT_EQ(p.line(16), " <　９> メインメニューへ");
  EXPECT_EQ(p.program.frame.MSGDATA, "式設定");
}

TEST(SetupScreen, DrawsTheNinePaletteBoxes) {
  ScriptedExercise p(kOneToFour, "");
  p.setup();
  const std::vector<std::pair<int, int>> boxes = {{0, 50},    {55, 105},  {110, 160}, {165, 215}, {220, 270},
                                                  {285, 335}, {340, 390}, {395, 445}, {450, 500}};
  for (const auto& [from, to] : boxes) {
    EXPECT_EQ(p.pixel(from, 399), 11) << from;
    EXPECT_EQ(p.pixel(to, 399), 11) << to;
    EXPECT_EQ(p.pixel(to + 1, 399), 0) << to;
    if (from > 0) {
      EXPECT_EQ(p.pixel(from - 1, 399), 0) << from;
    }
    EXPECT_GT(count_colour(p.graphics(), {from, 380, to, 395}, 0), 0) << "label of the box at " << from;
  }
}

struct CursorCase {
  const char* keys;
  int SDX;
  int SDICHI;
  int beeps;
};

class InsertionCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(InsertionCursor, StepsOverWholeElements) {
  ScriptedExercise p(kTwelveToFive, std::string("{F1}") + GetParam().keys);
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.building().SDX, GetParam().SDX);
  EXPECT_EQ(p.building().SDICHI, GetParam().SDICHI);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
  expect_cursor_at(p, GetParam().SDX);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InsertionCursor,
    ::testing::Values(CursorCase{"", 200, 1, 0},
                      CursorCase{"{Right}", 248, 2, 0},  // over 12: two characters and the gap
                      CursorCase{"{Right}{Right}", 280, 3, 0}, CursorCase{"{Right}{Right}{Right}", 312, 4, 0},
                      CursorCase{"{Right}{Right}{Right}{Right}", 344, 5, 0},
                      CursorCase{"{Right}{Right}{Right}{Right}{Right}", 344, 5, 1},
                      CursorCase{"{Left}", 200, 1, 1}, CursorCase{"{Right}{Right}{Left}", 248, 2, 0},
                      CursorCase{"{Right}{Left}{Left}", 200, 1, 1}));

struct InsertCase {
  int position;
  const char* GDATAF;
  const char* GDATA;
  const char* GDATAH;
  std::vector<std::pair<std::string, int>> band;
};

class InsertionAtEachPosition : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertionAtEachPosition, RedrawsTheBandWithTheToken) {
  ScriptedExercise p(kTwelveToFive, insert_keys(1, GetParam().position));
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.building().GDATAF, GetParam().GDATAF);
  EXPECT_EQ(p.building().GDATA, GetParam().GDATA);
  EXPECT_EQ(p.building().GDATAH, GetParam().GDATAH);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(GetParam().band), kBand));  // the cursor is gone
  EXPECT_EQ(p.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, InsertionAtEachPosition,
    ::testing::Values(InsertCase{1,
                                 "51234",
                                 "＋１２３４５",
                                 "+12345",
                                 {{"＋", 200}, {"１２", 232}, {"３", 280}, {"４", 312}, {"５", 344}}},
                      InsertCase{2,
                                 "15234",
                                 "１２＋３４５",
                                 "12+345",
                                 {{"１２", 200}, {"＋", 248}, {"３", 280}, {"４", 312}, {"５", 344}}},
                      InsertCase{3,
                                 "12534",
                                 "１２３＋４５",
                                 "123+45",
                                 {{"１２", 200}, {"３", 248}, {"＋", 280}, {"４", 312}, {"５", 344}}},
                      InsertCase{4,
                                 "12354",
                                 "１２３４＋５",
                                 "1234+5",
                                 {{"１２", 200}, {"３", 248}, {"４", 280}, {"＋", 312}, {"５", 344}}},
                      InsertCase{5,
                                 "12345",
                                 "１２３４５＋",
                                 "12345+",
                                 {{"１２", 200}, {"３", 248}, {"４", 280}, {"５", 312}, {"＋", 344}}}));

TEST(Insertion, EachStartsWithTheCursorBeforeTheFirstElement) {
  ScriptedExercise p(kTwelveToFive, insert_keys(1, 3) + "{F3}");
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.building().SDICHI, 1);
  expect_cursor_at(p, 200);
}

TEST(Insertion, TimesAndDivideHaveTheirOwnHalfWidthTexts) {
  ScriptedExercise p(kOneToFour, insert_keys(3, 1) + insert_keys(4, 4));
  p.setup();
  EXPECT_EQ(p.building().GDATAF, "712834");
  EXPECT_EQ(p.building().GDATA, "×１２÷３４");
  EXPECT_EQ(p.building().GDATAH, "*12/34");
}

TEST(Insertion, EscapeLeavesTheExpressionAndRemovesTheCursor) {
  ScriptedExercise p(kTwelveToFive, "{F1}{Right}{Right}{Esc}");
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.building().GDATAF, "1234");
  EXPECT_EQ(p.building().GDATA, "１２３４５");
  EXPECT_EQ(p.building().GDATAH, "12345");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(kTwelveToFiveBand), kBand));
  EXPECT_EQ(p.beeps(), 0);
}

TEST(Insertion, ABandWithoutRoomRefusesTheTokenWithABeep) {
  std::string keys;
  for (int i = 0; i < 9; ++i) keys += insert_keys(5, 1);
  ScriptedExercise filled(kOneToFour, keys);
  filled.setup();
  ASSERT_EQ(filled.building().GDATAF, "9999999991234");
  ASSERT_EQ(filled.beeps(), 0);

  ScriptedExercise p(kOneToFour, keys + "{F1}{F9}");
  EXPECT_EQ(p.setup(), ScreenId::MainMenu);  // the palette took the key after the refusal
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.building().GDATAF, "9999999991234");
  EXPECT_FALSE(cursor_shown(p));
  EXPECT_TRUE(same_pixels(p.graphics(), filled.graphics(), kBand));
}

// Insertion mode on the bare numbers 1, 2, 3, 4, cursor at position 1.
enum class InsertionAfter { Waits, Moved, Inserted, Left };

struct InsertionKeyCase {
  const char* key;
  int beeps;
  InsertionAfter after;
};

class InsertionKey : public ::testing::TestWithParam<InsertionKeyCase> {};

TEST_P(InsertionKey, GetsWhatInsertionModeSays) {
  ScriptedExercise p(kOneToFour, std::string("{F1}") + GetParam().key);
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
  const InsertionAfter after = GetParam().after;
  EXPECT_EQ(p.building().GDATAF, after == InsertionAfter::Inserted ? "51234" : "1234");
  EXPECT_EQ(p.building().SDICHI, after == InsertionAfter::Moved ? 2 : 1);
  EXPECT_EQ(cursor_shown(p), after == InsertionAfter::Waits || after == InsertionAfter::Moved);
}

std::vector<InsertionKeyCase> insertion_key_cases() {
  std::vector<InsertionKeyCase> cases = {
      {"{Left}", 1, InsertionAfter::Waits},     {"{Right}", 0, InsertionAfter::Moved},
      {"{Enter}", 0, InsertionAfter::Inserted}, {"{Esc}", 0, InsertionAfter::Left},
      {"{Up}", 0, InsertionAfter::Waits},       {"{Down}", 0, InsertionAfter::Waits},
      {"{BS}", 0, InsertionAfter::Waits},       {" ", 0, InsertionAfter::Waits},
      {"a", 0, InsertionAfter::Waits},          {"Z", 0, InsertionAfter::Waits},
      {"+", 0, InsertionAfter::Waits},          {"-", 0, InsertionAfter::Waits},
      {"*", 0, InsertionAfter::Waits},          {"/", 0, InsertionAfter::Waits},
      {"ア", 0, InsertionAfter::Waits},         {"＋", 0, InsertionAfter::Waits},
      {"{F10}", 0, InsertionAfter::Waits},      {"{F11}", 0, InsertionAfter::Waits},
      {"{F12}", 0, InsertionAfter::Waits},
  };
  static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (const char* digit : kDigits) cases.push_back({digit, 0, InsertionAfter::Waits});
  // A function key types its digit, which is ignored, and Enter, which inserts.
  static const char* const kFunctionKeys[] = {"{F1}", "{F2}", "{F3}", "{F4}", "{F5}",
                                              "{F6}", "{F7}", "{F8}", "{F9}"};
  for (const char* key : kFunctionKeys) cases.push_back({key, 0, InsertionAfter::Inserted});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, InsertionKey, ::testing::ValuesIn(insertion_key_cases()));

struct HighlightCase {
  const char* keys;
  int SDX;
  int TDICHI;
  int FLEN;
  int beeps;
};

class DeleteHighlight : public ::testing::TestWithParam<HighlightCase> {};

// Over the elements 12, ＋, 3, 4, 5.
TEST_P(DeleteHighlight, StepsOverWholeElements) {
  ScriptedExercise p(kTwelveToFive, insert_keys(1, 2) + "{F7}" + GetParam().keys);
  EXPECT_EQ(p.setup(), std::nullopt);
  const BuildingState& b = p.building();
  EXPECT_EQ(b.SDX, GetParam().SDX);
  EXPECT_EQ(b.TDICHI, GetParam().TDICHI);
  EXPECT_EQ(b.FLEN, GetParam().FLEN);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
  EXPECT_EQ(p.pixel(b.SDX, 168), 5);
  EXPECT_EQ(p.pixel(b.SDX + 16 * b.FLEN, 168), 5);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, b.SDX - 1, 168}, 5), 0);
  EXPECT_EQ(count_colour(p.graphics(), {b.SDX + 16 * b.FLEN + 1, 120, 639, 168}, 5), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, DeleteHighlight,
                         ::testing::Values(HighlightCase{"", 200, 1, 2, 0},
                                           HighlightCase{"{Right}", 248, 2, 1, 0},
                                           HighlightCase{"{Right}{Left}", 200, 1, 2, 0},
                                           HighlightCase{"{Right}{Right}", 280, 3, 1, 0},
                                           HighlightCase{"{Right}{Right}{Right}{Right}", 344, 5, 1, 0},
                                           HighlightCase{"{Right}{Right}{Right}{Right}{Right}", 344, 5, 1, 1},
                                           HighlightCase{"{Left}", 200, 1, 2, 1},
                                           HighlightCase{"{Esc}", 200, 1, 2, 1},
                                           HighlightCase{"{Right}{Esc}{Up}x", 248, 2, 1, 3}));

TEST(DeleteMode, DeletesTheHighlightedToken) {
  ScriptedExercise p(kTwelveToFive, insert_keys(1, 2) + "{F7}{Right}{Enter}");
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.building().GDATAF, "1234");
  EXPECT_EQ(p.building().GDATA, "１２３４５");
  EXPECT_EQ(p.building().GDATAH, "12345");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn(kTwelveToFiveBand), kBand));
  EXPECT_EQ(p.beeps(), 0);
}

TEST(DeleteMode, DeletesAClosingParenthesisAtTheEnd) {
  ScriptedExercise p(kOneToFour, insert_keys(6, 5) + "{F7}{Right}{Right}{Right}{Right}{Enter}");
  p.setup();
  EXPECT_EQ(p.building().GDATAF, "1234");
  EXPECT_EQ(p.building().GDATAH, "1234");
}

TEST(DeleteMode, RefusesANumberWithAMessageUntilAKey) {
  ScriptedExercise p(kTwelveToFive, insert_keys(1, 2) + "{F7}{Right}{Right}{Enter}");
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.line(22), std::string(40, ' ') + "数値は取り消せれません｡");
  EXPECT_EQ(p.cell(40, 22).character_colour, 2);
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.building().GDATAF, "15234");
  EXPECT_FALSE(highlight_shown(p));
}

TEST(DeleteMode, TheMessageGoesWithTheNextKeyAndThePaletteResumes) {
  ScriptedExercise p(kTwelveToFive, "{F7}{Enter}x{F9}");
  EXPECT_EQ(p.setup(), ScreenId::MainMenu);
  EXPECT_EQ(p.line(22), "");
  EXPECT_EQ(p.building().GDATAF, "1234");
  EXPECT_EQ(p.building().GDATA, "１２３４５");
}

// Delete mode on the bare numbers 1, 2, 3, 4, element 1 highlighted.
enum class DeleteAfter { Waits, Moved, NumberMessage };

struct DeleteKeyCase {
  const char* key;
  int beeps;
  DeleteAfter after;
};

class DeleteKey : public ::testing::TestWithParam<DeleteKeyCase> {};

TEST_P(DeleteKey, GetsWhatDeleteModeSays) {
  ScriptedExercise p(kOneToFour, std::string("{F7}") + GetParam().key);
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
  EXPECT_EQ(p.building().GDATAF, "1234");
  const DeleteAfter after = GetParam().after;
  EXPECT_EQ(p.building().TDICHI, after == DeleteAfter::Moved ? 2 : 1);
  EXPECT_EQ(highlight_shown(p), after != DeleteAfter::NumberMessage);
  EXPECT_EQ(p.line(22).empty(), after != DeleteAfter::NumberMessage);
}

std::vector<DeleteKeyCase> delete_key_cases() {
  std::vector<DeleteKeyCase> cases = {
      {"{Left}", 1, DeleteAfter::Waits},
      {"{Right}", 0, DeleteAfter::Moved},
      {"{Enter}", 1, DeleteAfter::NumberMessage},
      {"{Esc}", 1, DeleteAfter::Waits},
      {"{Up}", 1, DeleteAfter::Waits},
      {"{Down}", 1, DeleteAfter::Waits},
      {"{BS}", 1, DeleteAfter::Waits},
      {" ", 1, DeleteAfter::Waits},
      {"a", 1, DeleteAfter::Waits},
      {"+", 1, DeleteAfter::Waits},
      {"-", 1, DeleteAfter::Waits},
      {"ア", 1, DeleteAfter::Waits},
      {"{F10}", 1, DeleteAfter::Waits},
      {"{F11}", 1, DeleteAfter::Waits},
      {"{F12}", 1, DeleteAfter::Waits},
  };
  static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (const char* digit : kDigits) cases.push_back({digit, 1, DeleteAfter::Waits});
  // A function key types its digit, which beeps, and Enter, which chooses the number.
  static const char* const kFunctionKeys[] = {"{F1}", "{F2}", "{F3}", "{F4}", "{F5}",
                                              "{F6}", "{F7}", "{F8}", "{F9}"};
  for (const char* key : kFunctionKeys) cases.push_back({key, 2, DeleteAfter::NumberMessage});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DeleteKey, ::testing::ValuesIn(delete_key_cases()));

TEST(Palette, MainMenuLeavesTheScreen) {
  ScriptedExercise p(kOneToFour, "{F9}");
  EXPECT_EQ(p.setup(), ScreenId::MainMenu);
}

TEST(Palette, TheBareNumbersAreRefusedAsAdjacent) {
  ScriptedExercise p(kOneToFour, "{F8}");
  EXPECT_EQ(p.setup(), std::nullopt);
  EXPECT_EQ(p.line(22), std::string(30, ' ') + "数値が続いています。");
  EXPECT_EQ(p.cell(30, 22).character_colour, 2);
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.building().FICHI0, 1);
  EXPECT_EQ(p.building().FICHI1, 2);
}

TEST(Palette, AfterTheAdjacencyMessageEditingGoesOn) {
  ScriptedExercise p(kOneToFour, insert_keys(1, 2) + "{F8}x" + insert_keys(2, 4) + "{F9}");
  EXPECT_EQ(p.setup(), ScreenId::MainMenu);
  EXPECT_EQ(p.line(22), "");
  EXPECT_EQ(p.building().GDATAF, "152634");
  EXPECT_EQ(p.pixel(0, 399), 11);  // the palette boxes stay
}

}  // namespace
}  // namespace tenarika::testing
