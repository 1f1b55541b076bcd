#include "entry/puzzle_list.h"

#include "entry/number_field.h"
#include "evaluation/typed_number.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// A fault shows this many characters of its piece, then "...".
constexpr std::size_t kShownPieceLength = 8;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

ListFault fault(ListFault::Kind kind, int entry, std::string_view piece = {}) {
  return {kind, entry, shown_piece(piece)};
}

// The half-width form of a number typed with full-width digits and signs;
// "ー", which an input method gives for the minus key, is a minus too.
std::string half_width_number(std::string_view piece) {
  std::string half;
  for (const char32_t c : decode_utf8(to_half_width(piece))) {
    if (c == U'ー') {
      half += '-';
    } else {
      append_utf8(half, c);
    }
  }
  return half;
}

// Reads one number or target of entry; empty is the fault for an empty one.
std::optional<ListFault> read_number(std::string_view piece, int entry, ListFault::Kind empty,
                                     TypedNumber& typed) {
  if (piece.empty()) return fault(empty, entry);
  const std::string number = half_width_number(piece);
  for (const char c : number) {
    if (c == ' ') return fault(ListFault::Kind::Blank, entry, number);
    if (!is_number_character(static_cast<unsigned char>(c)))
      return fault(ListFault::Kind::NotANumber, entry, number);
  }
  if (number.size() > kNumberCharacters) return fault(ListFault::Kind::TooLong, entry, number);
  if (!is_number(number)) return fault(ListFault::Kind::NotANumber, entry, number);
  typed = TypedNumber(number);
  return std::nullopt;
}

std::optional<ListFault> read_entry(std::string_view entry_text, int entry, const TypedNumber& default_target,
                                    Puzzle& puzzle) {
  if (entry_text.empty()) return fault(ListFault::Kind::EmptyEntry, entry);
  if (entry_text.find(' ') != std::string_view::npos) {
    return fault(ListFault::Kind::Blank, entry, half_width_number(entry_text));
  }
  const std::size_t equals = entry_text.find('=');
  const std::vector<std::string_view> numbers = split(entry_text.substr(0, equals), ',');
  if (numbers.size() != puzzle.numbers.size()) {
    return fault(ListFault::Kind::NumberCount, entry,
                 decimal_text(static_cast<std::int64_t>(numbers.size())));
  }
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (auto f = read_number(numbers[k], entry, ListFault::Kind::EmptyNumber, puzzle.numbers[k])) return f;
  }
  if (equals == std::string_view::npos) {
    puzzle.target = default_target;
    return std::nullopt;
  }
  return read_number(entry_text.substr(equals + 1), entry, ListFault::Kind::EmptyTarget, puzzle.target);
}

}  // namespace

std::string shown_piece(std::string_view piece) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < piece.size(); ++characters) {
    if (characters == kShownPieceLength) return shown + "...";
    const char32_t c = decode_next(piece, i);
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  return shown;
}

PuzzleListReading read_puzzle_list(std::string_view list, std::string_view default_target) {
  TypedNumber target;
  if (auto f = read_number(default_target, 0, ListFault::Kind::EmptyTarget, target)) return {{}, f};
  const std::vector<std::string_view> entries = split(list, ';');
  if (entries.size() > static_cast<std::size_t>(kMaxListedPuzzles)) {
    return {{}, fault(ListFault::Kind::TooManyPuzzles, 0)};
  }
  PuzzleListReading reading;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Puzzle puzzle;
    if (auto f = read_entry(entries[i], static_cast<int>(i) + 1, target, puzzle)) return {{}, f};
    reading.puzzles.push_back(puzzle);
  }
  return reading;
}

}  // namespace tenarika
