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
  std::array<Rational, 3> results;
  const auto work_out = [&](const auto& self, TreePart part) -> std::optional<Rational> {
    const auto index = static_cast<std::size_t>(part.index);
    if (part.kind == TreePart::Kind::Number) return numbers[index];
    const std::optional<Rational> left = self(self, tree.joinings[index].left);
    const std::optional<Rational> right = left ? self(self, tree.joinings[index].right) : std::nullopt;
    if (!right) return std::nullopt;
    const std::optional<Rational> result = info(solution.operators[index]).apply(*left, *right);
    if (result) results[index] = *result;
    return result;
  };
  if (!work_out(work_out, operation(tree.outermost))) return std::nullopt;
  return results;
}

}  // namespace tenarika
