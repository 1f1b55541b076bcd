#include <gtest/gtest.h>

#include "search/solution_search.h"

namespace tenarika {
namespace {

// Notes whether any accepted candidate has the target itself as its value,
// not its negation.
struct ReachesTarget final : SearchListener {
  void beep() override {}
  void found(const SearchState& state) override { reached = reached || state.H == 2; }
  bool reached = false;
};

// Tickets 0000 to 9999, each digit one number: the known count of tickets
// whose digits make 10 in their order with + - × ÷ and parentheses.
TEST(TicketTable, FiveThousandEightHundredSeventyEightTicketsMakeTen) {
  int tickets = 0;
  SearchState state;
  for (int ticket = 0; ticket <= 9999; ++ticket) {
    const std::string digits = std::to_string(10000 + ticket).substr(1);
    const std::array<std::string, 5> SHOKI{"", digits.substr(0, 1), digits.substr(1, 1), digits.substr(2, 1),
                                           digits.substr(3, 1)};
    ReachesTarget listener;
    search_solutions(state, SHOKI, "10", listener);
    tickets += listener.reached;
  }
  EXPECT_EQ(tickets, 5878);
}

}  // namespace
}  // namespace tenarika
