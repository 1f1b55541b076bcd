#include "entry/puzzle_level_screen.h"

#include <array>

#include "entry/entry_layout.h"
#include "entry/puzzle_source.h"

namespace tenarika {
namespace {

auto level_menu(const EntryTexts& texts) {
  return std::to_array<MenuItem<PuzzleLevel>>({
      {texts.easy, PuzzleLevel::Easy},
      {texts.medium, PuzzleLevel::Medium},
      {texts.hard, PuzzleLevel::Hard},
  });
}

}  // namespace

ScreenId puzzle_level_screen(const EntryScreens& entry) {
  draw_entry_screen(entry, entry.texts.level_header);
  draw_entry_prompt(entry.console, entry.texts.level_prompt);
  entry.puzzle_source =
      PuzzleSource{choose<PuzzleLevel>(entry.console, level_menu(entry.texts), kEntryMenuPlace)};
  return ScreenId::Puzzle;
}

}  // namespace tenarika
