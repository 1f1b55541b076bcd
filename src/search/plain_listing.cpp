#include "search/plain_listing.h"

#include <algorithm>

#include "evaluation/operators.h"
#include "evaluation/tokenizer.h"
#include "search/listed_line.h"
#include "search/plain_form.h"
#include "search/solution_tree.h"

namespace tenarika {
namespace {

// The tokens of a form as the pupil's expression gives them: each number
// one token with its value.
std::vector<Token> tokens_of(const WrittenForm& form, const std::array<Rational, 4>& numbers) {
  std::vector<Token> tokens;
  tokens.reserve(form.size + 2);  // a negation is two tokens, and End follows
  const auto put = [&tokens](Symbol symbol) { tokens.push_back({symbol, std::nullopt, -1}); };
  for (std::size_t i = 0; i < form.size; ++i) {
    const WrittenPiece& piece = form.pieces[i];
    switch (piece.kind) {
      case WrittenPiece::Kind::Number:
        tokens.push_back({Symbol::Number, numbers[piece.index].numerator(), -1});
        break;
      case WrittenPiece::Kind::Operator:
        put(info(piece.op).symbol);
        break;
      case WrittenPiece::Kind::Open:
        put(Symbol::Open);
        break;
      case WrittenPiece::Kind::Close:
        put(Symbol::Close);
        break;
      case WrittenPiece::Kind::Negation:
        put(Symbol::Minus);
        put(Symbol::Open);
        break;
    }
  }
  put(Symbol::End);
  return tokens;
}

}  // namespace

Arithmetic arithmetic_of(const Solution& line, const std::array<Rational, 4>& numbers) {
  const std::optional<std::array<Rational, 3>> steps = step_results(line, numbers);
  if (!steps) return Arithmetic::BelowZero;
  // The negation of the whole is a step of its own, of 0 no step at all.
  const Rational value = (*steps)[static_cast<std::size_t>(tree_of(line.bracketing).outermost)];
  if (line.negated && value.numerator() > 0) return Arithmetic::BelowZero;
  Arithmetic arithmetic = Arithmetic::WholeNumbers;
  for (const Rational step : *steps) {
    if (step.numerator() < 0) return Arithmetic::BelowZero;
    if (!step.is_whole()) arithmetic = Arithmetic::Fractions;
  }
  return arithmetic;
}

std::size_t PlainListing::first_below_zero() const {
  return static_cast<std::size_t>(std::find_if(expressions.begin(), expressions.end(),
                                               [](const ListedExpression& expression) {
                                                 return !stays_at_or_above_zero(expression.arithmetic);
                                               }) -
                                  expressions.begin());
}

PlainListing plain_listing(const std::vector<Solution>& lines, const std::array<Rational, 4>& numbers) {
  // The expressions in the order of their first lines.
  std::vector<WrittenForm> forms;
  std::vector<ListedExpression> found;
  std::vector<std::size_t> of_line;
  forms.reserve(lines.size());
  found.reserve(lines.size());
  of_line.reserve(lines.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const WrittenForm form = written_form(lines[line], Parentheses::ThatMatter);
    const auto at = std::find(forms.begin(), forms.end(), form);
    of_line.push_back(static_cast<std::size_t>(at - forms.begin()));
    if (at != forms.end()) continue;
    forms.push_back(form);
    const Solution read_as = solution_written_as(tokens_of(form, numbers), numbers).value_or(lines[line]);
    found.push_back({line, arithmetic_of(read_as, numbers)});
  }
  // Those that stay at 0 or above first.
  PlainListing listing;
  listing.expressions.reserve(found.size());
  std::vector<std::size_t> place(found.size());
  for (const bool stays : {true, false})
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (stays_at_or_above_zero(found[i].arithmetic) != stays) continue;
      place[i] = listing.expressions.size();
      listing.expressions.push_back(found[i]);
    }
  listing.expression_of_line.reserve(of_line.size());
  for (const std::size_t expression : of_line) listing.expression_of_line.push_back(place[expression]);
  return listing;
}

}  // namespace tenarika
