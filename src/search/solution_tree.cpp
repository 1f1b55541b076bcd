#include "search/solution_tree.h"

namespace tenarika {
namespace {

constexpr TreePart number(int n) { return {TreePart::Kind::Number, n}; }
constexpr TreePart operation(int place) { return {TreePart::Kind::Operation, place}; }

// In the order of Bracketing.
constexpr std::array<Tree, kBracketings> kTrees{{
    // ((a ∘ b) ∘ c) ∘ d
    {2, {{{number(0), number(1)}, {operation(0), number(2)}, {operation(1), number(3)}}}},
    // a ∘ (b ∘ (c ∘ d))
    {0, {{{number(0), operation(1)}, {number(1), operation(2)}, {number(2), number(3)}}}},
    // (a ∘ (b ∘ c)) ∘ d
    {2, {{{number(0), operation(1)}, {number(1), number(2)}, {operation(0), number(3)}}}},
    // a ∘ ((b ∘ c) ∘ d)
    {0, {{{number(0), operation(2)}, {number(1), number(2)}, {operation(1), number(3)}}}},
    // (a ∘ b) ∘ (c ∘ d)
    {1, {{{number(0), number(1)}, {operation(0), operation(2)}, {number(2), number(3)}}}},
}};

}  // namespace

Tree tree_of(Bracketing bracketing) { return kTrees[static_cast<std::size_t>(bracketing)]; }

std::optional<Bracketing> bracketing_of(const Tree& tree) {
  for (int b = 0; b < kBracketings; ++b)
    if (kTrees[static_cast<std::size_t>(b)] == tree) return static_cast<Bracketing>(b);
  return std::nullopt;
}

std::optional<std::array<Rational, 3>> step_results(const Solution& solution,
                                                    const std::array<Rational, 4>& numbers) {
  const Tree tree = tree_of(solution.bracketing);
  std::array<std::optional<Rational>, kOperatorPlaces> worked_out;
  const auto value_of = [&](TreePart part) -> std::optional<Rational> {
    const auto index = static_cast<std::size_t>(part.index);
    return part.kind == TreePart::Kind::Number ? numbers[solution.order[index]] : worked_out[index];
  };
  // An operation is worked out once both its parts are; a tree of three
  // operations is worked out in three rounds at most.
  for (int round = 0; round < kOperatorPlaces; ++round) {
    for (std::size_t place = 0; place < worked_out.size(); ++place) {
      const std::optional<Rational> left = value_of(tree.joinings[place].left);
      const std::optional<Rational> right = value_of(tree.joinings[place].right);
      if (worked_out[place] || !left || !right) continue;
      worked_out[place] = info(solution.operators[place]).apply(*left, *right);
      if (!worked_out[place]) return std::nullopt;
    }
  }
  std::array<Rational, 3> results;
  for (std::size_t place = 0; place < results.size(); ++place) results[place] = worked_out[place].value();
  return results;
}

}  // namespace tenarika
