#include "frame/link.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "evaluation/typed_number.h"
#include "text/text.h"

namespace tenarika {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A part of a query as a browser reads it: "+" is a blank and "%XX" the byte
// XX; a "%" without two hexadecimal digits stays as it is.
std::string decoded(std::string_view part) {
  std::string text;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '+') {
      text += ' ';
    } else if (part[i] == '%' && i + 2 < part.size() && hex_digit(part[i + 1]) >= 0 &&
               hex_digit(part[i + 2]) >= 0) {
      text += static_cast<char>(hex_digit(part[i + 1]) * 16 + hex_digit(part[i + 2]));
      i += 2;
    } else {
      text += part[i];
    }
  }
  return text;
}

// An item's name or a value that is a word as the program reads it:
// decoded, in its typed form (ｑ as q) and in small letters.
std::string typed_word(std::string_view part) {
  std::string word = typed_form(decoded(part));
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

// Where an item's name ends and how long the "=" after it is: "=", or "＝"
// as an input method types it, encoded or not; npos without one.
std::pair<std::size_t, std::size_t> name_end(std::string_view pair) {
  std::pair<std::size_t, std::size_t> end{std::string_view::npos, 0};
  for (const std::string_view equals : {std::string_view("="), std::string_view("%EF%BC%9D"),
                                        std::string_view("%ef%bc%9d"), std::string_view("＝")}) {
    const std::size_t at = pair.find(equals);
    if (at < end.first) end = {at, equals.size()};
  }
  return end;
}

// An item as the query of a link gives it: whether it is given, its value
// as written ("+" and "%XX" not yet decoded), and whether it is given
// twice, which leaves it without a value.
struct QueryItem {
  bool given = false;
  bool twice = false;
  std::string_view value;
};

// The items of a link's query, by name.
class LinkQuery {
 public:
  const QueryItem& operator[](std::string_view name) const {
    static const QueryItem kNotGiven;
    const auto found = items_.find(name);
    return found == items_.end() ? kNotGiven : found->second;
  }
  QueryItem& add(std::string_view name) { return items_[std::string(name)]; }

 private:
  std::map<std::string, QueryItem, std::less<>> items_;
};

struct LinkItem;
using LinkReader = std::optional<LinkFault> (*)(const LinkItem& item, const LinkQuery& query,
                                                RunOptions& options);

// One item of a link, "name=value", as a row of kLinkItems: its reader says
// how its value is read, what it sets and the fault it gives; it runs where
// the link gives the item, once or twice, and returns the fault. An item of
// a few values is read by read_value, from the values it takes and what
// choose makes of each.
struct LinkItem {
  std::string_view name;
  LinkReader read;
  std::span<const std::string_view> values = {};
  // What the item's value sets: one of its values, or none for another
  // value or the item given twice.
  void (*choose)(std::optional<std::string_view> value, RunOptions& options) = nullptr;
};

// The names of the list's items.
constexpr std::string_view kListItem = "q";
constexpr std::string_view kTargetItem = "t";

// q=: a list of puzzles (read_puzzle_list), whose entries without a target
// of their own take t='s; it is not read while either is given twice.
std::optional<LinkFault> read_list(const LinkItem& item, const LinkQuery& query, RunOptions& options) {
  const QueryItem& list = query[item.name];
  const QueryItem& target = query[kTargetItem];
  if (list.twice || target.twice) return std::nullopt;
  if (list.value.find('+') != std::string_view::npos || target.value.find('+') != std::string_view::npos) {
    return LinkFault{LinkFault::Kind::PlusInLink};
  }
  PuzzleListReading reading = read_puzzle_list(
      decoded(list.value), target.given ? decoded(target.value) : std::string(kPuzzleTarget));
  options.puzzles = std::move(reading.puzzles);
  if (!reading.fault) return std::nullopt;
  return LinkFault{LinkFault::Kind::List, "", std::move(reading.fault)};
}

// t=: read with q= (read_list), and nothing without it.
std::optional<LinkFault> read_target(const LinkItem&, const LinkQuery& query, RunOptions&) {
  if (query[kListItem].given) return std::nullopt;
  return LinkFault{LinkFault::Kind::TargetWithoutList};
}

// An item of a few values: the value, when it is one of them, chooses what
// the item sets; another value is the item's fault.
std::optional<LinkFault> read_value(const LinkItem& item, const LinkQuery& query, RunOptions& options) {
  const QueryItem& given = query[item.name];
  const std::string value = typed_word(given.value);
  const bool taken =
      !given.twice && std::find(item.values.begin(), item.values.end(), value) != item.values.end();
  item.choose(taken ? std::optional<std::string_view>(value) : std::nullopt, options);
  if (taken || given.twice) return std::nullopt;
  return LinkFault{LinkFault::Kind::Value, std::string(item.name)};
}

// answers=: "on" shows the answers; "off" keeps them back, and so does any
// other value, as a teacher who wrote one meant to.
constexpr std::string_view kAnswersItem = "answers";
constexpr std::string_view kAnswersKeptBack = "off";
constexpr std::string_view kAnswersShown = "on";
constexpr std::array<std::string_view, 2> kAnswersValues = {kAnswersKeptBack, kAnswersShown};
void choose_answers(std::optional<std::string_view> value, RunOptions& options) {
  options.answers = value == kAnswersShown ? Answers::Shown : Answers::KeptBack;
}

// words=: the name of a set of words, any but the first, which a link has
// by naming none.
constexpr std::string_view kWordsItem = "words";
constexpr auto kWordsValues = [] {
  std::array<std::string_view, kWordSets.size() - 1> names;
  for (std::size_t set = 1; set < kWordSets.size(); ++set) names[set - 1] = kWordSets[set].name;
  return names;
}();
void choose_words(std::optional<std::string_view> value, RunOptions& options) {
  if (value) options.words = *word_set_named(*value);
}

// order=: "free" lets the pupil take the numbers in any order; "typed", as
// a link without it, keeps them as typed.
constexpr std::string_view kOrderItem = "order";
constexpr std::string_view kFreeOrder = "free";
constexpr std::array<std::string_view, 2> kOrderValues = {"typed", kFreeOrder};
void choose_order(std::optional<std::string_view> value, RunOptions& options) {
  options.rule = value == kFreeOrder ? OrderRule::Free : OrderRule::Typed;
}

// The items a link can give, in the order their faults are told: the first
// one found is the title's.
constexpr auto kLinkItems = std::to_array<LinkItem>({
    {kListItem, read_list},
    {kTargetItem, read_target},
    {kAnswersItem, read_value, kAnswersValues, choose_answers},
    {kWordsItem, read_value, kWordsValues, choose_words},
    {kOrderItem, read_value, kOrderValues, choose_order},
});

const LinkItem* item_named(std::string_view name) {
  const auto found = std::find_if(kLinkItems.begin(), kLinkItems.end(),
                                  [&](const LinkItem& item) { return item.name == name; });
  return found == kLinkItems.end() ? nullptr : &*found;
}

// The items of the query. The first fault is the link's: an item the
// table does not name, or one given twice.
LinkQuery split_query(std::string_view query, std::optional<LinkFault>& fault) {
  if (query.starts_with('?')) query.remove_prefix(1);
  LinkQuery items;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (pair.empty()) continue;
    const auto [equals, equals_size] = name_end(pair);
    const std::string name = typed_word(pair.substr(0, equals));
    if (item_named(name) == nullptr) {
      if (!fault) fault = LinkFault{LinkFault::Kind::Unknown, shown_piece(name)};
      continue;
    }
    QueryItem& item = items.add(name);
    if (item.given) {
      item.twice = true;
      item.value = {};
      if (!fault) fault = LinkFault{LinkFault::Kind::Repeated, name};
    } else {
      item.given = true;
      item.value = equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + equals_size);
    }
  }
  return items;
}

// The values an item takes, as its fault names them.
std::string values_text(const LinkTexts& texts, std::string_view item) {
  std::string text;
  for (const std::string_view value : item_named(item)->values) {
    if (!text.empty()) text += texts.between_values;
    text += value;
  }
  return text;
}

}  // namespace

RunOptions read_link(std::string_view query) {
  RunOptions options;
  const LinkQuery items = split_query(query, options.link_fault);
  for (const LinkItem& item : kLinkItems) {
    if (!items[item.name].given) continue;
    std::optional<LinkFault> fault = item.read(item, items, options);
    if (!options.link_fault) options.link_fault = std::move(fault);
  }
  // A link with a fault sets up no puzzle: the title says what is wrong.
  if (options.link_fault) options.puzzles.clear();
  return options;
}

std::string link_query(const RunOptions& options) {
  if (options.puzzles.empty()) return {};
  std::string query = "?" + std::string(kListItem) + "=";
  for (const char c : list_text(options.puzzles)) query += c == '+' ? std::string("%2B") : std::string(1, c);
  const auto add = [&query](std::string_view item, std::string_view value) {
    query += "&" + std::string(item) + "=" + std::string(value);
  };
  if (options.answers == Answers::KeptBack) add(kAnswersItem, kAnswersKeptBack);
  if (options.words != 0) add(kWordsItem, kWordSets[options.words].name);
  if (options.rule == OrderRule::Free) add(kOrderItem, kFreeOrder);
  return query;
}

std::string fault_text(const LinkTexts& texts, const ListFault& fault) {
  using Kind = ListFault::Kind;
  const std::string where = fault.entry > 0 ? filled(texts.entry, {full_width_decimal(fault.entry)})
                                            : std::string(texts.target_parameter);
  const auto with = [&](std::string_view pattern) { return filled(pattern, {where, fault.piece}); };
  switch (fault.kind) {
    case Kind::EmptyEntry:
      return with(texts.empty_entry);
    case Kind::NumberCount:
      return filled(texts.number_count, {where, to_full_width(fault.piece)});
    case Kind::EmptyNumber:
      return with(texts.empty_number);
    case Kind::NotANumber:
      return with(texts.not_a_number);
    case Kind::TooLong:
      return filled(texts.too_long, {where, fault.piece, full_width_count(kNumberCharacters)});
    case Kind::Blank:
      return with(texts.blank);
    case Kind::EmptyTarget:
      return fault.entry > 0 ? with(texts.empty_target) : std::string(texts.empty_target_parameter);
    case Kind::TooManyPuzzles:
      return filled(texts.too_many_puzzles, {full_width_decimal(kMaxListedPuzzles)});
  }
  return {};
}

std::string fault_text(const LinkTexts& texts, const LinkFault& fault) {
  using Kind = LinkFault::Kind;
  switch (fault.kind) {
    case Kind::List:
      return fault_text(texts, *fault.list);
    case Kind::PlusInLink:
      return std::string(texts.plus_in_link);
    case Kind::TargetWithoutList:
      return std::string(texts.target_without_list);
    case Kind::Value:
      return filled(texts.value, {fault.item, values_text(texts, fault.item)});
    case Kind::Repeated:
      return filled(texts.repeated, {fault.item});
    case Kind::Unknown:
      return filled(texts.unknown_parameter, {fault.item});
  }
  return {};
}

}  // namespace tenarika
