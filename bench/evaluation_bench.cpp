#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/rational.h"

namespace tenarika {
namespace {

void evaluate_text(benchmark::State& bench, std::string_view text) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(evaluate(text));
  }
}

void BM_EvaluateParenthesised(benchmark::State& bench) { evaluate_text(bench, "(1+2)*(3+4)"); }
void BM_EvaluateNestedFraction(benchmark::State& bench) { evaluate_text(bench, "8/(3-8/3)"); }
BENCHMARK(BM_EvaluateParenthesised);
BENCHMARK(BM_EvaluateNestedFraction);

using Operation = std::optional<Rational> (*)(Rational, Rational);

void run_operation(benchmark::State& bench, Operation operation, Rational a, Rational b) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
  }
}

const Rational kSevenThirds = Rational::make(7, 3).value();
const Rational kFiveHalves = Rational::make(5, 2).value();

void BM_RationalAddWhole(benchmark::State& bench) { run_operation(bench, add, Rational(7), Rational(5)); }
void BM_RationalAddFractions(benchmark::State& bench) {
  run_operation(bench, add, kSevenThirds, kFiveHalves);
}
void BM_RationalSubtractFractions(benchmark::State& bench) {
  run_operation(bench, subtract, kSevenThirds, kFiveHalves);
}
void BM_RationalMultiplyWhole(benchmark::State& bench) {
  run_operation(bench, multiply, Rational(7), Rational(5));
}
void BM_RationalMultiplyFractions(benchmark::State& bench) {
  run_operation(bench, multiply, kSevenThirds, kFiveHalves);
}
void BM_RationalDivideWhole(benchmark::State& bench) {
  run_operation(bench, divide, Rational(8), Rational(6));
}
void BM_RationalDivideFractions(benchmark::State& bench) {
  run_operation(bench, divide, kSevenThirds, kFiveHalves);
}
BENCHMARK(BM_RationalAddWhole);
BENCHMARK(BM_RationalAddFractions);
BENCHMARK(BM_RationalSubtractFractions);
BENCHMARK(BM_RationalMultiplyWhole);
BENCHMARK(BM_RationalMultiplyFractions);
BENCHMARK(BM_RationalDivideWhole);
BENCHMARK(BM_RationalDivideFractions);

std::optional<Rational> apply(int op, std::optional<Rational> a, std::optional<Rational> b) {
  if (!a || !b) return std::nullopt;
  return kOperators[static_cast<std::size_t>(op)].apply(*a, *b);
}

// The arithmetic of one solution search: 64 operator choices × 5 bracketings
// of four numbers, three operations each.
void BM_RationalSearchArithmetic(benchmark::State& bench) {
  const std::array<Rational, 4> n = {Rational(8), Rational(3), Rational(8), Rational(3)};
  for (auto _ : bench) {
    int reached = 0;
    for (int choice = 0; choice < 64; ++choice) {
      int p = choice & 3, q = (choice >> 2) & 3, r = choice >> 4;
      const std::array<std::optional<Rational>, 5> values = {
          apply(r, apply(q, apply(p, n[0], n[1]), n[2]), n[3]),
          apply(r, apply(p, n[0], apply(q, n[1], n[2])), n[3]),
          apply(q, apply(p, n[0], n[1]), apply(r, n[2], n[3])),
          apply(p, n[0], apply(r, apply(q, n[1], n[2]), n[3])),
          apply(p, n[0], apply(q, n[1], apply(r, n[2], n[3]))),
      };
      for (const auto& value : values) reached += value && *value == Rational(24);
    }
    benchmark::DoNotOptimize(reached);
  }
}
BENCHMARK(BM_RationalSearchArithmetic);

}  // namespace
}  // namespace tenarika
