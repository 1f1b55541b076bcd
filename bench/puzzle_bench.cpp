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

}  // namespace
}  // namespace tenarika
