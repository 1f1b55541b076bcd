#include "search/plain_listing.h"

#include <algorithm>
#include <utility>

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

// What stays of a plain form when the order of the terms of its sums and
// products does not count: each run of operators of one level without
// parentheses (１＋２－３, ８÷２×３) is its terms, each with whether it is
// taken away or divided by, in a sorted order; a number is its value. Two
// forms have the same key exactly when they differ at most by the order of
// such terms: ２－３＋１ and １＋２－３, （４＋３）×（２＋１） and
// （１＋２）×（３＋４）.
struct TermOrderKey {
  // A number takes 2 words; a run of k terms 3 and 2 more for each term:
  // over four numbers at most 29 words (a run of 2 terms, of which one is a
  // run of 2 terms, of which one is a run of 2 numbers), and 1 for a
  // negation.
  static constexpr std::size_t kCapacity = 30;
  std::array<std::int16_t, kCapacity> words{};
  std::size_t size = 0;

  void put(int word) { words.at(size++) = static_cast<std::int16_t>(word); }
  void put(const TermOrderKey& part) {
    for (std::size_t i = 0; i < part.size; ++i) put(part.words[i]);
  }
  const std::int16_t* end() const { return words.data() + size; }
  bool operator==(const TermOrderKey& other) const {
    return size == other.size && std::equal(words.data(), end(), other.words.data());
  }
  bool operator<(const TermOrderKey& other) const {
    return std::lexicographical_compare(words.data(), end(), other.words.data(), other.end());
  }
};

class TermOrderReader {
 public:
  TermOrderReader(const WrittenForm& form, const std::array<Rational, 4>& numbers)
      : form_(form), numbers_(numbers) {}

  TermOrderKey run() {
    if (piece().kind != WrittenPiece::Kind::Negation) return run_of(kLowestPrecedence);
    ++next_;
    TermOrderKey key;
    key.put(kNegated);
    key.put(run_of(kLowestPrecedence));
    return key;
  }

 private:
  // What begins each kind of part.
  enum : int { kNumber, kRun, kNegated };

  // A term of a run: whether it is taken away or divided by, and itself.
  struct Term {
    bool inverse = false;
    TermOrderKey key;
    bool operator<(const Term& other) const {
      return inverse != other.inverse ? inverse < other.inverse : key < other.key;
    }
  };

  const WrittenPiece& piece() const { return form_.pieces[next_]; }
  bool at_operator_of(int precedence) const {
    return next_ < form_.size && piece().kind == WrittenPiece::Kind::Operator &&
           info(piece().op).precedence == precedence;
  }

  // The terms joined by operators of the precedence, or the one part that
  // stands alone at that level; a run has no more terms than numbers.
  TermOrderKey run_of(int precedence) {
    if (precedence > kHighestPrecedence) return part();
    std::array<Term, 4> terms;
    std::size_t count = 0;
    terms[count++].key = run_of(precedence + 1);
    while (at_operator_of(precedence)) {
      // － and ÷ keep the part on their right whole: it is taken away, or
      // divided by.
      const bool inverse = info(piece().op).right_part == RightPart::StaysWhole;
      ++next_;
      terms.at(count++) = {inverse, run_of(precedence + 1)};
    }
    if (count == 1) return terms[0].key;
    for (std::size_t i = 1; i < count; ++i)
      for (std::size_t j = i; j > 0 && terms[j] < terms[j - 1]; --j) std::swap(terms[j], terms[j - 1]);
    TermOrderKey key;
    key.put(kRun);
    key.put(precedence);
    key.put(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      key.put(terms[i].inverse);
      key.put(static_cast<int>(terms[i].key.size));
      key.put(terms[i].key);
    }
    return key;
  }

  // A number, or a part in parentheses.
  TermOrderKey part() {
    TermOrderKey key;
    if (piece().kind == WrittenPiece::Kind::Number) {
      key.put(kNumber);
      key.put(static_cast<int>(numbers_[piece().index].numerator()));
      ++next_;
      return key;
    }
    ++next_;  // "("
    key = run_of(kLowestPrecedence);
    ++next_;  // ")"
    return key;
  }

  const WrittenForm& form_;
  const std::array<Rational, 4>& numbers_;
  std::size_t next_ = 0;
};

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

PlainListing plain_listing(const std::vector<Solution>& lines, const std::array<Rational, 4>& numbers,
                           OrderRule rule) {
  // The expressions in the order of their first lines. The lines of one
  // order follow each other, and forms of different orders differ.
  std::vector<WrittenForm> forms;
  std::vector<std::size_t> expression_of_form;
  std::vector<TermOrderKey> keys;  // under the free rule, of each expression
  std::vector<ListedExpression> found;
  std::vector<std::size_t> of_line;
  forms.reserve(lines.size());
  expression_of_form.reserve(lines.size());
  found.reserve(lines.size());
  of_line.reserve(lines.size());
  std::size_t forms_of_order = 0;  // the first form of the line's order
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line > 0 && lines[line].order != lines[line - 1].order) forms_of_order = forms.size();
    const WrittenForm form = written_form(lines[line], Parentheses::ThatMatter);
    const auto at = std::find(forms.begin() + static_cast<std::ptrdiff_t>(forms_of_order), forms.end(), form);
    if (at != forms.end()) {
      of_line.push_back(expression_of_form[static_cast<std::size_t>(at - forms.begin())]);
      continue;
    }
    const Solution read_as =
        solution_written_as(tokens_of(form, numbers), numbers, lines[line].order).value_or(lines[line]);
    const Arithmetic arithmetic = arithmetic_of(read_as, numbers);
    std::size_t expression = found.size();
    if (rule == OrderRule::Free) {
      const TermOrderKey key = TermOrderReader(form, numbers).run();
      expression = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
      if (expression == keys.size()) keys.push_back(key);
    }
    if (expression == found.size()) {
      found.push_back({line, line, arithmetic});
    } else if (arithmetic < found[expression].arithmetic) {
      found[expression].shown_line = line;
      found[expression].arithmetic = arithmetic;
    }
    forms.push_back(form);
    expression_of_form.push_back(expression);
    of_line.push_back(expression);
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
