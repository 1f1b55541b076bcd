#include "search/listing.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

constexpr int kHeadingColour = 3;
constexpr int kLineColour = 4;
constexpr int kMessageColour = 2;
constexpr int kLinesPerPage = 10;
constexpr int kLineColumn = 34;
constexpr int kBlankedFrom = 30;  // a page turn blanks the listing rows from here to the right edge

// Draws each line as the search finds it and holds the search at a full page.
class Listing final : public SearchListener {
 public:
  Listing(Runtime& rt, const std::string& KATAI) : rt_(rt), heading_(PfAKCNV24(KATAI) + "になる式") {}

  void beep() override { rt_.PsBEEP(); }

  void found(const SearchState& state) override {
    // The row offset of the line; -1 for the first line of a search.
    const int YICHI = (state.KOSUU - 1) % kLinesPerPage;
    rt_.PsCOLOR(kHeadingColour);
    rt_.PsLOCATE(32, 11);
    rt_.PsPRINTs(heading_);
    rt_.PsCOLOR(kLineColour);
    const std::string& line = state.SSHIKI[state.KOSUU];
    const int column = line_column(line);
    leftmost_ = std::min(leftmost_, column);
    rt_.PsLOCATE(column, YICHI + 13);
    rt_.PsPRINTs(line);
    if (YICHI == kLinesPerPage - 1) turn_page();
  }

 private:
  // The page mark stands where the menu selector draws its ready mark,
  // over columns 78 and 79 of row 23.
  void turn_page() {
    rt_.PsSYMBOL40(encode_utf8(kPageMark), 624, 368, 1, 1, 11, -1);
    rt_.PfINPUT241(1);
    for (int row = 12; row <= 22; ++row) {
      rt_.PsLOCATE(leftmost_, row);
      rt_.PsPRINTs(PfSPC(kTextColumns - leftmost_));
    }
    leftmost_ = kBlankedFrom;
    rt_.PsLINE(624, 368, 639, 399, 0, LineKind::FilledBox);
  }

  // Lines stand at column 34. One too long to end by the right edge from
  // there (negative numbers make long lines) starts as far left as it needs,
  // rather than wrapping onto the start of the next row.
  static int line_column(const std::string& line) {
    return std::clamp(kTextColumns - PfLEN(line), 0, kLineColumn);
  }

  Runtime& rt_;
  const std::string heading_;
  int leftmost_ = kBlankedFrom;  // the leftmost column that the page turn must blank
};

}  // namespace

void TANSAKU(Runtime& rt, SearchState& state, const std::array<std::string, 5>& SHOKI,
             const std::string& KATAI) {
  Listing listing(rt, KATAI);
  search_solutions(state, SHOKI, KATAI, listing);
  if (state.KOSUU == 0) {
    rt.PsBEEP();
    rt.PsCOLOR(kMessageColour);
    rt.PsLOCATE(40, 15);
    rt.PsPRINTs("式の値が" + PfAKCNV24(KATAI) + "になることはありません");
    rt.PfINPUT241(1);
  }
}

}  // namespace tenarika
