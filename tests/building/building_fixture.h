#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "building/band.h"
#include "building/expression.h"
#include "building/expression_layout.h"
#include "building/expression_screen.h"
#include "building/message.h"
#include "building/outcome_menu.h"
#include "building/texts.h"
#include "entry/exercise.h"
#include "evaluation/operators.h"
#include "frame/program.h"
#include "kit/any_key.h"
#include "kit/header.h"
#include "kit/texts.h"
#include "support/harness.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika::testing {

inline const BuildingTexts& kTexts = texts::kBuilding;

// The palette's own choices by their function keys.
inline const std::string kDeleteKey = palette_key(PaletteChoice::Delete);
inline const std::string kCompleteKey = palette_key(PaletteChoice::Complete);
inline const std::string kLeaveKey = palette_key(PaletteChoice::MainMenu);

// The text of the label whose top-left corner is at (x, y), or "".
inline std::string label_text_at(const Screen& screen, int x, int y) {
  for (const Label& label : screen.labels)
    if (label.x1 == x && label.y1 == y) return label.text;
  return "";
}

// A row of the text layer that shows a message at its column of the
// message row, the hint for any key after it.
inline std::string message_line(int column, std::string_view text) {
  return std::string(static_cast<std::size_t>(column), ' ') + std::string(text) +
         std::string(kAnyKeyGapAfterMessage, ' ') + std::string(texts::kKit.any_key.keys);
}

// The last row of the palette's menu, which stays on the left of the judged
// screen.
inline std::string palette_main_menu_line() {
  return menu_line(kPaletteMenuPlace, palette_number(PaletteChoice::MainMenu), kTexts.main_menu);
}
inline int palette_main_menu_row() {
  return menu_row(kPaletteMenuPlace, palette_number(PaletteChoice::MainMenu));
}

// The prompt of the expression screen for the target as typed, and the
// picture of it alone.
inline std::string expression_prompt(std::string_view target) {
  return filled(kTexts.prompt, {to_full_width(target)});
}

// The numbers 1, 2, 3, 4 and the target 10, the value not shown.
inline const Exercise kOneToFour{{"1", "2", "3", "4"}, "10", false};

// Tokens in words, each at its position: "12@1 +@2 -3@4 end@4".
inline std::string token_text(const std::vector<Token>& tokens) {
  std::string text;
  for (const Token& token : tokens) {
    if (!text.empty()) text += ' ';
    if (token.symbol == Symbol::Number) {
      text += token.value ? std::to_string(*token.value) : "overflow";
    } else if (token.symbol == Symbol::End) {
      text += "end";
    } else {
      text += half_width_of(token.symbol);
    }
    text += "@" + std::to_string(token.position);
  }
  return text;
}

// A program that has just taken the numbers and the target, on a key script.
struct ScriptedExercise : ScriptedProgram {
  ScriptedExercise(const Exercise& exercise, std::string_view keys) : ScriptedProgram(keys) {
    program.exercise = exercise;
  }

  // Runs a screen or a step of one; nullopt when the keys ran out while it
  // waited, so that a test sees the screen as it stood at that moment.
  template <typename Step>
  auto run(Step step) {
    using Parts =
        std::conditional_t<std::is_invocable_v<Step, const EntryScreens&>, EntryScreens, BuildingScreens>;
    using Result = std::optional<std::invoke_result_t<Step, const Parts&>>;
    try {
      if constexpr (std::is_same_v<Parts, EntryScreens>) {
        return Result(step(entry()));
      } else {
        return Result(step(building()));
      }
    } catch (const ProgramEnd&) {
      return Result();
    }
  }
  std::optional<ScreenId> expression_screen(Band band = Band::Bare) {
    return run([band](const BuildingScreens& b) { return tenarika::expression_screen(b, band); });
  }
  std::optional<ScreenId> outcome() { return run(outcome_menu); }

  const Expression& expression() const { return program.expression; }
  const TypedNumbers& numbers() const { return program.exercise.numbers; }
  std::string written() const { return written_text(expression(), numbers()); }
  std::string tokens() const { return token_text(expression_tokens(expression(), numbers())); }
  int beeps() const { return program.console.beep_count(); }
  const Screen& screen() const { return program.console.screen(); }
  const Image& graphics() const { return screen().graphics; }
};

// The expression of a pattern in which "#" stands for the next number and
// "+-*/()" for the symbols: "(#+#)*##" is （１２＋３）×４５ for the numbers
// 12, 3, 4, 5.
inline Expression expression_of(std::string_view pattern) {
  Expression expression;
  int number = 0;
  for (const char c : pattern) {
    expression.elements.push_back(c == '#' ? Element{Symbol::Number, number++} : Element{symbol_of(c), 0});
  }
  return expression;
}

// Insertions until the band refuses one.
inline int symbols_that_fit(const TypedNumbers& numbers) {
  Expression expression = bare_expression();
  int count = 0;
  for (; symbol_fits(expression, numbers, Symbol::Plus); ++count) insert_symbol(expression, 0, Symbol::Plus);
  return count;
}

// A rectangle of pixels, corners inclusive.
struct Area {
  int x1, y1, x2, y2;
};

inline int count_colour(const Image& image, Area area, int colour) {
  int count = 0;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) count += image[y * kScreenWidth + x] == colour;
  return count;
}

inline bool same_pixels(const Image& a, const Image& b, Area area) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (a[y * kScreenWidth + x] != b[y * kScreenWidth + x]) return false;
  return true;
}

// True when the same pixels of the area have the colour in both images.
inline bool same_strokes(const Image& a, const Image& b, Area area, int colour) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if ((a[y * kScreenWidth + x] == colour) != (b[y * kScreenWidth + x] == colour)) return false;
  return true;
}

// One text drawn at its place, magnification and colour on an otherwise
// empty graphics layer.
inline Image drawn_text(std::string_view text, int x, int y, int scale_x, int scale_y, Colour colour) {
  Harness canvas("");
  canvas.console.draw_text(text, x, y, scale_x, scale_y, colour);
  return canvas.console.screen().graphics;
}

// Texts drawn as the band draws them, each at its x, on an otherwise empty
// graphics layer.
inline Image drawn(const std::vector<std::pair<std::string, int>>& texts) {
  Harness canvas("");
  for (const auto& [text, x] : texts)
    canvas.console.draw_text(text, x, kBandTop, 1, kBandScaleY, BandColour::Expression);
  return canvas.console.screen().graphics;
}

// The expression band and what follows it on the same rows.
inline constexpr Area kBand{184, kBandTop, 639, kBandBottom};

// The text of a row from a column on, up to the end column (exclusive),
// trailing blanks left out.
inline std::string text_from(const Screen& screen, int column, int row, int end = kTextColumns) {
  std::string out;
  for (int c = column; c < end; ++c) {
    const TextCell& cell = screen.cell(c, row);
    if (cell.part != CellPart::WideRight) out += encode_utf8(cell.ch);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace tenarika::testing
