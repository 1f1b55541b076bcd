#include <gtest/gtest.h>

#include <algorithm>

#include "search/solution_search.h"

namespace tenarika {
namespace {

// Tickets 0000 to 9999, each digit one number: the known count of tickets
// whose digits make 10 in their order with + - × ÷ and parentheses. An
// expression listed negated has the value -10, which does not count.
TEST(TicketTable, FiveThousandEightHundredSeventyEightTicketsMakeTen) {
  int tickets = 0;
  for (int ticket = 0; ticket <= 9999; ++ticket) {
    const std::array<Rational, 4> digits{ticket / 1000, ticket / 100 % 10, ticket / 10 % 10, ticket % 10};
    const std::vector<Solution> found = find_solutions(digits, 10);
    tickets += std::any_of(found.begin(), found.end(), [](const Solution& s) { return !s.negated; });
  }
  EXPECT_EQ(tickets, 5878);
}

}  // namespace
}  // namespace tenarika
