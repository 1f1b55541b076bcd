#include "frame/title_screen.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "frame/link.h"
#include "frame/program.h"
#include "kit/input_text.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

using MainMenuAction = ScreenId (*)(Program&);

// The set of words that the title's item of the words switches to: the next
// row of kWordSets, after the last the first.
std::size_t next_words(const Program& program) { return (program.words + 1) % kWordSets.size(); }

// The next set of words, for the rest of the run; the title again.
ScreenId switch_words(Program& program) {
  program.use_words(next_words(program));
  return ScreenId::Title;
}

// The other rule of the numbers' order, for the rest of the run; the title
// again.
ScreenId switch_rule(Program& program) {
  program.rule = program.rule == OrderRule::Typed ? OrderRule::Free : OrderRule::Typed;
  return ScreenId::Title;
}

// What the title says of a link that cannot be read, in two lines.
void draw_notice(Console& console, const Program& program) {
  if (program.notice == TitleNotice::None) return;
  console.set_character_colour(TitleColour::LinkFault);
  console.move_to(kNoticeColumn, kNoticeRow);
  console.print_line(program.texts.link.fault);
  console.move_to(kNoticeColumn, kNoticeRow + 1);
  console.print_line(fault_text(program.texts.link, *program.link_fault));
}

// A row of stars across the screen, their colours alternating.
void draw_star_row(Console& console, int row) {
  console.move_to(0, row);
  for (int i = 0; i < kTextColumns / 2; ++i) {
    console.set_colours(TitleColour::Star, kOrdinaryCellColour);
    console.print("*");
    console.set_character_colour(TitleColour::OtherStar);
    console.print("*");
  }
}

void draw_title(Console& console, const TitleTexts& texts) {
  console.clear_screen();
  for (const int row : kStarRows) draw_star_row(console, row);

  console.draw_text(texts.title, kTitleShadowX, kTitleShadowY, kTitleScaleX, kTitleScaleY,
                    TitleColour::TitleShadow);
  console.draw_text(texts.title, kTitleX, kTitleY, kTitleScaleX, kTitleScaleY, TitleColour::Title);

  console.move_to(0, kCreditRow);
  console.set_character_colour(TitleColour::Maker);
  console.print(texts.maker);
  console.set_character_colour(TitleColour::Made);
  console.print(filled(texts.made, {texts.date, kVersion}));
}

// The instruction, in the words of the pupil's input, in the place of the
// one of shown columns drawn before.
void draw_instruction(Console& console, std::string_view text, int& shown) {
  console.set_colours(TitleColour::Instruction, kOrdinaryCellColour);
  if (shown > 0) console.print_blanks(0, kInstructionRow, shown);
  console.move_to(0, kInstructionRow);
  console.print_line(text);
  shown = column_count(text);
}

// The question before "終わり" ends a lesson in the middle, and its items;
// Break chooses the end again.
auto end_question(const LessonTexts& texts) {
  return std::to_array<MenuItem<MainMenuAction>>(
      {{texts.end, go_to<ScreenId::Ended>, kBreak}, {texts.back, go_to<ScreenId::Title>}});
}

// "終わり": the end, but in the middle of a teacher's puzzles only once the
// pupil says so, asked in the place of the main menu; otherwise the title
// again.
ScreenId end(Program& program) {
  if (!program.lesson.going_on()) return ScreenId::Ended;
  Console& console = program.console;
  for (int row = kMainMenuPlace.first_row; row < kNoticeRow; ++row)
    console.print_blanks(kEndQuestionColumn, row, kTextColumns - kEndQuestionColumn);
  console.set_character_colour(TitleColour::EndQuestion);
  console.move_to(kEndQuestionColumn, kEndQuestionRow);
  console.print_line(program.texts.lesson.end_question);
  return choose<MainMenuAction>(console, end_question(program.texts.lesson), kEndMenuPlace)(program);
}

// A row of the main menu.
using TitleItem = MenuRow<MainMenuAction, Program>;

bool lesson_going_on(const Program& program) { return program.lesson.going_on(); }

// "テナリカ" starts an exercise, "終わり" ends the program (asking first in
// the middle of a teacher's puzzles), "おまかせ問題" asks how hard a puzzle
// is to be and starts an exercise from one, "先生の問題" goes on with a
// teacher's puzzles while some remain, the next item switches to the next
// set of words, and the last, which says the rule of the numbers' order in
// force, switches to the other rule.
// Break (the Pause key) chooses "終わり": here, where no work is in hand,
// and nowhere else.
std::vector<MenuItem<MainMenuAction>> main_menu(const Program& program) {
  const TitleTexts& texts = program.texts.title;
  const auto table = std::to_array<TitleItem>({
      {{texts.exercise, go_to<ScreenId::Exercise>}},
      {{texts.end, end, kBreak}},
      {{texts.puzzle, go_to<ScreenId::PuzzleLevel>}},
      {{texts.lesson, go_to<ScreenId::LessonPuzzle>}, lesson_going_on},
      {{kWordSets[next_words(program)].label, switch_words}},
      {{program.rule == OrderRule::Typed ? texts.typed_order : texts.free_order, switch_rule}},
  });
  // Every item, all offered, stands above the notice, and the question
  // before the end blanks them all.
  static_assert(kMainMenuPlace.first_row + (std::tuple_size_v<decltype(table)> - 1) * kMainMenuPlace.row_step <
                    kNoticeRow,
                "the title's menu has no room for another item above the notice");
  return offered_items(table, program);
}

}  // namespace

ScreenId title_screen(Program& program) {
  Console& console = program.console;
  draw_title(console, program.texts.title);
  draw_notice(console, program);
  // The instruction stands until the pupil leaves the title, through the
  // question before the end too.
  const ScreenId next = [&] {
    int shown = 0;
    const InputPrompt instruction(
        console, program.texts.title.instruction,
        [&console, &shown](std::string_view text) { draw_instruction(console, text, shown); });
    return choose<MainMenuAction>(console, std::span<const MenuItem<MainMenuAction>>(main_menu(program)),
                                  kMainMenuPlace)(program);
  }();
  // The notice stays until the pupil leaves the title.
  if (next != ScreenId::Title) program.notice = TitleNotice::None;
  return next;
}

}  // namespace tenarika
