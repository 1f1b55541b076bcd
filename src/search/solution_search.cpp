#include "search/solution_search.h"

#include <optional>

namespace tenarika {
namespace {

constexpr int kPlaces = 3;
constexpr int kOperatorCount = static_cast<int>(kOperators.size());

// The value slots of a candidate: 0 to 3 hold the four numbers, 4, 5 and 6
// the results of its three steps. A step puts left ∘ right into its result
// slot with the operator of place (result slot - 4): slot 4 is always made
// with the first place's operator, slot 5 with the second's, slot 6 with
// the third's. The candidate's value is the result of its third step.
struct Step {
  int left;
  int right;
  int result;
};

constexpr std::array<std::array<Step, 3>, kBracketings> kSteps{{
    {{{0, 1, 4}, {4, 2, 5}, {5, 3, 6}}},  // ((a ∘ b) ∘ c) ∘ d
    {{{2, 3, 6}, {1, 6, 5}, {0, 5, 4}}},  // a ∘ (b ∘ (c ∘ d))
    {{{1, 2, 5}, {0, 5, 4}, {4, 3, 6}}},  // (a ∘ (b ∘ c)) ∘ d
    {{{1, 2, 5}, {5, 3, 6}, {0, 6, 4}}},  // a ∘ ((b ∘ c) ∘ d)
    {{{0, 1, 4}, {2, 3, 6}, {4, 6, 5}}},  // (a ∘ b) ∘ (c ∘ d)
}};

using Operators = std::array<Operator, 3>;
using Slots = std::array<Rational, 7>;

// The places whose operator the result of step k depends on (bit p for
// place p): its own and those of the steps that filled its operand slots.
constexpr unsigned depends_on(int b, int k) {
  const Step& s = kSteps[b][k];
  unsigned mask = 1u << (s.result - 4);
  for (int earlier = 0; earlier < k; ++earlier)
    if (kSteps[b][earlier].result == s.left || kSteps[b][earlier].result == s.right)
      mask |= depends_on(b, earlier);
  return mask;
}

// The first two steps depend on at most two places, so each of them takes
// at most 16 values in a search. They are computed once, before the
// candidates, and shared: the 320 candidates then need 408 operations
// instead of 960.
constexpr int kSharedSteps = 2;
constexpr int kSharedChoices = kOperatorCount * kOperatorCount;

// How the results of a shared step are numbered: by the operators at the
// places it depends on, read as a number in base 4 with the first place as
// the leading digit. A place it does not depend on weighs 0.
struct SharedNumbering {
  unsigned places = 0;
  std::array<int, kPlaces> weight{};
  int choices = 1;
};

constexpr auto kSharedNumbering = [] {
  std::array<std::array<SharedNumbering, kSharedSteps>, kBracketings> table{};
  for (int b = 0; b < kBracketings; ++b)
    for (int k = 0; k < kSharedSteps; ++k) {
      SharedNumbering& numbering = table[b][k];
      numbering.places = depends_on(b, k);
      for (int p = kPlaces - 1; p >= 0; --p)
        if (numbering.places & (1u << p)) {
          numbering.weight[p] = numbering.choices;
          numbering.choices *= kOperatorCount;
        }
    }
  return table;
}();

constexpr bool shared_steps_fit() {
  for (const auto& row : kSharedNumbering)
    for (const SharedNumbering& numbering : row)
      if (numbering.choices > kSharedChoices) return false;
  return true;
}
static_assert(shared_steps_fit());

int index_of(Operator op) { return static_cast<int>(op); }

int choice_of(int b, int k, const Operators& ops) {
  const SharedNumbering& numbering = kSharedNumbering[b][k];
  int choice = 0;
  for (int p = 0; p < kPlaces; ++p) choice += numbering.weight[p] * index_of(ops[p]);
  return choice;
}

// Operators that make the given choice for step k; addition where the step
// does not look.
Operators operators_of(int b, int k, int choice) {
  const SharedNumbering& numbering = kSharedNumbering[b][k];
  Operators ops{Operator::Add, Operator::Add, Operator::Add};
  for (int p = 0; p < kPlaces; ++p)
    if (numbering.places & (1u << p)) ops[p] = kOperators[choice / numbering.weight[p] % kOperatorCount].op;
  return ops;
}

// nullopt abandons the candidate: a zero divisor, or a value beyond the
// fraction type's range, which numbers of three characters never reach.
std::optional<Rational> compute(const Slots& slots, const Step& s, const Operators& ops) {
  return info(ops[s.result - 4]).apply(slots[s.left], slots[s.right]);
}

int sign(Rational value) { return (value.numerator() > 0) - (value.numerator() < 0); }

class Search {
 public:
  Search(const std::array<Rational, 4>& numbers, Rational target)
      : target_(target), minus_target_(negate(target)) {
    for (int i = 0; i < 4; ++i) numbers_[i] = numbers[i];
    share_steps();
  }

  std::vector<Solution> run() {
    std::vector<Solution> found;
    Operators ops{};
    for (const OperatorInfo& first : kOperators) {
      ops[0] = first.op;
      for (const OperatorInfo& second : kOperators) {
        ops[1] = second.op;
        for (const OperatorInfo& third : kOperators) {
          ops[2] = third.op;
          for (int b = 0; b < kBracketings; ++b) try_candidate(b, ops, found);
        }
      }
    }
    return found;
  }

 private:
  void share_steps() {
    for (int b = 0; b < kBracketings; ++b)
      for (int k = 0; k < kSharedSteps; ++k)
        for (int choice = 0; choice < kSharedNumbering[b][k].choices; ++choice) {
          const Operators ops = operators_of(b, k, choice);
          Slots slots = numbers_;
          shared_[b][k][choice] =
              fill_shared_slots(b, k, ops, slots) ? compute(slots, kSteps[b][k], ops) : std::nullopt;
        }
  }

  // Puts the results of the steps before step k that it reads into the
  // slots (step 2 of the pairs reads none); false when one of them abandons
  // the candidate.
  bool fill_shared_slots(int b, int k, const Operators& ops, Slots& slots) const {
    for (int earlier = 0; earlier < k; ++earlier) {
      const int slot = kSteps[b][earlier].result;
      if (slot != kSteps[b][k].left && slot != kSteps[b][k].right) continue;
      const std::optional<Rational>& result = shared_[b][earlier][choice_of(b, earlier, ops)];
      if (!result) return false;
      slots[slot] = *result;
    }
    return true;
  }

  void try_candidate(int b, const Operators& ops, std::vector<Solution>& found) const {
    Slots slots = numbers_;
    for (int k = 0; k < kSharedSteps; ++k) {
      const std::optional<Rational>& result = shared_[b][k][choice_of(b, k, ops)];
      if (!result) return;
      slots[kSteps[b][k].result] = *result;
    }
    const std::optional<Rational> value = compute(slots, kSteps[b][2], ops);
    if (!value || !(*value == target_ || *value == minus_target_)) return;
    found.push_back({static_cast<Bracketing>(b), ops, sign(*value) * sign(target_) <= 0});
  }

  Slots numbers_{};
  Rational target_;
  std::optional<Rational> minus_target_;  // nullopt when the target has no negation in range
  // Results of the first two steps by choice of operators; nullopt where
  // they abandon the candidates.
  std::array<std::array<std::array<std::optional<Rational>, kSharedChoices>, kSharedSteps>, kBracketings>
      shared_{};
};

}  // namespace

std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target) {
  return Search(numbers, target).run();
}

}  // namespace tenarika
