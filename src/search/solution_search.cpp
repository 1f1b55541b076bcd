#include "search/solution_search.h"

#include <optional>

#include "search/display_text.h"
#include "search/typed_number.h"

namespace tenarika {
namespace {

constexpr int kOperators = 4;  // 1 adds, 2 subtracts, 3 multiplies, 4 divides
constexpr int kPositions = 3;
constexpr int kBracketings = 5;

// One step of a bracketing: X(A) := X(L) ∘ X(R) with the operator of
// position A - 4, so slot 5 is always made with the operator of position 1,
// slot 6 with position 2 and slot 7 with position 3.
struct Step {
  int L;
  int R;
  int A;
};

// Left, right and result slot of steps 1, 2 and 3 of each bracketing. The
// value of a candidate is the result of its step 3.
constexpr std::array<std::array<Step, 3>, kBracketings> kBracketingTable{{
    {{{1, 2, 5}, {5, 3, 6}, {6, 4, 7}}},  // ((a ∘ b) ∘ c) ∘ d
    {{{3, 4, 7}, {2, 7, 6}, {1, 6, 5}}},  // a ∘ (b ∘ (c ∘ d))
    {{{2, 3, 6}, {1, 6, 5}, {5, 4, 7}}},  // (a ∘ (b ∘ c)) ∘ d
    {{{2, 3, 6}, {6, 4, 7}, {1, 7, 5}}},  // a ∘ ((b ∘ c) ∘ d)
    {{{1, 2, 5}, {3, 4, 7}, {5, 7, 6}}},  // (a ∘ b) ∘ (c ∘ d)
}};

constexpr const Step& step(int J, int K) { return kBracketingTable[J - 1][K - 1]; }

// The operator positions whose choice the result of step K depends on (bit
// p - 1 for position p): its own and those of the steps that filled its
// operand slots.
constexpr unsigned depends_on(int J, int K) {
  const Step& s = step(J, K);
  unsigned mask = 1u << (s.A - 5);
  for (int k = 1; k < K; ++k)
    if (step(J, k).A == s.L || step(J, k).A == s.R) mask |= depends_on(J, k);
  return mask;
}

using Operators = std::array<int, 4>;  // positions 1-3

// Steps 1 and 2 depend on at most two positions, so each of them takes at
// most 16 values in a search. They are computed once, before the
// candidates, and shared: the 320 candidates then need 408 operations
// instead of 960.
constexpr int kSharedSteps = 2;
constexpr int kSharedChoices = kOperators * kOperators;

// How the results of a shared step are numbered: by the operators at the
// positions it depends on, read as a number in base 4 with the lowest
// position as the leading digit. A position it does not depend on weighs 0.
struct SharedNumbering {
  unsigned positions = 0;
  std::array<int, 4> weight{};  // positions 1-3
  int choices = 1;
};

constexpr auto kSharedNumbering = [] {
  std::array<std::array<SharedNumbering, kSharedSteps>, kBracketings> table{};
  for (int J = 1; J <= kBracketings; ++J)
    for (int K = 1; K <= kSharedSteps; ++K) {
      SharedNumbering& numbering = table[J - 1][K - 1];
      numbering.positions = depends_on(J, K);
      for (int p = kPositions; p >= 1; --p)
        if (numbering.positions & (1u << (p - 1))) {
          numbering.weight[p] = numbering.choices;
          numbering.choices *= kOperators;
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

int choice_of(int J, int K, const Operators& S) {
  const std::array<int, 4>& weight = kSharedNumbering[J - 1][K - 1].weight;
  return weight[1] * (S[1] - 1) + weight[2] * (S[2] - 1) + weight[3] * (S[3] - 1);
}

// Operators that make the given choice for step K; operator 1 where the
// step does not look.
Operators operators_of(int J, int K, int choice) {
  const SharedNumbering& numbering = kSharedNumbering[J - 1][K - 1];
  Operators S{0, 1, 1, 1};
  for (int p = 1; p <= kPositions; ++p)
    if (numbering.positions & (1u << (p - 1))) S[p] = choice / numbering.weight[p] % kOperators + 1;
  return S;
}

// nullopt abandons the candidate: a zero divisor, or a value beyond the
// fraction type's range, which numbers of three characters never reach.
std::optional<Rational> compute(const std::array<Rational, 8>& X, const Step& s, const Operators& S) {
  const Rational l = X[s.L];
  const Rational r = X[s.R];
  switch (S[s.A - 4]) {
    case 1:
      return add(l, r);
    case 2:
      return subtract(l, r);
    case 3:
      return multiply(l, r);
    default:
      return divide(l, r);
  }
}

int sign(Rational value) { return (value.numerator() > 0) - (value.numerator() < 0); }

class Search {
 public:
  Search(SearchState& state, SearchListener& listener)
      : state_(state), listener_(listener), minus_Y_(negate(state.Y)) {
    share_steps();
  }

  void run() {
    Operators& S = state_.S;
    for (int S1 = 1; S1 <= kOperators; ++S1) {
      S[1] = S1;
      for (int S2 = 1; S2 <= kOperators; ++S2) {
        listener_.beep();
        S[2] = S2;
        for (int S3 = 1; S3 <= kOperators; ++S3) {
          S[3] = S3;
          for (int J = 1; J <= kBracketings; ++J) try_candidate(J);
        }
      }
    }
  }

 private:
  void share_steps() {
    for (int J = 1; J <= kBracketings; ++J)
      for (int K = 1; K <= kSharedSteps; ++K)
        for (int choice = 0; choice < kSharedNumbering[J - 1][K - 1].choices; ++choice) {
          const Operators S = operators_of(J, K, choice);
          std::array<Rational, 8> X = state_.X;
          shared_[J - 1][K - 1][choice] =
              fill_shared_slots(J, K, S, X) ? compute(X, step(J, K), S) : std::nullopt;
        }
  }

  // Puts the results of the steps before step K that it reads into X (step
  // 2 of bracketing 5 reads none); false when one of them abandons the
  // candidate.
  bool fill_shared_slots(int J, int K, const Operators& S, std::array<Rational, 8>& X) const {
    for (int k = 1; k < K; ++k) {
      const int slot = step(J, k).A;
      if (slot != step(J, K).L && slot != step(J, K).R) continue;
      const std::optional<Rational>& result = shared_[J - 1][k - 1][choice_of(J, k, S)];
      if (!result) return false;
      X[slot] = *result;
    }
    return true;
  }

  void try_candidate(int J) {
    const Operators& S = state_.S;
    std::array<Rational, 8>& X = state_.X;
    for (int K = 1; K <= kSharedSteps; ++K) {
      const std::optional<Rational>& result = shared_[J - 1][K - 1][choice_of(J, K, S)];
      if (!result) return;
      X[step(J, K).A] = *result;
    }
    const std::optional<Rational> v = compute(X, step(J, 3), S);
    if (!v || !(*v == state_.Y || *v == minus_Y_)) return;

    X[step(J, 3).A] = *v;
    state_.J = J;
    state_.H = sign(*v) * sign(state_.Y) > 0 ? 2 : 1;
    state_.SSHIKI.push_back(display_text(state_));
    listener_.found(state_);
    ++state_.KOSUU;
  }

  SearchState& state_;
  SearchListener& listener_;
  std::optional<Rational> minus_Y_;  // nullopt when the target has no negation in range
  // Results of steps 1 and 2 by choice of operators; nullopt where they
  // abandon the candidates.
  std::array<std::array<std::array<std::optional<Rational>, kSharedChoices>, kSharedSteps>, kBracketings>
      shared_{};
};

class Silent final : public SearchListener {
 public:
  void beep() override {}
  void found(const SearchState&) override {}
};

}  // namespace

void search_solutions(SearchState& state, const std::array<std::string, 5>& SHOKI, std::string_view KATAI,
                      SearchListener& listener) {
  state = SearchState{};
  for (int i = 1; i <= 4; ++i) state.X[i] = number_value(SHOKI[i]);
  state.Y = number_value(KATAI);
  Search(state, listener).run();
}

std::vector<std::string> solution_texts(const std::array<std::string, 5>& SHOKI, std::string_view KATAI) {
  SearchState state;
  Silent silent;
  search_solutions(state, SHOKI, KATAI, silent);
  return std::move(state.SSHIKI);
}

}  // namespace tenarika
