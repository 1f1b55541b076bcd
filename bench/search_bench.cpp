#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "search/display_text.h"
#include "search/every_order.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

// The tickets 0000 to 9999, each digit one number.
std::vector<std::array<Rational, 4>> all_tickets() {
  std::vector<std::array<Rational, 4>> tickets;
  for (int ticket = 0; ticket <= 9999; ++ticket)
    tickets.push_back({ticket / 1000, ticket / 100 % 10, ticket / 10 % 10, ticket % 10});
  return tickets;
}

// All 320 candidates of one search, with the display texts of the 11 that
// reach the target.
void BM_OneSearch(benchmark::State& bench) {
  const std::array<Rational, 4> numbers{1, 2, 3, 4};
  for (auto _ : bench) benchmark::DoNotOptimize(listing_lines(numbers, 10));
}
BENCHMARK(BM_OneSearch);

// One search for each ticket with the target 10, the search alone.
void BM_AllTickets(benchmark::State& bench) {
  const std::vector<std::array<Rational, 4>> tickets = all_tickets();
  for (auto _ : bench) {
    std::size_t found = 0;
    for (const auto& digits : tickets) found += find_solutions(digits, 10).size();
    benchmark::DoNotOptimize(found);
  }
  bench.SetLabel("10000 searches");
}
BENCHMARK(BM_AllTickets)->Unit(benchmark::kMillisecond);

// The whole table as the listing would show it: every ticket's search with
// the texts of all it finds.
void BM_AllTicketsWithTexts(benchmark::State& bench) {
  const std::vector<std::array<Rational, 4>> tickets = all_tickets();
  for (auto _ : bench) {
    std::size_t lines = 0;
    for (const auto& digits : tickets) lines += listing_lines(digits, 10).size();
    benchmark::DoNotOptimize(lines);
  }
  bench.SetLabel("10000 searches and their texts");
}
BENCHMARK(BM_AllTicketsWithTexts)->Unit(benchmark::kMillisecond);

// The same table under the free rule: every ticket's listing of every
// order, at most 24 searches, one for each order whose numbers differ from
// an earlier one's, with the texts of all they find. Its goal is at most
// twice 24 tables of the typed rule.
void BM_AllTicketsWithTextsInEveryOrder(benchmark::State& bench) {
  const std::vector<std::array<Rational, 4>> tickets = all_tickets();
  for (auto _ : bench) {
    std::size_t lines = 0;
    for (const auto& digits : tickets) lines += listing_lines(digits, 10, OrderRule::Free).size();
    benchmark::DoNotOptimize(lines);
  }
  bench.SetLabel("10000 listings of every order and their texts");
}
BENCHMARK(BM_AllTicketsWithTextsInEveryOrder)->Unit(benchmark::kMillisecond);

// One listing of every order, 24 searches, with the display texts of the
// 288 lines that reach the target.
void BM_OneSearchInEveryOrder(benchmark::State& bench) {
  const std::array<Rational, 4> numbers{1, 2, 3, 4};
  for (auto _ : bench) benchmark::DoNotOptimize(listing_lines(numbers, 10, OrderRule::Free));
}
BENCHMARK(BM_OneSearchInEveryOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tenarika
