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
#include "picture/compose.h"
#include "platform/scripted_device.h"
#include "robustness/soak_rounds.h"
#include "search/solution_texts.h"
#include "support/key_scripts.h"
#include "support/scripted_program.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika::robustness {
namespace {

using testing::completing_keys;
using testing::deletion_keys;
using ::testing::HasSubstr;
using testing::insert_keys;
using testing::palette_key;

// Plays a key script and keeps the text layer of every screen that reads a
// key, so that a test sees that the script reached what it is for.
class TextKeepingDevice final : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;

  std::optional<Key> wait_key(const Screen& screen) override {
    texts_ += text_dump(screen) + "\n";
    return ScriptedDevice::wait_key(screen);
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
  std::string keys(kSoakStart);
  for (std::size_t round = 0; round < round_kinds(); ++round) keys += round_keys(static_cast<long>(round));
  return keys;
}

// Every character that the number field takes, and those it refuses, typed
// into the fields of the numbers and the target: each shows in the field
// and, when taken, in the list of numbers.
std::string every_typed_character() {
  const std::string characters = "0123456789+-０１２３４５６７８９＋－−";
  std::string keys = "{F1}";
  for (char32_t c : decode_utf8(characters)) keys += encode_utf8(c) + "{BS}";
  return keys + "-99{Enter}+05{Enter}0{Enter}123{Enter}{F1}-45{Enter}{F1}{F2}";
}

// Numbers whose every expression shows a long value, negative ones too.
std::string long_values() {
  return "{F1}999{Enter}999{Enter}999{Enter}999{Enter}{F1}-1{Enter}{F1}{F2}" + completing_keys("#*#*#*#") +
         "{F1}" + completing_keys("#-#*#*#") + "{F1}" + completing_keys("#/(#*#*#)") + "{F1}" +
         completing_keys("#/#-#*#");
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
       "{F3}{F3}{F1}{F2}" + insert_keys(Symbol::Close, 2) + palette_key(PaletteChoice::Complete),
       {std::string(kT.puzzle), std::string(kE.easy), std::string(kE.medium), std::string(kE.hard),
        std::string(kE.accept), std::string(kE.show_value), std::string(kB.numbers_adjacent)}},
      {"WorkingOfADivisionByZero",
       "{F1}1{Enter}1{Enter}1{Enter}7{Enter}{F1}7{Enter}{F1}{F2}" + completing_keys("#/(#-#)*#") + " {F6}",
       {std::string(kB.division_by_zero), std::string(kB.working_heading)}},
      {"TitleAndItsEnd", "{Down}{Enter}", {std::string(kT.maker), std::string(kT.instruction)}},
      {"EveryNumberCorrected",
       "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F2}5{Enter}{F3}6{Enter}{F4}7{Enter}{F5}8{Enter}"
       "{F1}9{Enter}{F2}10{Enter}{F1}{F1}" +
           palette_key(PaletteChoice::MainMenu),
       {std::string(kE.accept), filled(kE.correct_number, {"４"}), std::string(kE.main_menu),
        std::string(kE.hide_value)}},
      {"EveryTypedCharacter", every_typed_character(), {std::string(kE.show_value)}},
      {"NumbersSideBySide",
       "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" + palette_key(PaletteChoice::Complete),
       {std::string(kB.numbers_adjacent)}},
      {"NumberRefusedForDeletion",
       "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" + insert_keys(Symbol::Plus, 2) +
           deletion_keys("#+###", 1),
       {std::string(kB.number_not_deleted)}},
      {"NoSymbolToDelete",
       "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" + palette_key(PaletteChoice::Delete),
       {std::string(kB.no_symbol_to_delete)}},
      {"NothingFound",
       "{F1}1{Enter}1{Enter}1{Enter}1{Enter}{F1}100{Enter}{F1}{F1}" + completing_keys("#+#+#+#") + "{F5}",
       {filled(kL.nothing_reaches, {"１００"})}},
      {"DivisionByZero",
       "{F1}1{Enter}1{Enter}1{Enter}7{Enter}{F1}7{Enter}{F1}{F2}" + completing_keys("#/(#-#)*#"),
       {std::string(kB.division_by_zero)}},
      {"LongValues", long_values(), {std::string(kB.again)}},
      {"OutcomeMenuChoices",
       "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" + completing_keys("#+#+#+#") + "{F1}" +
           completing_keys("#*#+#+#") + "{F2}-10{Enter}{F1}{F2}" + completing_keys("#*#-#*#") +
           "{F5} {F2}{F1}",
       {std::string(kB.change_target), heading_for({"1", "2", "3", "4"}, "-10"),
        std::string(kB.same_values_again)}},
  };
}

class GlyphCoverage : public ::testing::TestWithParam<Road> {};

TEST_P(GlyphCoverage, EveryCharacterShownHasItsGlyph) {
  const Road& road = GetParam();
  TextKeepingDevice device(parse_keys(road.keys));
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
