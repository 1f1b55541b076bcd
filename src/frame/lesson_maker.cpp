#include "frame/lesson_maker.h"

#include <cstdint>

#include "entry/puzzle_level.h"
#include "frame/link.h"
#include "frame/program.h"
#include "search/every_order.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The lines of a text, a line break of two characters ("\r\n") too.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string level_name(const EntryTexts& texts, PuzzleLevel level) {
  switch (level) {
    case PuzzleLevel::Easy:
      return std::string(texts.easy);
    case PuzzleLevel::Medium:
      return std::string(texts.medium);
    case PuzzleLevel::Hard:
      break;
  }
  return std::string(texts.hard);
}

std::string shown_puzzle(const Puzzle& puzzle) {
  std::string shown;
  for (const TypedNumber& number : puzzle.numbers) shown += (shown.empty() ? "" : ", ") + number.text;
  return shown + " → " + puzzle.target.text;
}

// How many lines reach the puzzle's target under the rule, and its level.
MadeLine reading_of(const Puzzle& puzzle, const Texts& texts, OrderRule rule) {
  const std::array<Rational, 4> numbers = values_of(puzzle.numbers);
  const std::size_t count = find_solutions(numbers, puzzle.target.value, rule).size();
  MadeLine made{MadeLine::Kind::NoAnswers, list_text(std::span(&puzzle, 1)), shown_puzzle(puzzle),
                std::string(texts.maker.no_answers)};
  if (count == 0) return made;
  const std::string lines = full_width_count(count);
  const std::optional<PuzzleLevel> level = level_of(numbers, puzzle.target.value, rule);
  made.kind = MadeLine::Kind::Puzzle;
  made.reading = level ? filled(texts.maker.lines_and_level, {lines, level_name(texts.entry, *level)})
                       : filled(texts.maker.lines, {lines});
  return made;
}

}  // namespace

MadeLink make_link(std::string_view typed, const RunOptions& choices) {
  const Texts& texts = kWordSets[choices.words].texts;
  MadeLink made;
  RunOptions options = choices;
  options.puzzles.clear();
  bool faulty = false;
  int entry = 0;  // the puzzle's number in the list
  for (const std::string_view line : lines_of(typed)) {
    if (is_blank(line)) {
      made.lines.emplace_back();
      continue;
    }
    // Each line as the entry it is in the list.
    const PuzzleListReading reading = read_list_entry(line, ++entry);
    if (reading.fault) {
      made.lines.push_back({MadeLine::Kind::Fault, "", "", fault_text(texts.link, *reading.fault)});
      faulty = true;
    } else {
      made.lines.push_back(reading_of(reading.puzzles.front(), texts, choices.rule));
      options.puzzles.push_back(reading.puzzles.front());
    }
  }
  if (faulty) return made;
  if (options.puzzles.empty()) {
    made.fault = texts.maker.no_puzzles;
  } else if (options.puzzles.size() > static_cast<std::size_t>(kMaxListedPuzzles)) {
    made.fault = fault_text(texts.link, {ListFault::Kind::TooManyPuzzles, 0, ""});
  } else {
    made.query = link_query(options);
  }
  return made;
}

}  // namespace tenarika
