#include <benchmark/benchmark.h>

#include "entry/puzzle_level.h"

namespace tenarika {
namespace {

// The levels of all 6,561 sets of four digits 1 to 9, as the first puzzle
// of a run works them out.
void BM_PuzzlesByLevel(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(puzzles_by_level());
  bench.SetLabel("6561 digit sets");
}
BENCHMARK(BM_PuzzlesByLevel)->Unit(benchmark::kMillisecond);

// The same under the free rule: the 495 sets of four digits without order,
// each with the lines of every order, as the first puzzle of the free rule
// works them out.
void BM_PuzzlesByLevelInEveryOrder(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(puzzles_by_level(OrderRule::Free));
  bench.SetLabel("495 digit sets");
}
BENCHMARK(BM_PuzzlesByLevelInEveryOrder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenarika
