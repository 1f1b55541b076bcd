#include "frame/lesson_summary.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "frame/program.h"
#include "kit/any_key.h"
#include "kit/header.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The header tells the rule of the numbers' order below it.
void draw_heading(Console& console, const LessonTexts& texts, const Lesson& lesson, std::string_view rule) {
  console.fill_box(0, kHeaderBottom + 1, kScreenWidth - 1, kScreenHeight - 1, SummaryColour::Erased);
  draw_header(console, texts.summary_header, {}, rule);
  console.set_character_colour(SummaryColour::Done);
  console.move_to(kSummaryColumn, kSummaryDoneRow);
  console.print_line(texts.done);
  console.move_to(kSummaryColumn, kSummaryCountRow);
  console.print_line(filled(texts.solved_count,
                            {full_width_decimal(lesson.count()), full_width_decimal(lesson.solved_count())}));
}

// Where puzzle i of a page stands: across the columns, then down, as the
// screen is read out.
int row_of(int i) { return kSummaryFirstRow + i / kSummaryColumns; }
int column_of(int i) { return kSummaryColumn + i % kSummaryColumns * kSummaryColumnWidth; }

// One puzzle on the graphics layer: its number, ○ or × at mark_column of
// its place, and the hints taken after it; read out as one line in words.
void draw_result(Console& console, const LessonTexts& texts, int number, const PuzzleResult& result, int at,
                 int mark_column) {
  const int x = column_of(at) * kCellWidth;
  const int y = row_of(at) * kCellHeight;
  const std::string puzzle = filled(texts.puzzle, {full_width_decimal(number)});
  const std::string_view mark = result.solved ? texts.solved_mark : texts.not_solved_mark;
  const std::string hints = filled(texts.hints, {full_width_decimal(result.hints)});
  const int mark_x = x + mark_column * kCellWidth;
  const int hints_x = mark_x + (column_count(mark) + 1) * kCellWidth;
  console.draw_text(puzzle, x, y, 1, 1, SummaryColour::Puzzle);
  console.draw_text(mark, mark_x, y, 1, 1, result.solved ? SummaryColour::Solved : SummaryColour::NotSolved);
  console.draw_text(hints, hints_x, y, 1, 1, SummaryColour::Hints);
  const std::string words =
      puzzle + " " + std::string(result.solved ? texts.solved : texts.not_solved) + " " + hints;
  console.label(x, y, hints_x + column_count(hints) * kCellWidth - 1, y + kCellHeight - 1, words);
}

void blank_results(Console& console) {
  console.fill_box(0, kSummaryFirstRow * kCellHeight, kScreenWidth - 1,
                   (kSummaryFirstRow + kSummaryRows) * kCellHeight - 1, SummaryColour::Erased);
}

}  // namespace

ScreenId lesson_summary(Program& program) {
  Console& console = program.console;
  const LessonTexts& texts = program.texts.lesson;
  const Lesson& lesson = program.lesson;
  draw_heading(console, texts, lesson, told_rule(program.rule, program.texts.kit));
  const int mark_column = column_count(filled(texts.puzzle, {full_width_decimal(lesson.count())})) + 1;
  const std::span<const PuzzleResult> results = lesson.results();
  for (int first = 0; first < lesson.count(); first += kSummaryPageSize) {
    if (first > 0) {
      wait_for_any_key(console, program.texts.kit.any_key);
      blank_results(console);
    }
    const int last = std::min(lesson.count(), first + kSummaryPageSize);
    for (int i = first; i < last; ++i)
      draw_result(console, texts, i + 1, results[static_cast<std::size_t>(i)], i - first, mark_column);
  }
  const std::array<std::string_view, 1> menu = {texts.leave};
  choose_number(console, menu, kSummaryMenuPlace);
  program.lesson.summary_left();
  return ScreenId::Title;
}

}  // namespace tenarika
