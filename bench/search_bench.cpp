#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "search/display_text.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

// All 320 candidates of one search, with the display texts of the 11 that
// reach the target.
void BM_OneSearch(benchmark::State& bench) {
  const std::array<Rational, 4> numbers{1, 2, 3, 4};
  for (auto _ : bench) {
    std::vector<std::string> texts;
    for (const Solution& solution : find_solutions(numbers, 10))
      texts.push_back(display_text(solution, numbers));
    benchmark::DoNotOptimize(texts.data());
  }
}
BENCHMARK(BM_OneSearch);

// One search for each of the tickets 0000 to 9999 (each digit one number)
// with the target 10.
void BM_AllTickets(benchmark::State& bench) {
  std::vector<std::array<Rational, 4>> tickets;
  for (int ticket = 0; ticket <= 9999; ++ticket)
    tickets.push_back({ticket / 1000, ticket / 100 % 10, ticket / 10 % 10, ticket % 10});
  for (auto _ : bench) {
    std::size_t found = 0;
    for (const auto& digits : tickets) found += find_solutions(digits, 10).size();
    benchmark::DoNotOptimize(found);
  }
  bench.SetLabel("10000 searches");
}
BENCHMARK(BM_AllTickets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenarika
