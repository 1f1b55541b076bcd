#include "robustness/soak_rounds.h"

#include <array>
#include <vector>

#include "evaluation/typed_number.h"
#include "frame/texts.h"
#include "kit/menu_script.h"
#include "listing/listing_area.h"
#include "listing/pages.h"
#include "search/solution_search.h"
#include "support/key_scripts.h"
#include "support/tap_scripts.h"
#include "text/text.h"

namespace tenarika::robustness {
namespace {

using testing::completing_keys;
using testing::deletion_keys;
using testing::insert_keys;
using testing::palette_key;
using testing::tap;
using testing::tapping_keys;

// One exercise as the soak types it, and expressions for it as
// patterns of completing_keys ("#" the next number, "+-*/()" the tokens).
struct SoakCase {
  TypedNumbers numbers;
  std::string target;
  std::string right;     // reaches the target; empty when nothing does
  std::string wrong;     // does not
  std::string no_value;  // divides by zero; empty when these numbers give none
};

// How a round goes apart from its case. Every case is played in every way.
enum class RoundWay {
  Plain,           // right, then wrong; the value not shown
  Corrections,     // a number and the target retyped, a syntax error mended first; wrong, then right
  Edits,           // numbers side by side, a token inserted and deleted, a number refused
  DivisionByZero,  // an expression without a value first, then right
  Taps,            // as Plain, every choice and the expressions by taps
};

constexpr long kRoundWays = 5;

// Solution counts from none to 146, so that the listing turns from no page
// to fourteen; numbers typed with a sign and a leading zero, three-digit
// numbers, a negative first number.
const std::vector<SoakCase>& soak_cases() {
  static const std::vector<SoakCase> cases = {
      {{"1", "2", "3", "4"}, "10", "#+#+#+#", "#*#+#+#", ""},
      {{"1", "1", "1", "7"}, "7", "#*#*#*#", "#+#+#+#", "#/(#-#)*#"},
      {{"0", "0", "1", "1"}, "0", "#+#+#-#", "#+#+#+#", "#/#+#+#"},
      {{"8", "3", "8", "3"}, "24", "#/(#-#/#)", "#*#-#*#", ""},
      {{"-3", "5", "2", "1"}, "4", "#+#+#*#", "#-#-#-#", ""},
      {{"1", "2", "2", "3"}, "4", "#+#-#+#", "#+#+#+#", "#/(#-#)+#"},
      {{"+12", "3", "05", "2"}, "22", "#+#+#+#", "#-#-#-#", ""},
      {{"999", "999", "999", "999"}, "0", "#-#+#-#", "#*#*#*#", "#/(#-#)*#"},
      {{"1", "1", "1", "1"}, "100", "", "#+#+#+#", ""},
  };
  return cases;
}

// How many expressions the listing shows for the case.
std::size_t solution_count(const SoakCase& c) {
  return find_solutions(values_of(c.numbers), number_value(c.target)).size();
}

// The keys that turn the pages of the listing: any key, or a tap, turns
// one. A function key would leave its Enter for the menu after the listing.
std::string page_keys(const SoakCase& c, RoundWay way) {
  static constexpr std::array<std::string_view, 5> kAnyKeys = {" ", "{Enter}", "{Down}", "q", "あ"};
  const std::size_t found = solution_count(c);
  // When nothing is found the message waits for a key instead.
  const std::size_t turns = found == 0 ? 1 : page_turns(found);
  std::string keys;
  for (std::size_t page = 0; page < turns; ++page)
    keys += way == RoundWay::Taps ? tap(320, 300) : std::string(kAnyKeys[page % kAnyKeys.size()]);
  return keys;
}

const EntryTexts& kEntryTexts = texts::kEntry;
const BuildingTexts& kBuildingTexts = texts::kBuilding;

// An item of a menu, by its function key or, in the Taps way, by a tap.
std::string item(std::string_view text, RoundWay way) {
  return item_key(text, way == RoundWay::Taps ? ItemKeys::Tap : ItemKeys::Function);
}

const SoakCase& round_case(long round) {
  return soak_cases()[round % static_cast<long>(soak_cases().size())];
}

RoundWay round_way(long round) {
  return static_cast<RoundWay>((round / static_cast<long>(soak_cases().size())) % kRoundWays);
}

std::string typed(std::string_view number) { return std::string(number) + "{Enter}"; }

// The four numbers and the confirmation; the Corrections way types the third
// one wrong and then corrects it.
std::string number_keys(const SoakCase& c, RoundWay way) {
  const std::string accept = item(kEntryTexts.accept, way);
  if (way == RoundWay::Corrections) {
    return typed(c.numbers[0].text) + typed(c.numbers[1].text) + typed("99") + typed(c.numbers[3].text) +
           item(filled(kEntryTexts.correct_number, {to_full_width("3")}), way) + typed(c.numbers[2].text) +
           accept;
  }
  const std::string numbers = typed(c.numbers[0].text) + typed(c.numbers[1].text) + typed(c.numbers[2].text) +
                              typed(c.numbers[3].text);
  switch (way) {
    case RoundWay::Edits:
      return numbers + item_key(kEntryTexts.accept, ItemKeys::Digit);
    case RoundWay::Plain:
      // Enter, on the item that is current.
      return numbers + item_key(kEntryTexts.accept, ItemKeys::Down);
    default:
      return numbers + accept;
  }
}

// The Corrections and Edits ways have the value shown.
bool shown(RoundWay way) { return way == RoundWay::Corrections || way == RoundWay::Edits; }

// The target, its confirmation and whether the value is shown.
std::string target_keys(const SoakCase& c, RoundWay way) {
  const std::string accept = item(kEntryTexts.accept, way);
  const std::string display = item(shown(way) ? kEntryTexts.show_value : kEntryTexts.hide_value, way);
  if (way == RoundWay::Corrections)
    return typed("77") + item(kEntryTexts.retype, way) + typed(c.target) + accept + display;
  return typed(c.target) + accept + display;
}

// An expression that reaches the target, or the wrong one when none does.
const std::string& right_or_wrong(const SoakCase& c) { return c.right.empty() ? c.wrong : c.right; }

// What the expression screen sees before the first expression that is judged.
std::string first_attempt(const SoakCase& c, RoundWay way) {
  switch (way) {
    case RoundWay::Plain:
      return completing_keys(right_or_wrong(c));
    case RoundWay::Corrections:
      // The syntax error waits for a key, then the expression stands as it
      // was: its four ＋ deleted from the last, the eighth element, on.
      return completing_keys("#+#+#+#+") + " " + deletion_keys("#+#+#+#+", 8) + deletion_keys("#+#+#+#", 6) +
             deletion_keys("#+#+##", 4) + deletion_keys("#+###", 2) + completing_keys(c.wrong);
    case RoundWay::Edits:
      // Numbers side by side; an insertion given up; × inserted in front, a
      // number chosen for deletion, the × deleted; 取消 with no symbol left.
      // Each message waits for a key.
      return palette_key(PaletteChoice::Complete) + " " + palette_key(Symbol::Minus) + "{Right}{Right}{Esc}" +
             insert_keys(Symbol::Times, 1) + deletion_keys("*####", 2) + "q" + deletion_keys("*####", 1) +
             palette_key(PaletteChoice::Delete) + "q" + completing_keys(right_or_wrong(c));
    case RoundWay::DivisionByZero:
      // The judged screen says why there is no value and waits for a key.
      return c.no_value.empty() ? completing_keys(c.wrong) : completing_keys(c.no_value) + " ";
    case RoundWay::Taps:
      return tapping_keys(right_or_wrong(c), c.numbers);
  }
  return {};
}

std::string second_attempt(const SoakCase& c, RoundWay way) {
  if (way == RoundWay::Taps) return tapping_keys(c.wrong, c.numbers);
  return completing_keys(way == RoundWay::Plain || way == RoundWay::Edits ? c.wrong : right_or_wrong(c));
}

// "計算の順番を見る" and the key that takes the working away; "解答を見る"
// with its page turns and "同じ値でやり直す"; at the end "最初から行う".
std::string working(RoundWay way) {
  return item(kBuildingTexts.working, way) + (way == RoundWay::Taps ? tap(5, 5) : "w");
}
std::string solutions(const SoakCase& c, RoundWay way) {
  return item(kBuildingTexts.solutions, way) + page_keys(c, way) +
         item(kBuildingTexts.same_values_again, way);
}
std::string from_the_start(RoundWay way) { return item(kBuildingTexts.from_the_start, way); }

}  // namespace

std::string soak_start() { return item_key(texts::kTitle.exercise); }

std::size_t round_kinds() { return soak_cases().size() * kRoundWays; }

std::size_t round_kind(long round) {
  const long cases = static_cast<long>(soak_cases().size());
  return static_cast<std::size_t>((round % cases) * kRoundWays + static_cast<long>(round_way(round)));
}

std::string round_keys(long round) {
  const SoakCase& c = round_case(round);
  const RoundWay way = round_way(round);
  return number_keys(c, way) + target_keys(c, way) + first_attempt(c, way) + working(way) +
         solutions(c, way) + second_attempt(c, way) + from_the_start(way);
}

Exercise round_exercise(long round) {
  const SoakCase& c = round_case(round);
  return Exercise{c.numbers, c.target, shown(round_way(round))};
}

}  // namespace tenarika::robustness
