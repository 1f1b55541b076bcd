#include "building/completion.h"

#include <string>

#include "building/band.h"
#include "building/expression_layout.h"
#include "building/judging.h"
#include "building/message.h"
#include "building/right_answer.h"
#include "kit/any_key.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// The character of a text at position (0-based); empty past its end.
std::string character_at(std::string_view text, int position) {
  const std::u32string characters = decode_utf8(text);
  if (position < 0 || position >= static_cast<int>(characters.size())) return {};
  return encode_utf8(characters[static_cast<std::size_t>(position)]);
}

// What the texts say of a syntax fault.
std::string_view fault_text(const BuildingTexts& texts, SyntaxFault fault) {
  switch (fault) {
    case SyntaxFault::UnclosedParenthesis:
    case SyntaxFault::UnopenedParenthesis:
      return texts.parentheses_unmatched;
    case SyntaxFault::EmptyParentheses:
      return texts.empty_parentheses;
    case SyntaxFault::TooDeep:
      return texts.too_deep;
    case SyntaxFault::NothingAfterOperator:
      return texts.nothing_after_operator;
    case SyntaxFault::NothingBeforeOperator:
      return texts.nothing_before_operator;
    case SyntaxFault::OperatorsSideBySide:
      return texts.operators_side_by_side;
    case SyntaxFault::OperatorMissing:
      return texts.operator_missing;
    case SyntaxFault::None:
    case SyntaxFault::NoExpression:
    case SyntaxFault::UnknownCharacter:
      break;
  }
  return texts.malformed;
}

// The expression written as one text with a bar under its character at
// the fault's position (0-based) and what is wrong below it, until a key
// is pressed; the bar reads out as the character it stands under.
void show_syntax_error(const BuildingScreens& building, const std::string& written, const Evaluation& fault) {
  Console& console = building.console;
  const BuildingTexts& texts = building.texts;
  const int position = fault.error_position;
  console.beep();
  // Below the bar, which may stand under any character of the band.
  console.draw_text(fault_text(texts, fault.syntax_fault), kMalformedX, kMalformedY, 1, kMalformedScaleY,
                    ExpressionColour::Malformed);
  const std::string shown = fitted_text(written);
  write_expression(console, shown);
  const int x = written_x(shown, position);
  const int right = written_x(shown, position + 1);
  console.fill_box(x, kErrorBarTop, right, kErrorBarBottom, ExpressionColour::ErrorBar);
  console.label(x, kErrorBarTop, right, kErrorBarBottom,
                filled(texts.error_under, {character_at(shown, position)}));
  wait_for_any_key(console, building.kit_texts.any_key);
  console.fill_box(0, kExpressionAreaTop, kScreenWidth, kSyntaxErrorAreaBottom, ExpressionColour::Erased);
}

}  // namespace

Completion complete(const BuildingScreens& building) {
  Console& console = building.console;
  const Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  if (numbers_adjacent(expression, numbers)) {
    console.beep();
    show_message(console, kNumbersAdjacentColumn, building.texts.numbers_adjacent,
                 building.kit_texts.any_key);
    redraw_expression(console, expression, numbers);
    return Completion::NumbersAdjacent;
  }
  console.fill_box(0, kPaletteBoxTop, kScreenWidth, kPaletteBoxBottom, ExpressionColour::Erased);
  console.set_tap_zones({});
  const Judgement& judgement = building.judgement = judge(expression, building.exercise, building.rule);
  const std::string written = written_text(expression, numbers);
  if (judgement.evaluation.outcome == Outcome::SyntaxError) {
    show_syntax_error(building, written, judgement.evaluation);
    return Completion::Malformed;
  }
  show_judgement(console, building.texts, building.kit_texts, written, judgement, building.exercise);
  if (judgement.right_answer)
    record_right_answer(building.found, building.exercise, *judgement.right_answer, building.rule);
  return Completion::Judged;
}

}  // namespace tenarika
