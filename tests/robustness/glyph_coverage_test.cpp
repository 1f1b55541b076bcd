// The glyph table holds only the characters that the program can draw. Here
// the whole program is played through every screen and message, and every
// character that it prints or draws must have its glyph rather than the box
// of a missing one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "kit/menu_script.h"
#include "picture/compose.h"
#include "robustness/soak_rounds.h"
#include "search/solution_texts.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/scripted_program.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika::robustness {
namespace {

using namespace testing;
using ::testing::HasSubstr;

// Plays a key script and keeps the text layer of every screen that reads a
// key, so that a test sees that the script reached what it is for.
class TextKeepingDevice final : public MenuScriptedDevice {
 public:
  using MenuScriptedDevice::MenuScriptedDevice;

  std::optional<Key> wait_key(const Screen& screen) override {
    texts_ += text_dump(screen) + "\n";
    return MenuScriptedDevice::wait_key(screen);
  }

  const std::string& texts() const { return texts_; }

 private:
  std::string texts_;
};

struct Road {
  const char* name;
  std::string keys;
  std::vector<std::string> printed;  // texts that some screen of the road prints
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

// One round of every kind the soak plays: every screen of the exercise, the
// listing from no solution to many pages, the corrections, the syntax error,
// the division by zero and the refused deletion.
std::string every_round_kind() {
  std::string keys = soak_start();
  for (std::size_t round = 0; round < round_kinds(); ++round) keys += round_keys(static_cast<long>(round));
  return keys;
}

// Every character that the number field takes, and those it refuses, typed
// into the fields of the numbers and the target: each shows in the field
// and, when taken, in the list of numbers.
std::string every_typed_character() {
  const std::string characters = "0123456789+-０１２３４５６７８９＋－−";
  std::string keys = kExerciseItem;
  for (char32_t c : decode_utf8(characters)) keys += encode_utf8(c) + "{BS}";
  return keys + "-99{Enter}+05{Enter}0{Enter}123{Enter}" + target_keys("-45", Value::Shown);
}

// Numbers whose every expression shows a long value, negative ones too.
std::string long_values() {
  return numbers_keys("999", "999", "999", "999") + target_keys("-1", Value::Shown) +
         completing_keys("#*#*#*#") + kAgainItem + completing_keys("#-#*#*#") + kAgainItem +
         completing_keys("#/(#*#*#)") + kAgainItem + completing_keys("#/#-#*#");
}

const TitleTexts& kT = texts::kTitle;
const EntryTexts& kE = texts::kEntry;
const BuildingTexts& kB = texts::kBuilding;
const ListingTexts& kL = texts::kListing;

// The listing's heading for the numbers and the target.
std::string heading_for(const TypedNumbers& numbers, const TypedNumber& target) {
  const std::size_t count = testing::solution_texts(numbers, target).size();
  return filled(kL.heading, {to_full_width(target.text), to_full_width(std::to_string(count))});
}

std::vector<Road> roads() {
  return {
      {"EveryRoundKind",
       every_round_kind(),
       {filled(kL.nothing_reaches, {"１００"}), std::string(kB.division_by_zero),
        std::string(kB.number_not_deleted), heading_for({"8", "3", "8", "3"}, "24"),
        std::string(kB.working_heading)}},
      {"Puzzle",
       kPuzzleItem + kHardItem + kAcceptItem + kShowValueItem + insert_keys(Symbol::Close, 2) +
           palette_key(PaletteChoice::Complete),
       {std::string(kT.puzzle), std::string(kE.easy), std::string(kE.medium), std::string(kE.hard),
        std::string(kE.accept), std::string(kE.show_value), std::string(kB.numbers_adjacent)}},
      {"WorkingOfADivisionByZero",
       numbers_keys("1", "1", "1", "7") + target_keys("7", Value::Shown) + completing_keys("#/(#-#)*#") +
           " " + kWorkingItem,
       {std::string(kB.division_by_zero), std::string(kB.working_heading)}},
      {"TitleAndItsEnd",
       item_key(kT.end, ItemKeys::Down),
       {std::string(kT.maker), std::string(kT.instruction.keys)}},
      {"EveryNumberCorrected",
       numbers_keys() + correction_item(1) + "5{Enter}" + correction_item(2) + "6{Enter}" +
           correction_item(3) + "7{Enter}" + correction_item(4) + "8{Enter}" + kAcceptItem + "9{Enter}" +
           kRetypeItem + "10{Enter}" + kAcceptItem + kHideValueItem + palette_key(PaletteChoice::MainMenu),
       {std::string(kE.accept), filled(kE.correct_number, {"４"}), std::string(kE.main_menu),
        std::string(kE.hide_value)}},
      {"EveryTypedCharacter", every_typed_character(), {std::string(kE.show_value)}},
      {"NumbersSideBySide",
       numbers_keys() + target_keys("10") + palette_key(PaletteChoice::Complete),
       {std::string(kB.numbers_adjacent)}},
      {"NumberRefusedForDeletion",
       numbers_keys() + target_keys("10") + insert_keys(Symbol::Plus, 2) + deletion_keys("#+###", 1),
       {std::string(kB.number_not_deleted)}},
      {"NoSymbolToDelete",
       numbers_keys() + target_keys("10") + palette_key(PaletteChoice::Delete),
       {std::string(kB.no_symbol_to_delete)}},
      {"NothingFound",
       numbers_keys("1", "1", "1", "1") + target_keys("100") + completing_keys("#+#+#+#") + kSolutionsItem,
       {filled(kL.nothing_reaches, {"１００"})}},
      {"DivisionByZero",
       numbers_keys("1", "1", "1", "7") + target_keys("7", Value::Shown) + completing_keys("#/(#-#)*#"),
       {std::string(kB.division_by_zero)}},
      {"LongValues", long_values(), {std::string(kB.again)}},
      {"OutcomeMenuChoices",
       numbers_keys() + target_keys("10") + completing_keys("#+#+#+#") + kAgainItem +
           completing_keys("#*#+#+#") + kChangeTargetItem + "-10{Enter}" + kAcceptItem + kShowValueItem +
           completing_keys("#*#-#*#") + kSolutionsItem + " " + item_key(kB.main_menu) + kExerciseItem,
       {std::string(kB.change_target), heading_for({"1", "2", "3", "4"}, "-10"),
        std::string(kB.same_values_again)}},
  };
}

class GlyphCoverage : public ::testing::TestWithParam<Road> {};

TEST_P(GlyphCoverage, EveryCharacterShownHasItsGlyph) {
  const Road& road = GetParam();
  TextKeepingDevice device(road.keys);
  auto program = std::make_unique<Program>(device, testing::kPuzzleSeed);
  run_program(*program);
  EXPECT_EQ(device.keys_left(), 0u) << "the program ended before the road did";
  EXPECT_EQ(program->console.glyphless_count(), 0);
  for (const std::string& text : road.printed) EXPECT_THAT(device.texts(), HasSubstr(text));
}

INSTANTIATE_TEST_SUITE_P(Roads, GlyphCoverage, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika::robustness
