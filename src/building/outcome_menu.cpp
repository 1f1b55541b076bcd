#include "building/outcome_menu.h"

#include <array>
#include <string_view>

#include "frame/menu.h"
#include "frame/program.h"
#include "search/listing.h"

namespace tenarika {
namespace {

enum class OutcomeItem { Again = 1, ChangeTarget, FromTheStart, MainMenu, Solutions };

constexpr std::array<std::string_view, 5> kOutcomeItems = {"もう一度行う", "計算結果の変更", "最初から行う",
                                                           "メインメニューへ", "解答を見る"};
constexpr Menu kOutcomeMenu{kOutcomeItems, 60, 11, 1};

constexpr std::array<std::string_view, 2> kFollowUpItems = {"同じ値でやり直す", "メインメニューへ"};
constexpr Menu kFollowUpMenu{kFollowUpItems, 58, 10, 1};
constexpr int kSameValuesAgain = 1;

// The palette's menu stands on the left of rows 8 to 16 beside the judged
// expression.
void erase_palette_menu(Console& console) {
  for (int row = 8; row <= 16; ++row) console.print_blanks(0, row, 30);
}

// The solutions beside the judged expression, then "同じ値でやり直す" or
// "メインメニューへ".
ScreenId solutions(Program& program) {
  Console& console = program.console;
  for (int row = 11; row <= 15; ++row) console.print_blanks(50, row, 28);  // the outcome menu
  list_solutions(console, program.exercise.numbers, program.exercise.target);
  return choose(console, kFollowUpMenu) == kSameValuesAgain ? ScreenId::Expression : ScreenId::Title;
}

}  // namespace

ScreenId outcome_menu(Program& program) {
  Console& console = program.console;
  switch (static_cast<OutcomeItem>(choose(console, kOutcomeMenu))) {
    case OutcomeItem::Again:
      return ScreenId::Expression;
    case OutcomeItem::ChangeTarget:
      console.fill_box(0, 60, 400, 360, 0);
      erase_palette_menu(console);
      return ScreenId::Target;
    case OutcomeItem::FromTheStart:
      console.fill_box(0, 60, 640, 360, 0);
      return ScreenId::Numbers;
    case OutcomeItem::MainMenu:
      return ScreenId::Title;
    case OutcomeItem::Solutions:
      break;
  }
  return solutions(program);
}

}  // namespace tenarika
