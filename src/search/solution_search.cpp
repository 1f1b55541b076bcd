#include "search/solution_search.h"

#include <bit>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tenarika {
namespace {

constexpr int kOperatorCount = static_cast<int>(kOperators.size());

// Over k typed numbers a numerator is at most kLargestNumber^k and a
// denominator at most kLargestNumber^(k-1) in magnitude
// (tests/search/unreduced_fraction_test.cpp works it out), and the last
// step multiplies the target by a denominator: with k = 4 every part and
// every product is at most kLargestNumber^4, which must fit in 64 bits.
static_assert(kLargestNumber <=
                  std::numeric_limits<std::int64_t>::max() / kLargestNumber / kLargestNumber / kLargestNumber,
              "the search's unreduced fractions overflow with numbers this long");

// Operator x of the table applied to the values a and b of a candidate,
// the unreduced fractions that its operations form
// (evaluation/unreduced_fraction.h). Each operation is called directly,
// where it can be inlined, as a switch over the table would.
UnreducedFraction apply(int x, UnreducedFraction a, UnreducedFraction b) {
  UnreducedFraction result = kAbandoned;
  [&]<std::size_t... index>(std::index_sequence<index...>) {
    static_cast<void>(
        ((x == static_cast<int>(index) && (result = kOperators[index].apply_unreduced(a, b), true)) || ...));
  }
  (std::make_index_sequence<kOperators.size()>{});
  return result;
}

// Candidates are numbered in the order of the listing: by the operators at
// the first, second and third place, each in the palette's order, then by
// the bracketing. A place's stride is what its operator adds to the number.
constexpr auto kStride = [] {
  std::array<int, 3> stride{};
  int next = kBracketings;
  for (int place = 2; place >= 0; --place, next *= kOperatorCount) stride[place] = next;
  return stride;
}();
// A set of candidates, one bit for each by its number.
using Candidates = std::array<std::uint64_t, (kCandidates + 63) / 64>;

void insert(Candidates& set, int candidate) { set[candidate / 64] |= std::uint64_t{1} << (candidate % 64); }

bool contains(const Candidates& set, int candidate) { return (set[candidate / 64] >> (candidate % 64)) & 1; }

Solution solution_of(int candidate, bool negated) {
  const auto op = [candidate](int place) {
    return kOperators[candidate / kStride[place] % kOperatorCount].op;
  };
  return {static_cast<Bracketing>(candidate % kBracketings), {op(0), op(1), op(2)}, negated};
}

std::int64_t whole_of(Rational number) {
  if (!is_typed_number(number)) throw std::invalid_argument("the search takes typed numbers only");
  return number.numerator();
}

class Search {
 public:
  Search(const std::array<Rational, 4>& numbers, Rational target) : target_(whole_of(target)) {
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers_[i] = {whole_of(numbers[i]), 1};
  }

  std::vector<Solution> run() {
    judge_every_candidate();
    std::vector<Solution> found;
    for (std::size_t word = 0; word < reached_.size(); ++word)
      for (std::uint64_t bits = reached_[word]; bits != 0; bits &= bits - 1) {
        const int candidate = static_cast<int>(word) * 64 + std::countr_zero(bits);
        found.push_back(solution_of(candidate, contains(negated_, candidate)));
      }
    return found;
  }

 private:
  // Every part of a bracketing below its outermost operator depends on at
  // most two places, so those parts are worked out once for each operator
  // at those places and shared: the 320 candidates take 12 + 64 + 320
  // operations.
  void judge_every_candidate() {
    const auto [a, b, c, d] = numbers_;
    std::array<UnreducedFraction, kOperatorCount> ab{};
    std::array<UnreducedFraction, kOperatorCount> bc{};
    std::array<UnreducedFraction, kOperatorCount> cd{};
    for (int x = 0; x < kOperatorCount; ++x) {
      ab[x] = apply(x, a, b);
      bc[x] = apply(x, b, c);
      cd[x] = apply(x, c, d);
    }
    // x and y: the operators at the two places that are not outermost, in
    // the order of the places.
    for (int x = 0; x < kOperatorCount; ++x)
      for (int y = 0; y < kOperatorCount; ++y) {
        judge_outermost(Bracketing::FromTheLeft, 2, x, y, apply(y, ab[x], c), d);
        judge_outermost(Bracketing::FromTheRight, 0, x, y, a, apply(x, b, cd[y]));
        judge_outermost(Bracketing::MiddleThenLeft, 2, x, y, apply(x, a, bc[y]), d);
        judge_outermost(Bracketing::MiddleThenEnd, 0, x, y, a, apply(y, bc[x], d));
        judge_outermost(Bracketing::InPairs, 1, x, y, ab[x], cd[y]);
      }
  }

  // The four candidates of the bracketing whose outermost operator stands
  // at that place between left and right, the operators x and y at the
  // other two places.
  void judge_outermost(Bracketing bracketing, int place, int x, int y, UnreducedFraction left,
                       UnreducedFraction right) {
    const int first_other = place == 0 ? 1 : 0;
    const int second_other = place == 2 ? 1 : 2;
    const int candidate = x * kStride[first_other] + y * kStride[second_other] + static_cast<int>(bracketing);
    // Every operator of the table outermost, each operation called directly.
    [&]<std::size_t... outermost>(std::index_sequence<outermost...>) {
      (judge(candidate + static_cast<int>(outermost) * kStride[place],
             kOperators[outermost].apply_unreduced(left, right)),
       ...);
    }
    (std::make_index_sequence<kOperators.size()>{});
  }

  void judge(int candidate, UnreducedFraction value) {
    const std::int64_t target_part = target_ * value.denominator;
    if (value.numerator != target_part && value.numerator != -target_part) return;
    if (value.denominator == 0) return;
    insert(reached_, candidate);
    if (target_ == 0 || value.numerator != target_part) insert(negated_, candidate);
  }

  std::array<UnreducedFraction, 4> numbers_{};
  std::int64_t target_;
  Candidates reached_{};
  Candidates negated_{};  // those whose value is the negation of the target
};

}  // namespace

std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target) {
  return Search(numbers, target).run();
}

}  // namespace tenarika
