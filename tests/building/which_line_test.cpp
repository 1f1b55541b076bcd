// Which line of the listing a right answer is, against a model of its own:
// the pupil's expression, read as the band shows it, is the tree of its
// operations over the values of its numbers, and it is the line whose tree
// that is. Parentheses leave no trace in a tree, a negation around the
// whole is the line's negation, and a typed sign that stands as the
// operator before its number leaves that number without its sign: no line
// has it. Over thousands of puzzles, every line written as the listing
// writes it, with only the parentheses that matter, with more of them and
// around the whole, negated lines inside parentheses, and expressions whose
// typed signs stand as their operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "building/expression.h"
#include "building/judgement.h"
#include "entry/exercise.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "search/expression_value.h"
#include "search/solution_search.h"

namespace tenarika::testing {
namespace {

// A tree as the model reads an expression: numbers by their value,
// operations, and a sign before a part.
struct Node;
using Tree = std::shared_ptr<const Node>;
struct Node {
  enum class Kind { Number, Operation, Sign } kind = Kind::Number;
  Rational value;               // a number's
  int number = 0;               // a number's place among the four, for writing it
  Operator op = Operator::Add;  // an operation's; a sign's: Add keeps, Subtract negates
  Tree left, right;             // an operation's parts; a sign's part on the right
};

Tree number_node(Rational value, int number = 0) {
  return std::make_shared<const Node>(Node{Node::Kind::Number, value, number, Operator::Add, {}, {}});
}
Tree operation_node(Operator op, Tree left, Tree right) {
  return std::make_shared<const Node>(
      Node{Node::Kind::Operation, {}, 0, op, std::move(left), std::move(right)});
}
Tree sign_node(Operator op, Tree part) {
  return std::make_shared<const Node>(Node{Node::Kind::Sign, {}, 0, op, {}, std::move(part)});
}

bool same(const Tree& a, const Tree& b) {
  if (a->kind != b->kind) return false;
  switch (a->kind) {
    case Node::Kind::Number:
      return a->value == b->value;
    case Node::Kind::Operation:
      return a->op == b->op && same(a->left, b->left) && same(a->right, b->right);
    case Node::Kind::Sign:
      return a->op == b->op && same(a->right, b->right);
  }
  return false;
}

// The tree of an expression of the four numbers, from the shapes of the
// five bracketings written out in search/expression_value.h.
Tree shaped(Bracketing bracketing, const std::array<Operator, 3>& operators, const TypedNumbers& numbers) {
  std::array<Tree, 4> leaves;
  for (int k = 0; k < 4; ++k) leaves[k] = number_node(numbers[k].value, k);
  return expression_value(bracketing, operators, leaves, operation_node);
}

Tree line_tree(const Solution& line, const TypedNumbers& numbers) {
  const Tree tree = shaped(line.bracketing, line.operators, numbers);
  return line.negated ? sign_node(Operator::Subtract, tree) : tree;
}

// The model's reading of the pupil's expression: the band shows a typed
// sign as the number's own at the start, after "(" and after an operator;
// after a number or ")", and after a sign that begins the expression or a
// part in ( ), it is a symbol of its own and the number is what follows it.
struct ModelToken {
  Symbol symbol;
  Rational value;
};

bool is_sign(Symbol symbol) { return symbol == Symbol::Plus || symbol == Symbol::Minus; }

std::vector<ModelToken> band_reading(const Expression& expression, const TypedNumbers& numbers) {
  const std::vector<Element>& e = expression.elements;
  std::vector<ModelToken> tokens;
  for (std::size_t j = 0; j < e.size(); ++j) {
    if (!e[j].is_number()) {
      tokens.push_back({e[j].symbol, {}});
      continue;
    }
    const TypedNumber& typed = numbers[static_cast<std::size_t>(e[j].number)];
    const bool signed_number = typed.text[0] == '+' || typed.text[0] == '-';
    const bool stands_alone =
        j > 0 && (e[j - 1].is_number() || e[j - 1].symbol == Symbol::Close ||
                  (is_sign(e[j - 1].symbol) && (j == 1 || e[j - 2].symbol == Symbol::Open)));
    if (signed_number && stands_alone) {
      tokens.push_back({typed.text[0] == '+' ? Symbol::Plus : Symbol::Minus, {}});
      tokens.push_back({Symbol::Number, number_value(typed.text.substr(1))});
    } else {
      tokens.push_back({Symbol::Number, typed.value});
    }
  }
  return tokens;
}

// The evaluator's grammar: × ÷ before ＋ －, from the left, a sign before
// the first term of the whole or of a part in ( ). Parentheses around the
// whole, and a ＋ at its start, change nothing.
class ModelReader {
 public:
  explicit ModelReader(std::vector<ModelToken> tokens) : tokens_(std::move(tokens)), end_(tokens_.size()) {}

  std::optional<Tree> whole() {
    while (next_ < end_ && tokens_[next_].symbol == Symbol::Open && closing(next_) == end_ - 1) {
      ++next_;
      --end_;
    }
    if (next_ < end_ && tokens_[next_].symbol == Symbol::Plus) ++next_;
    const Tree tree = expression();
    if (failed_ || next_ != end_) return std::nullopt;
    return tree;
  }

 private:
  std::size_t closing(std::size_t open) const {
    int depth = 0;
    for (std::size_t i = open; i < end_; ++i) {
      depth += tokens_[i].symbol == Symbol::Open ? 1 : tokens_[i].symbol == Symbol::Close ? -1 : 0;
      if (depth == 0) return i;
    }
    return end_;
  }
  Symbol current() const { return next_ < end_ ? tokens_[next_].symbol : Symbol::End; }
  Tree fail() {
    failed_ = true;
    return number_node(0);
  }

  Tree expression() {
    Tree tree;
    if (is_sign(current())) {
      const Operator op = current() == Symbol::Plus ? Operator::Add : Operator::Subtract;
      ++next_;
      tree = sign_node(op, term());
    } else {
      tree = term();
    }
    while (!failed_ && is_sign(current())) {
      const Operator op = current() == Symbol::Plus ? Operator::Add : Operator::Subtract;
      ++next_;
      tree = operation_node(op, tree, term());
    }
    return tree;
  }

  Tree term() {
    Tree tree = factor();
    while (!failed_ && (current() == Symbol::Times || current() == Symbol::Divide)) {
      const Operator op = current() == Symbol::Times ? Operator::Multiply : Operator::Divide;
      ++next_;
      tree = operation_node(op, tree, factor());
    }
    return tree;
  }

  Tree factor() {
    if (current() == Symbol::Number) return number_node(tokens_[next_++].value);
    if (current() != Symbol::Open) return fail();
    ++next_;
    const Tree inside = expression();
    if (current() != Symbol::Close) return fail();
    ++next_;
    return inside;
  }

  std::vector<ModelToken> tokens_;
  std::size_t next_ = 0;
  std::size_t end_;
  bool failed_ = false;
};

// The lines of a puzzle as the model takes them: their trees.
struct ModelLines {
  ModelLines(const TypedNumbers& numbers, const TypedNumber& target)
      : lines(find_solutions(values_of(numbers), target.value)), target_is_zero(target.value.is_zero()) {
    for (const Solution& line : lines) trees.push_back(line_tree(line, numbers));
  }

  // The line the model takes the expression for: the one of the same tree;
  // at the target 0, where every line is listed negated, with or without
  // its negation.
  std::optional<std::size_t> line_of(const Expression& expression, const TypedNumbers& numbers) const {
    const std::optional<Tree> pupil = ModelReader(band_reading(expression, numbers)).whole();
    if (!pupil) return std::nullopt;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool matches =
          same(*pupil, trees[i]) || (target_is_zero && lines[i].negated && same(*pupil, trees[i]->right));
      if (!matches) continue;
      EXPECT_FALSE(found.has_value()) << "two lines of the same tree";
      found = i;
    }
    return found;
  }

  std::vector<Solution> lines;
  std::vector<Tree> trees;
  bool target_is_zero;
};

// How a form of a tree is written with the palette's symbols.
struct Style {
  enum class Parentheses { EveryOne, ThatMatter, More } parentheses = Parentheses::EveryOne;
  int around_whole = 0;             // pairs of parentheses around the whole
  bool negated = false;             // －（ ） around the whole, inside those pairs
  bool enclosed_numbers = false;    // some numbers in ( ) of their own
  bool signs_as_operators = false;  // a typed sign after an operator of its kind stands for it
};

class Writer {
 public:
  Writer(const TypedNumbers& numbers, const Style& style, std::mt19937& random)
      : numbers_(numbers), style_(style), random_(random) {}

  Expression run(const Tree& tree) {
    Expression expression;
    for (int k = 0; k < style_.around_whole; ++k) put(expression, Symbol::Open);
    if (style_.negated) {
      put(expression, Symbol::Minus);
      put(expression, Symbol::Open);
    }
    write(expression, tree);
    if (style_.negated) put(expression, Symbol::Close);
    for (int k = 0; k < style_.around_whole; ++k) put(expression, Symbol::Close);
    return expression;
  }

 private:
  static void put(Expression& expression, Symbol symbol) { expression.elements.push_back({symbol, 0}); }
  bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

  static int precedence(Operator op) { return info(op).precedence; }
  // The parentheses that matter: a part of a weaker operator under a
  // stronger one, and on the right of － or ÷ a part of the same strength.
  static bool matters(Operator outer, Operator inner, bool right_hand) {
    if (precedence(inner) != precedence(outer)) return precedence(inner) < precedence(outer);
    return right_hand && (outer == Operator::Subtract || outer == Operator::Divide);
  }

  void write(Expression& out, const Tree& tree) {
    if (tree->kind == Node::Kind::Number) {
      const bool enclosed = style_.enclosed_numbers && coin();
      if (enclosed) put(out, Symbol::Open);
      out.elements.push_back({Symbol::Number, tree->number});
      if (enclosed) put(out, Symbol::Close);
      return;
    }
    write_part(out, tree->left, tree->op, false);
    Expression right;
    write_part(right, tree->right, tree->op, true);
    const Element& first = right.elements.front();
    const char sign = first.is_number() ? numbers_[static_cast<std::size_t>(first.number)].text[0] : ' ';
    const bool stands_for_the_operator =
        style_.signs_as_operators &&
        ((sign == '-' && tree->op == Operator::Subtract) || (sign == '+' && tree->op == Operator::Add));
    if (!stands_for_the_operator) out.elements.push_back({info(tree->op).symbol, 0});
    out.elements.insert(out.elements.end(), right.elements.begin(), right.elements.end());
  }

  void write_part(Expression& out, const Tree& part, Operator outer, bool right_hand) {
    bool enclosed = false;
    if (part->kind == Node::Kind::Operation) {
      switch (style_.parentheses) {
        case Style::Parentheses::EveryOne:
          enclosed = true;
          break;
        case Style::Parentheses::ThatMatter:
          enclosed = matters(outer, part->op, right_hand);
          break;
        case Style::Parentheses::More:
          enclosed = matters(outer, part->op, right_hand) || coin();
          break;
      }
    }
    if (enclosed) put(out, Symbol::Open);
    write(out, part);
    if (enclosed) put(out, Symbol::Close);
  }

  const TypedNumbers& numbers_;
  const Style& style_;
  std::mt19937& random_;
};

// Numbers as pupils type them: digits, 0 often (a zero factor hides a
// sign's difference in value), signed ones, two digits.
TypedNumber typed_number(std::mt19937& random) {
  static const std::array<const char*, 24> kTyped = {"0",  "0",  "1",  "2",  "3",  "4",  "5",   "6",
                                                     "7",  "8",  "9",  "12", "-1", "-2", "-3",  "-4",
                                                     "-5", "-8", "-0", "+2", "+5", "+0", "-12", "10"};
  return kTyped[std::uniform_int_distribution<std::size_t>(0, kTyped.size() - 1)(random)];
}

std::optional<Rational> value_of(const Expression& expression, const TypedNumbers& numbers) {
  const Evaluation e = evaluate(expression_tokens(expression, numbers));
  if (e.outcome != Outcome::Value || !is_typed_number(e.value)) return std::nullopt;
  return e.value;
}

std::string line_number(std::optional<std::size_t> line) { return line ? std::to_string(*line + 1) : "none"; }

struct Forms {
  const char* kind;
  int checked = 0;
  int mismatches = 0;
};

constexpr int kPuzzles = 2500;
constexpr std::size_t kLinesPerPuzzle = 6;

TEST(WhichLine, IsTheLineOfTheSameTreeOverThousandsOfPuzzles) {
  std::mt19937 random(28);
  Forms verbatim{"verbatim", 0, 0}, plain{"plain", 0, 0}, bracketed{"bracketed", 0, 0},
      negated{"negated", 0, 0}, typed_signs{"typed signs", 0, 0};
  int typed_sign_lines = 0;  // typed-sign forms that are a line all the same (a typed ＋ or －０)
  const auto check = [](Forms& forms, const Expression& expression, const TypedNumbers& numbers,
                        const TypedNumber& target, const ModelLines& model) {
    const Judgement judgement = judge(expression, {numbers, target, false});
    ++forms.checked;
    const std::optional<std::size_t> expected = model.line_of(expression, numbers);
    if (!judgement.right()) {
      ADD_FAILURE() << forms.kind << ": judged wrong: " << written_text(expression, numbers) << " for "
                    << target.text;
      return expected;
    }
    if (judgement.right_answer->line != expected && ++forms.mismatches <= 5)
      ADD_FAILURE() << forms.kind << ": " << written_text(expression, numbers) << " for " << target.text
                    << ": line " << line_number(judgement.right_answer->line) << ", the model's "
                    << line_number(expected);
    return expected;
  };
  int puzzles = 0;
  while (puzzles < kPuzzles) {
    TypedNumbers numbers;
    for (TypedNumber& n : numbers) n = typed_number(random);
    const auto random_shape = [&random] {
      std::array<Operator, 3> operators{};
      for (Operator& op : operators) op = kOperators[std::uniform_int_distribution<int>(0, 3)(random)].op;
      return std::pair{
          static_cast<Bracketing>(std::uniform_int_distribution<int>(0, kBracketings - 1)(random)),
          operators};
    };
    // A target that an expression of the numbers reaches.
    const auto [bracketing, operators] = random_shape();
    const Tree base = shaped(bracketing, operators, numbers);
    std::mt19937 unused;
    const std::optional<Rational> reached = value_of(Writer(numbers, Style{}, unused).run(base), numbers);
    if (!reached) continue;
    ++puzzles;
    const TypedNumber target = to_string(*reached);
    const ModelLines model(numbers, target);
    // Some of its lines, each written in every way.
    std::vector<Solution> sample = model.lines;
    std::shuffle(sample.begin(), sample.end(), random);
    sample.resize(std::min(sample.size(), kLinesPerPuzzle));
    for (const Solution& line : sample) {
      const Tree tree = shaped(line.bracketing, line.operators, numbers);
      const int around = std::uniform_int_distribution<int>(0, 2)(random);
      const bool enclose = std::uniform_int_distribution<int>(0, 3)(random) == 0;
      Forms& written = line.negated ? negated : verbatim;
      check(written,
            Writer(numbers, {Style::Parentheses::EveryOne, 0, line.negated, false, false}, random).run(tree),
            numbers, target, model);
      check(line.negated ? negated : plain,
            Writer(numbers, {Style::Parentheses::ThatMatter, 0, line.negated, enclose, false}, random)
                .run(tree),
            numbers, target, model);
      check(
          line.negated ? negated : bracketed,
          Writer(numbers, {Style::Parentheses::More, around, line.negated, enclose, false}, random).run(tree),
          numbers, target, model);
      // At the target 0 a negated line is right without its negation too.
      if (target.value.is_zero())
        check(bracketed,
              Writer(numbers, {Style::Parentheses::More, around, false, enclose, false}, random).run(tree),
              numbers, target, model);
    }
    // The same numbers written with their typed signs as the operators, each
    // for the value it has.
    for (int k = 1; k < 4; ++k) {
      const char sign = numbers[k].text[0];
      if (sign != '+' && sign != '-') continue;
      auto [b, ops] = random_shape();
      ops[k - 1] = sign == '+' ? Operator::Add : Operator::Subtract;
      const Expression expression =
          Writer(numbers, {Style::Parentheses::ThatMatter, 0, false, false, true}, random)
              .run(shaped(b, ops, numbers));
      const std::optional<Rational> value = value_of(expression, numbers);
      if (!value) continue;
      const TypedNumber reached_by_it = to_string(*value);
      if (check(typed_signs, expression, numbers, reached_by_it, ModelLines(numbers, reached_by_it)))
        ++typed_sign_lines;
    }
  }
  for (const Forms* forms : {&verbatim, &plain, &bracketed, &negated, &typed_signs}) {
    EXPECT_EQ(forms->mismatches, 0) << forms->kind;
    EXPECT_GT(forms->checked, 0) << forms->kind;
    RecordProperty(forms->kind, forms->checked);
  }
  RecordProperty("puzzles", puzzles);
  RecordProperty("typed-sign forms that are a line", typed_sign_lines);
}

}  // namespace
}  // namespace tenarika::testing
