#include "entry/puzzle_list.h"

#include "entry/number_field.h"
#include "evaluation/typed_number.h"
#include "platform/keys.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// A fault shows this many characters of its piece, then "...".
constexpr std::size_t kShownPieceLength = 8;

ListFault fault(ListFault::Kind kind, int entry, std::string_view piece = {}) {
  return {kind, entry, shown_piece(piece)};
}

// The characters that a teacher may type for the list's own, with an
// input method on or off: the separators of the numbers, the entries and
// the target, and the blank.
struct ListCharacter {
  char32_t typed;
  char stands_for;
};
constexpr ListCharacter kListCharacters[] = {
    {U'、', ','}, {U'，', ','}, {U'､', ','},  {U'；', ';'},
    {U'＝', '='}, {U'→', '='},  {U'　', ' '}, {U'\t', ' '},
};

std::string_view trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The numbers of an entry: separated by commas, each with blanks around it
// or not, or by blanks alone.
std::vector<std::string_view> numbers_of(std::string_view text) {
  if (text.find(',') != std::string_view::npos) {
    std::vector<std::string_view> numbers = split(text, ',');
    for (std::string_view& number : numbers) number = trimmed(number);
    return numbers;
  }
  std::vector<std::string_view> numbers;
  for (const std::string_view part : split(text, ' ')) {
    if (!part.empty()) numbers.push_back(part);
  }
  if (numbers.empty()) numbers.emplace_back();
  return numbers;
}

// Reads one number or target of entry, in its typed form; empty is the
// fault for an empty one.
std::optional<ListFault> read_number(std::string_view number, int entry, ListFault::Kind empty,
                                     TypedNumber& typed) {
  if (number.empty()) return fault(empty, entry);
  for (const char c : number) {
    if (c == ' ') return fault(ListFault::Kind::Blank, entry, number);
    if (!is_number_character(static_cast<unsigned char>(c)))
      return fault(ListFault::Kind::NotANumber, entry, number);
  }
  if (number.size() > kNumberCharacters) return fault(ListFault::Kind::TooLong, entry, number);
  if (!is_number(number)) return fault(ListFault::Kind::NotANumber, entry, number);
  typed = TypedNumber(std::string(number));
  return std::nullopt;
}

// Reads an entry in its typed form.
std::optional<ListFault> read_entry(std::string_view entry_text, int entry, const TypedNumber& default_target,
                                    Puzzle& puzzle) {
  entry_text = trimmed(entry_text);
  if (entry_text.empty()) return fault(ListFault::Kind::EmptyEntry, entry);
  const std::size_t equals = entry_text.find('=');
  const std::vector<std::string_view> numbers = numbers_of(trimmed(entry_text.substr(0, equals)));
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
  return read_number(trimmed(entry_text.substr(equals + 1)), entry, ListFault::Kind::EmptyTarget,
                     puzzle.target);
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

std::string typed_form(std::string_view text) {
  std::string half;
  for (const char32_t c : decode_utf8(to_half_width(text))) {
    char32_t stands_for = Key::typed(c).character;
    for (const ListCharacter& own : kListCharacters) {
      if (c == own.typed) stands_for = static_cast<unsigned char>(own.stands_for);
    }
    append_utf8(half, stands_for);
  }
  return half;
}

std::string list_text(std::span<const Puzzle> puzzles) {
  std::string text;
  for (const Puzzle& puzzle : puzzles) {
    if (!text.empty()) text += ';';
    for (std::size_t k = 0; k < puzzle.numbers.size(); ++k)
      text += (k > 0 ? "," : "") + puzzle.numbers[k].text;
    if (puzzle.target.text != kPuzzleTarget) text += "=" + puzzle.target.text;
  }
  return text;
}

PuzzleListReading read_puzzle_list(std::string_view list, std::string_view default_target) {
  TypedNumber target;
  if (auto f = read_number(trimmed(typed_form(default_target)), 0, ListFault::Kind::EmptyTarget, target))
    return {{}, f};
  const std::string typed = typed_form(list);
  const std::vector<std::string_view> entries = split(typed, ';');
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

PuzzleListReading read_list_entry(std::string_view entry_text, int entry) {
  Puzzle puzzle;
  if (auto f = read_entry(typed_form(entry_text), entry, TypedNumber(std::string(kPuzzleTarget)), puzzle))
    return {{}, f};
  return {{puzzle}, std::nullopt};
}

}  // namespace tenarika
