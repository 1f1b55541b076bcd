#include "robustness/soak_rounds.h"

#include <array>
#include <vector>

#include "building/outcome_menu.h"
#include "entry/entry_layout.h"
#include "evaluation/typed_number.h"
#include "listing/listing_area.h"
#include "listing/pages.h"
#include "search/solution_search.h"
#include "support/key_scripts.h"
#include "support/tap_scripts.h"

namespace tenarika::robustness {
namespace {

using testing::completing_keys;
using testing::insert_keys;
using testing::menu_item_tap;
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

// The items of the entry screens' menus, of the outcome menu and of the
// menu after the listing, chosen by a tap.
std::string entry_item(int k) { return menu_item_tap(kEntryMenuPlace, k); }
std::string outcome_item(int k) { return menu_item_tap(kOutcomeMenuPlace, k); }
std::string follow_up_item(int k) { return menu_item_tap(kFollowUpMenuPlace, k); }

const SoakCase& round_case(long round) {
  return soak_cases()[round % static_cast<long>(soak_cases().size())];
}

RoundWay round_way(long round) {
  return static_cast<RoundWay>((round / static_cast<long>(soak_cases().size())) % kRoundWays);
}

std::string typed(std::string_view number) { return std::string(number) + "{Enter}"; }

// Delete mode, the highlight moved to element (1-based) and Enter.
std::string deletion(int element) {
  std::string keys = palette_key(PaletteChoice::Delete);
  for (int k = 1; k < element; ++k) keys += "{Right}";
  return keys + "{Enter}";
}

// The four numbers and the confirmation; the Corrections way types the third
// one wrong and then corrects it.
std::string number_keys(const SoakCase& c, RoundWay way) {
  if (way == RoundWay::Corrections) {
    return typed(c.numbers[0].text) + typed(c.numbers[1].text) + typed("99") + typed(c.numbers[3].text) +
           "{F4}" + typed(c.numbers[2].text) + "{F1}";
  }
  const std::string numbers = typed(c.numbers[0].text) + typed(c.numbers[1].text) + typed(c.numbers[2].text) +
                              typed(c.numbers[3].text);
  switch (way) {
    case RoundWay::Edits:
      return numbers + "1{Enter}";
    case RoundWay::Plain:
      return numbers + "{Enter}";
    case RoundWay::Taps:
      return numbers + entry_item(1);
    default:
      return numbers + "{F1}";
  }
}

// The Corrections and Edits ways have the value shown.
bool shown(RoundWay way) { return way == RoundWay::Corrections || way == RoundWay::Edits; }

// The target, its confirmation and whether the value is shown.
std::string target_keys(const SoakCase& c, RoundWay way) {
  const std::string display = shown(way) ? "{F2}" : "{F1}";
  if (way == RoundWay::Corrections) return typed("77") + "{F2}" + typed(c.target) + "{F1}" + display;
  if (way == RoundWay::Taps) return typed(c.target) + entry_item(1) + entry_item(1);
  return typed(c.target) + "{F1}" + display;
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
      return completing_keys("#+#+#+#+") + " " + deletion(8) + deletion(6) + deletion(4) + deletion(2) +
             completing_keys(c.wrong);
    case RoundWay::Edits:
      // Numbers side by side; an insertion given up; × inserted in front and
      // deleted; a number chosen for deletion. Each message waits for a key.
      return palette_key(PaletteChoice::Complete) + " " + palette_key(Symbol::Minus) + "{Right}{Right}{Esc}" +
             insert_keys(Symbol::Times, 1) + deletion(1) + deletion(2) + "q" +
             completing_keys(right_or_wrong(c));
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
std::string working(RoundWay way) { return way == RoundWay::Taps ? outcome_item(6) + tap(5, 5) : "{F6}w"; }
std::string solutions(const SoakCase& c, RoundWay way) {
  if (way == RoundWay::Taps) return outcome_item(5) + page_keys(c, way) + follow_up_item(1);
  return "{F5}" + page_keys(c, way) + "{F1}";
}
std::string from_the_start(RoundWay way) { return way == RoundWay::Taps ? outcome_item(3) : "{F3}"; }

}  // namespace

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
