// Storms of keys and taps at every screen and mode: the program neither
// crashes nor stalls (every key is read and the run ends when they run
// out), and no key but the ones the entry screens take changes the pupil's
// numbers and target. The puzzles are drawn from a fixed seed, so that a
// storm repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "building/band.h"
#include "building/expression_layout.h"
#include "building/message.h"
#include "entry/entry_layout.h"
#include "frame/flow.h"
#include "frame/link.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "kit/menu_script.h"
#include "listing/listing_area.h"
#include "picture/compose.h"
#include "platform/scripted_device.h"
#include "robustness/storm_device.h"
#include "robustness/storm_keys.h"
#include "robustness/storm_run.h"
#include "search/solution_texts.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"
#include "text/text.h"

namespace tenarika::robustness {
namespace {

using namespace testing;

const std::string kDelete = palette_key(PaletteChoice::Delete);

// What a mode does with a key it does not know.
enum class Waits {
  ForItsKeys,  // refuses it and stays
  ForAnyKey,   // takes it as the key it waits for and moves on
};

// A pixel of the graphics layer and the colour it must have; x < 0: none.
struct Pixel {
  int x = -1, y = -1, colour = 0;
};

// The row of a mode's text that is an item of a menu on the screen,
// wherever the menu shows it.
constexpr int kMenuItem = -1;

struct StormCase {
  const char* name;
  std::string prefix;  // the keys that reach the mode from the start
  ScreenId screen;     // the screen that then waits for a key
  int row;             // a text row of the mode, or kMenuItem, and what it shows
  std::string text;
  Pixel pixel;
  Waits waits;
};

void PrintTo(const StormCase& c, std::ostream* out) { *out << c.name; }

std::vector<StormCase> storm_cases() {
  const std::string confirmation = numbers_keys();
  const std::string target = confirmation + kAcceptItem;
  const std::string palette = confirmation + target_keys("10");
  const std::string judged = palette + completing_keys("#+#+#+#");
  // The insertion cursor fills the gap left of the element after it; the
  // delete highlight frames its element; the syntax-error bar marks the
  // eighth character of １＋２＋３＋４＋.
  const int cursor_colour = static_cast<int>(BandColour::Cursor);
  const Pixel no_cursor{184, 130, 0}, cursor_first{184, 130, cursor_colour},
      cursor_last{312, 130, cursor_colour};
  const Pixel highlight_first{200, 130, static_cast<int>(BandColour::Highlight)},
      error_bar{316, 172, static_cast<int>(ExpressionColour::ErrorBar)},
      narrow_cursor_first{198, 130, cursor_colour};
  const std::string number_refused = palette + insert_keys(Symbol::Plus, 2) + deletion_keys("#+###", 1);
  std::string touching = palette;  // ten parentheses: the band's elements touch
  for (int i = 0; i < 10; ++i) touching += insert_keys(Symbol::Open, 1);
  const std::string listed = confirmation + target_keys("2") + completing_keys("#+#+#+#") + kSolutionsItem;
  const std::string listed_through = listed + page_turn_keys({"1", "2", "3", "4"}, "2");
  const std::string no_value =
      numbers_keys("1", "2", "2", "3") + target_keys("4") + completing_keys("#/(#-#)+#");
  const std::string nothing_found =
      numbers_keys("1", "1", "1", "1") + target_keys("100") + completing_keys("#+#+#+#") + kSolutionsItem;
  const EntryTexts& entry = texts::kEntry;
  const BuildingTexts& building = texts::kBuilding;
  const std::string main_menu(building.main_menu);
  const int main_menu_row = menu_row(kPaletteMenuPlace, palette_number(PaletteChoice::MainMenu));
  const std::string cursor = "￣￣￣";
  using enum ScreenId;
  using enum Waits;
  return {
      {"MainMenu", "", Title, kMenuItem, std::string(texts::kTitle.exercise), {}, ForItsKeys},
      {"MainMenuDigitChosen", "1", Title, kMenuItem, std::string(texts::kTitle.end), {}, ForItsKeys},
      {"NumberEntry", kExerciseItem, Numbers, kFieldCursorRow, cursor, {}, ForItsKeys},
      {"NumberEntryTwoTyped", kExerciseItem + "12", Numbers, kFieldCursorRow, cursor, {}, ForItsKeys},
      {"NumberConfirmation", confirmation, Numbers, kMenuItem, std::string(entry.accept), {}, ForItsKeys},
      {"NumberCorrection",
       confirmation + correction_item(2),
       Numbers,
       kFieldCursorRow,
       cursor,
       {},
       ForItsKeys},
      {"TargetEntry", target, Target, kFieldCursorRow, cursor, {}, ForItsKeys},
      {"TargetConfirmation",
       target + "10{Enter}",
       Target,
       kMenuItem,
       std::string(entry.retype),
       {},
       ForItsKeys},
      {"TargetCorrection",
       target + "10{Enter}" + kRetypeItem,
       Target,
       kFieldCursorRow,
       cursor,
       {},
       ForItsKeys},
      {"DisplayChoice",
       target + "10{Enter}" + kAcceptItem,
       Target,
       kMenuItem,
       std::string(entry.hide_value),
       {},
       ForItsKeys},
      {"PuzzleLevels", kPuzzleItem, PuzzleLevel, kMenuItem, std::string(entry.easy), {}, ForItsKeys},
      {"PuzzleConfirmation",
       kPuzzleItem + kEasyItem,
       PuzzleNumbers,
       kMenuItem,
       std::string(entry.accept),
       {},
       ForItsKeys},
      {"PuzzleCorrection",
       kPuzzleItem + kEasyItem + correction_item(1),
       PuzzleNumbers,
       kFieldCursorRow,
       cursor,
       {},
       ForItsKeys},
      {"PuzzleDisplayChoice",
       kPuzzleItem + kEasyItem + kAcceptItem,
       DisplayChoice,
       kMenuItem,
       std::string(entry.hide_value),
       {},
       ForItsKeys},
      {"Palette", palette, Expression, main_menu_row, main_menu, no_cursor, ForItsKeys},
      {"InsertionMode", palette + palette_key(Symbol::Plus), Expression, main_menu_row, main_menu,
       cursor_first, ForItsKeys},
      {"InsertionModeAtTheEnd", palette + palette_key(Symbol::Open) + "{Right}{Right}{Right}{Right}",
       Expression, main_menu_row, main_menu, cursor_last, ForItsKeys},
      {"DeleteMode", palette + insert_keys(Symbol::Times, 1) + kDelete, Expression, main_menu_row, main_menu,
       highlight_first, ForItsKeys},
      {"TouchingInsertionMode", touching + palette_key(Symbol::Minus), Expression, main_menu_row, main_menu,
       narrow_cursor_first, ForItsKeys},
      {"TouchingDeleteMode", touching + kDelete, Expression, main_menu_row, main_menu, highlight_first,
       ForItsKeys},
      {"NumberRefusedMessage",
       number_refused,
       Expression,
       kMessageRow,
       std::string(building.number_not_deleted),
       {},
       ForAnyKey},
      {"AdjacencyMessage",
       palette + palette_key(PaletteChoice::Complete),
       Expression,
       kMessageRow,
       std::string(building.numbers_adjacent),
       {},
       ForAnyKey},
      {"SyntaxErrorWait", palette + completing_keys("#+#+#+#+"), Expression, main_menu_row, main_menu,
       error_bar, ForAnyKey},
      {"NoValueMessage",
       no_value,
       Expression,
       kMessageRow,
       std::string(building.division_by_zero),
       {},
       ForAnyKey},
      {"OutcomeMenu", judged, Outcome, kMenuItem, std::string(building.again), {}, ForItsKeys},
      {"WorkingWait", judged + kWorkingItem, Outcome, kListingFirstRow + 2, "６＋４＝１０", {}, ForAnyKey},
      {"ListingPageWait", listed, Outcome, kListingPageRow, "（（１＋２）＋３）－４", {}, ForAnyKey},
      {"NothingFoundWait",
       nothing_found,
       Outcome,
       kNothingReachesRow,
       filled(texts::kListing.nothing_reaches, {"１００"}),
       {},
       ForAnyKey},
      {"FollowUpMenu",
       judged + kSolutionsItem + page_turn_keys({"1", "2", "3", "4"}, "10"),
       Outcome,
       kMenuItem,
       std::string(building.same_values_again),
       {},
       ForItsKeys},
      {"FollowUpMenuAfterPages",
       listed_through,
       Outcome,
       kMenuItem,
       std::string(building.same_values_again),
       {},
       ForItsKeys},
      {"HintWait",
       judged + kHintsItem,
       Outcome,
       kListingHeadingRow,
       filled(texts::kListing.answer_count, {"１１"}),
       {},
       ForAnyKey},
      {"PlainListingMenu",
       judged + kSolutionsItem + page_turn_keys({"1", "2", "3", "4"}, "10") + kPlainListingItem,
       Outcome,
       kMenuItem,
       std::string(building.same_values_again),
       {},
       ForItsKeys},
      {"PuzzleOutcomeMenu",
       kPuzzleItem + kEasyItem + kAcceptItem + kHideValueItem + completing_keys("#+#+#+#"),
       Outcome,
       kMenuItem,
       std::string(building.next_puzzle),
       {},
       ForItsKeys},
  };
}

std::vector<StormCase> cases_waiting_for_their_keys() {
  std::vector<StormCase> cases;
  for (const StormCase& c : storm_cases()) {
    if (c.waits == Waits::ForItsKeys) cases.push_back(c);
  }
  return cases;
}

std::vector<Key> prefix_and(const StormCase& c, const std::vector<Key>& storm) {
  std::vector<Key> keys = parse_keys(played_keys(c.prefix));
  keys.insert(keys.end(), storm.begin(), storm.end());
  return keys;
}

// The program as the keys leave it: the screen shown, the screen running.
struct Played {
  std::unique_ptr<Program> program;
  ScreenId screen = ScreenId::Title;
};

Played play(Device& device) {
  Played played{std::make_unique<Program>(device, kPuzzleSeed)};
  run_program(*played.program, [&](ScreenId screen) { played.screen = screen; });
  return played;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

constexpr std::size_t kBursts = 24;     // storms started afresh at the mode
constexpr std::size_t kBurstKeys = 64;  // keys in each
constexpr std::size_t kLongStorm = 2048;
constexpr std::size_t kRefusedKeys = 2048;

class ModeStorm : public ::testing::TestWithParam<StormCase> {};
class RefusedKeys : public ::testing::TestWithParam<StormCase> {};

TEST_P(ModeStorm, PrefixReachesTheMode) {
  const StormCase& c = GetParam();
  MenuScriptedDevice device(c.prefix);
  const Played played = play(device);
  const Screen& screen = played.program->console.screen();
  EXPECT_EQ(played.screen, c.screen);
  if (c.row == kMenuItem) {
    EXPECT_NO_THROW(keys_choosing(screen, c.text, ItemKeys::Function)) << text_dump(screen);
  } else {
    EXPECT_NE(text_row(screen, c.row).find(c.text), std::string::npos) << text_dump(screen);
  }
  if (c.pixel.x >= 0) {
    EXPECT_EQ(screen.graphics[c.pixel.y * kScreenWidth + c.pixel.x], c.pixel.colour);
  }
}

TEST_P(ModeStorm, EveryKeyInBurstsFromTheMode) {
  for (std::uint32_t burst = 0; burst < kBursts; ++burst) {
    const std::vector<std::string> faults =
        storm(prefix_and(GetParam(), storm_keys(StormKeys::Every, burst, kBurstKeys))).faults;
    ASSERT_TRUE(faults.empty()) << "burst " << burst << ":\n" << joined(faults);
  }
}

TEST_P(ModeStorm, EveryKeyInALongStormFromTheMode) {
  const std::vector<std::string> faults =
      storm(prefix_and(GetParam(), storm_keys(StormKeys::Every, 1000, kLongStorm))).faults;
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Break (the Pause key) ends the program on the title screen, as "終わり"
// does, and nowhere else: there it is a key like any other, refused where
// a mode waits for its own keys and taken where it waits for any key,
// exactly as a key that no screen knows.
TEST_P(ModeStorm, BreakEndsTheProgramOnlyOnTheTitleScreen) {
  const StormCase& c = GetParam();
  ScriptedDevice device(prefix_and(c, parse_keys("{Break}1")));
  const Played played = play(device);
  if (c.screen == ScreenId::Title) {
    EXPECT_EQ(device.keys_left(), 1u);
    return;
  }
  EXPECT_EQ(device.keys_left(), 0u);
  ScriptedDevice other_device(prefix_and(c, parse_keys("{Other}1")));
  const Played other = play(other_device);
  EXPECT_EQ(played.screen, other.screen);
  const Screen& screen = played.program->console.screen();
  EXPECT_TRUE(compose(screen) == compose(other.program->console.screen())) << text_dump(screen);
  EXPECT_EQ(text_dump(screen), text_dump(other.program->console.screen()));
  EXPECT_EQ(played.program->console.beep_count(), other.program->console.beep_count());
  EXPECT_EQ(played.program->exercise, other.program->exercise);
  EXPECT_EQ(played.program->expression, other.program->expression);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeStorm, ::testing::ValuesIn(storm_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys no screen knows and taps where no screen shows anything, thousands
// of them, leave a mode that waits for its own keys exactly as the last of
// them alone leaves it: as it stood, or in the number field saying why that
// key was refused.
TEST_P(RefusedKeys, LeaveTheModeAsItStood) {
  const StormCase& c = GetParam();
  const std::vector<Key> refused = storm_keys(StormKeys::Beside, 2000, kRefusedKeys);
  ScriptedDevice before_device(prefix_and(c, {refused.back()}));
  const Played before = play(before_device);
  ScriptedDevice after_device(prefix_and(c, refused));
  const Played after = play(after_device);
  EXPECT_EQ(after_device.keys_left(), 0u);
  EXPECT_EQ(after.screen, before.screen);
  const Screen& was = before.program->console.screen();
  const Screen& is = after.program->console.screen();
  EXPECT_TRUE(compose(is) == compose(was)) << text_dump(is);
  EXPECT_EQ(text_dump(is), text_dump(was));
  EXPECT_EQ(after.program->exercise.numbers, before.program->exercise.numbers);
  EXPECT_EQ(after.program->exercise.target, before.program->exercise.target);
  EXPECT_EQ(after.program->exercise.show_value, before.program->exercise.show_value);
  EXPECT_TRUE(after.program->expression == before.program->expression);
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedKeys, ::testing::ValuesIn(cases_waiting_for_their_keys()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WanderingStorm, TwentyThousandKeysFromTheStart) {
  const std::vector<std::string> faults = storm(storm_keys(StormKeys::Every, 7, 20000)).faults;
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Through a teacher's lesson, started again and again by "終わり": its
// puzzles give their numbers and targets on the lesson's own screens, which
// the storm reaches, and the device takes them for no fault.
TEST(WanderingStorm, TwentyThousandKeysThroughATeachersLesson) {
  const StormResult result =
      storm(storm_keys(StormKeys::Every, 11, 20000), read_link("?q=1,1,9,9;8,3,8,3=24;2,2,2,4"));
  EXPECT_EQ(result.fault_count, 0u) << joined(result.faults);
  for (const ScreenId screen : {ScreenId::LessonNumbers, ScreenId::LessonTarget}) {
    EXPECT_GT(result.keys_at[static_cast<std::size_t>(screen)], 0u) << static_cast<int>(screen);
  }
}

// The device itself: a change of the exercise after a key read is a fault
// unless an entry key led to it and a screen that sets that part ran.
struct ChangeCase {
  const char* name;
  const char* key;
  ScreenId screen;
  void (*change)(Exercise&);
  std::size_t faults;
};

void new_numbers(Exercise& exercise) { exercise.numbers[0] = TypedNumber("7"); }
void new_target(Exercise& exercise) { exercise.target = TypedNumber("24"); }
void value_shown(Exercise& exercise) { exercise.show_value = !exercise.show_value; }

TEST(StormDeviceCheck, TellsTheScreensThatSetEachPart) {
  const ChangeCase cases[] = {
      {"lesson numbers", "{Enter}", ScreenId::LessonNumbers, new_numbers, 0},
      {"lesson target", "{F1}", ScreenId::LessonTarget, new_target, 0},
      {"lesson display choice", "{Enter}", ScreenId::LessonTarget, value_shown, 0},
      {"a puzzle's target", "{Tap 100,100}", ScreenId::Puzzle, new_target, 0},
      {"numbers on the outcome menu", "{Enter}", ScreenId::Outcome, new_numbers, 1},
      {"target on the lesson's numbers", "{Enter}", ScreenId::LessonNumbers, new_target, 1},
      {"numbers on a refused key", "a", ScreenId::Numbers, new_numbers, 1},
      {"target on a refused key where nothing sets it", "a", ScreenId::Title, new_target, 2},
  };
  for (const ChangeCase& c : cases) {
    std::vector<Key> keys = parse_keys(c.key);
    keys.push_back(kEnter);
    StormDevice device(std::move(keys));
    Exercise exercise;
    exercise.numbers = {TypedNumber("1"), TypedNumber("2"), TypedNumber("3"), TypedNumber("4")};
    device.watch(exercise);
    const Screen screen;
    device.screen_started(ScreenId::Title);
    (void)device.wait_key(screen);
    device.screen_started(c.screen);
    c.change(exercise);
    (void)device.wait_key(screen);
    EXPECT_EQ(device.fault_count(), c.faults) << c.name << ": " << joined(device.faults());
  }
}

}  // namespace
}  // namespace tenarika::robustness
