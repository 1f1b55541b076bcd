#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "search/solution_search.h"

namespace tenarika {
namespace {

class Silent final : public SearchListener {
 public:
  void beep() override {}
  void found(const SearchState&) override {}
};

// All 320 candidates of one search, with the display texts of the 11 that
// reach the target.
void BM_OneSearch(benchmark::State& bench) {
  const std::array<std::string, 5> SHOKI{"", "1", "2", "3", "4"};
  SearchState state;
  Silent silent;
  for (auto _ : bench) {
    search_solutions(state, SHOKI, "10", silent);
    benchmark::DoNotOptimize(state.KOSUU);
  }
}
BENCHMARK(BM_OneSearch);

// One search for each of the tickets 0000 to 9999 (each digit one number)
// with the target 10.
void BM_AllTickets(benchmark::State& bench) {
  std::vector<std::array<std::string, 5>> tickets;
  for (int ticket = 0; ticket <= 9999; ++ticket) {
    const std::string d = std::to_string(10000 + ticket).substr(1);
    tickets.push_back({"", d.substr(0, 1), d.substr(1, 1), d.substr(2, 1), d.substr(3, 1)});
  }
  SearchState state;
  Silent silent;
  for (auto _ : bench) {
    int found = 0;
    for (const auto& SHOKI : tickets) {
      search_solutions(state, SHOKI, "10", silent);
      found += state.KOSUU;
    }
    benchmark::DoNotOptimize(found);
  }
  bench.SetLabel("10000 searches");
}
BENCHMARK(BM_AllTickets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenarika
