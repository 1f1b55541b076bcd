#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "evaluation/rational.h"
#include "search/solution_search.h"

// The tree of an expression of the four numbers in their order: which two
// parts each of its three operators joins. The operator at place p (0 to 2)
// stands between the numbers p and p + 1, so it joins the part that ends
// with number p and the part that begins with number p + 1; a bracketing
// says how far each part reaches.
namespace tenarika {

struct TreePart {
  enum class Kind : std::uint8_t { Number, Operation };
  Kind kind = Kind::Number;
  int index = 0;  // the number, 0 to 3, or the place of the operation's operator, 0 to 2

  bool operator==(const TreePart&) const = default;
};

struct Joining {
  TreePart left;
  TreePart right;

  bool operator==(const Joining&) const = default;
};

struct Tree {
  int outermost = 0;                  // the place of the operator that is worked out last
  std::array<Joining, 3> joinings{};  // by the place of their operator

  bool operator==(const Tree&) const = default;
};

Tree tree_of(Bracketing bracketing);

// The bracketing of a tree of four numbers and three operators; nullopt
// for a table that is no such tree.
std::optional<Bracketing> bracketing_of(const Tree& tree);

// The result of the operator at each place, worked out exactly from the
// numbers as typed, taken in the solution's order; nullopt when a step
// divides by zero or leaves the fraction's range. A negated solution's
// steps are those inside its －（ ）.
std::optional<std::array<Rational, 3>> step_results(const Solution& solution,
                                                    const std::array<Rational, 4>& numbers);

}  // namespace tenarika
