#include "search/solution_search.h"

#include <bit>
#include <stdexcept>

namespace tenarika {
namespace {

// A value of a candidate as the unreduced fraction that its operations
// form. No step reduces it: the search only needs to know whether a value
// equals the target, and numerator = target × denominator tells that for
// any fraction. Over k typed numbers the numerator is at most 999^k and the
// denominator at most 999^(k-1) in magnitude, so with k = 4 every part and
// every product below fits in 64 bits with room to spare.
struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;
};

// The value of a candidate that divides by zero. Every operation with it
// gives 0/0 again, so the candidate stays abandoned through its later
// steps; its denominator 0 keeps it from equalling any target.
constexpr Fraction kAbandoned{0, 0};

constexpr Fraction apply(Operator op, Fraction a, Fraction b) {
  switch (op) {
    case Operator::Add:
      return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
    case Operator::Subtract:
      return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
    case Operator::Multiply:
      return {a.numerator * b.numerator, a.denominator * b.denominator};
    case Operator::Divide:
      if (b.numerator == 0) return kAbandoned;
      return {a.numerator * b.denominator, a.denominator * b.numerator};
  }
  return kAbandoned;
}

constexpr int kOperatorCount = static_cast<int>(kOperators.size());

// Candidates are numbered in the order of the listing: by the operators at
// the first, second and third place, each in the palette's order, then by
// the bracketing. A place's stride is what its operator adds to the number.
constexpr auto kStride = [] {
  std::array<int, 3> stride{};
  int next = kBracketings;
  for (int place = 2; place >= 0; --place, next *= kOperatorCount) stride[place] = next;
  return stride;
}();
constexpr int kCandidates = kStride[0] * kOperatorCount;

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
    std::array<Fraction, kOperatorCount> ab{};
    std::array<Fraction, kOperatorCount> bc{};
    std::array<Fraction, kOperatorCount> cd{};
    for (int x = 0; x < kOperatorCount; ++x) {
      ab[x] = apply(kOperators[x].op, a, b);
      bc[x] = apply(kOperators[x].op, b, c);
      cd[x] = apply(kOperators[x].op, c, d);
    }
    // x and y: the operators at the two places that are not outermost, in
    // the order of the places.
    for (int x = 0; x < kOperatorCount; ++x)
      for (int y = 0; y < kOperatorCount; ++y) {
        const Operator opx = kOperators[x].op;
        const Operator opy = kOperators[y].op;
        judge_outermost(Bracketing::FromTheLeft, 2, x, y, apply(opy, ab[x], c), d);
        judge_outermost(Bracketing::FromTheRight, 0, x, y, a, apply(opx, b, cd[y]));
        judge_outermost(Bracketing::MiddleThenLeft, 2, x, y, apply(opx, a, bc[y]), d);
        judge_outermost(Bracketing::MiddleThenEnd, 0, x, y, a, apply(opy, bc[x], d));
        judge_outermost(Bracketing::InPairs, 1, x, y, ab[x], cd[y]);
      }
  }

  // The four candidates of the bracketing whose outermost operator stands
  // at that place between left and right, the operators x and y at the
  // other two places.
  void judge_outermost(Bracketing bracketing, int place, int x, int y, Fraction left, Fraction right) {
    const int first_other = place == 0 ? 1 : 0;
    const int second_other = place == 2 ? 1 : 2;
    const int candidate = x * kStride[first_other] + y * kStride[second_other] + static_cast<int>(bracketing);
    for (int outermost = 0; outermost < kOperatorCount; ++outermost)
      judge(candidate + outermost * kStride[place], apply(kOperators[outermost].op, left, right));
  }

  void judge(int candidate, Fraction value) {
    const std::int64_t target_part = target_ * value.denominator;
    if (value.numerator != target_part && value.numerator != -target_part) return;
    if (value.denominator == 0) return;
    insert(reached_, candidate);
    if (target_ == 0 || value.numerator != target_part) insert(negated_, candidate);
  }

  std::array<Fraction, 4> numbers_{};
  std::int64_t target_;
  Candidates reached_{};
  Candidates negated_{};  // those whose value is the negation of the target
};

}  // namespace

std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target) {
  return Search(numbers, target).run();
}

}  // namespace tenarika
