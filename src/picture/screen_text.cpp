#include "picture/screen_text.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// A piece of the screen's text where it begins; a run of the text layer
// also knows its row, so that the rows of a list are read together.
struct Piece {
  int y;
  int x;
  std::string text;
  int row = -1;                 // -1 for a label of the graphics layer
  int x_end = -1;               // a label's right edge
  std::pair<int, int> place{};  // where it is read: the place of its list
};

bool is_blank(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool is_decoration(std::u32string_view run) {
  return std::all_of(run.begin(), run.end(),
                     [](char32_t c) { return c == U'*' || c == U'￣' || is_blank(c); });
}

// A menu item's number "<　３> " reads as "３ ".
std::u32string without_number_brackets(std::u32string run) {
  const std::size_t close = run.find(U'>');
  if (run.empty() || run.front() != U'<' || close == std::u32string::npos) return run;
  std::u32string number = run.substr(1, close - 1);
  std::erase_if(number, is_blank);
  return number + U" " + run.substr(std::min(run.size(), close + 2));
}

// The runs of a text row: characters separated by at most one blank.
void add_runs(const Screen& screen, int row, std::vector<Piece>& pieces) {
  std::u32string run;
  int run_column = 0;
  bool highlighted = false;
  int blanks = 0;
  const auto finish = [&] {
    while (!run.empty() && is_blank(run.back())) run.pop_back();
    if (!run.empty() && !is_decoration(run)) {
      pieces.push_back(
          {row * kCellHeight, run_column * kCellWidth,
           encode_utf8(without_number_brackets(run)) + std::string(highlighted ? screen.read_out.chosen : ""),
           row});
    }
    run.clear();
    highlighted = false;
    blanks = 0;
  };
  for (int column = 0; column < kTextColumns; ++column) {
    const TextCell& cell = screen.cell(column, row);
    if (cell.part == CellPart::WideRight) continue;
    if (is_blank(cell.ch)) {
      if (!run.empty() && ++blanks >= 2) finish();
      if (!run.empty()) run += cell.ch;
      continue;
    }
    if (run.empty()) run_column = column;
    blanks = 0;
    run += cell.ch;
    highlighted = highlighted || cell.cell_colour == kReverseCellColour;
  }
  finish();
}

}  // namespace

std::vector<std::string> screen_text(const Screen& screen) {
  std::vector<Piece> pieces;
  for (const Label& label : screen.labels) pieces.push_back({label.y1, label.x1, label.text, -1, label.x2});
  for (int row = 0; row < kTextRows; ++row) add_runs(screen, row, pieces);
  // A run that starts in the column of a run on the row above belongs to
  // the same list, which is read as one, where its first row stands.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].place = {pieces[i].y, pieces[i].x};
    for (std::size_t j = 0; j < i; ++j)
      if (pieces[i].row >= 0 && pieces[j].row == pieces[i].row - 1 && pieces[j].x == pieces[i].x)
        pieces[i].place = pieces[j].place;
  }
  // A label that ends right before a run of its row, as a mark before a
  // line, is read with the run, just before it: the labels come first.
  for (Piece& label : pieces) {
    if (label.row >= 0) continue;
    for (const Piece& run : pieces)
      if (run.row >= 0 && run.y == label.y && run.x == label.x_end + 1) label.place = run.place;
  }
  // Each piece after those read before it; the pieces are few, so one pass
  // of insertion keeps the order of equal ones without more machinery.
  std::vector<const Piece*> order;
  for (const Piece& piece : pieces) {
    auto at = order.end();
    while (at != order.begin() &&
           std::tie(piece.place, piece.y) < std::tie((*(at - 1))->place, (*(at - 1))->y))
      --at;
    order.insert(at, &piece);
  }
  std::vector<std::string> lines;
  for (const Piece* piece : order) lines.push_back(piece->text);
  return lines;
}

std::vector<std::string> choice_lines(const Screen& screen) {
  std::vector<std::string> lines;
  for (const Choice& choice : screen.choices)
    lines.push_back(decimal_text(choice.x) + "," + decimal_text(choice.y) + " " + choice.text);
  return lines;
}

}  // namespace tenarika
