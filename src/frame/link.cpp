#include "frame/link.h"

#include <algorithm>
#include <array>
#include <string>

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

// A parameter's name or a value that is a word as the program reads it:
// decoded, in its typed form (ｑ as q) and in small letters.
std::string typed_word(std::string_view part) {
  std::string word = typed_form(decoded(part));
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

// Where a parameter's name ends and how long the "=" after it is: "=", or
// "＝" as an input method types it, encoded or not; npos without one.
std::pair<std::size_t, std::size_t> name_end(std::string_view pair) {
  std::pair<std::size_t, std::size_t> end{std::string_view::npos, 0};
  for (const std::string_view equals : {std::string_view("="), std::string_view("%EF%BC%9D"),
                                        std::string_view("%ef%bc%9d"), std::string_view("＝")}) {
    const std::size_t at = pair.find(equals);
    if (at < end.first) end = {at, equals.size()};
  }
  return end;
}

// The parameters this program reads, each at most once.
enum Parameter { kList, kTarget, kAnswers, kWords, kParameterCount };
constexpr std::array<std::string_view, kParameterCount> kParameterNames = {"q", "t", "answers", "words"};
// Their values that are words.
constexpr std::string_view kAnswersOff = "off";
constexpr std::string_view kAnswersOn = "on";
constexpr std::string_view kEasyWords = "easy";

// The values of the parameters as written, before decoding; a parameter
// given twice has none and is named in the fault, and so is one that the
// program does not read.
struct Parameters {
  std::array<std::optional<std::string_view>, kParameterCount> raw;
  std::array<bool, kParameterCount> repeated{};
  std::optional<ListFault> fault;

  bool given(int p) const { return raw[p] || repeated[p]; }
};

Parameters split_query(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  Parameters parameters;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (pair.empty()) continue;
    const auto [equals, equals_size] = name_end(pair);
    const std::string name = typed_word(pair.substr(0, equals));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + equals_size);
    const auto known = std::find(kParameterNames.begin(), kParameterNames.end(), name);
    if (known == kParameterNames.end()) {
      if (!parameters.fault)
        parameters.fault = ListFault{ListFault::Kind::UnknownParameter, 0, shown_piece(name)};
      continue;
    }
    const auto p = static_cast<std::size_t>(known - kParameterNames.begin());
    if (parameters.given(static_cast<int>(p))) {
      parameters.repeated[p] = true;
      parameters.raw[p].reset();
      if (!parameters.fault) parameters.fault = ListFault{ListFault::Kind::Repeated, 0, name};
    } else {
      parameters.raw[p] = value;
    }
  }
  return parameters;
}

// Keeps the first fault of a link.
void note(std::optional<ListFault>& first, std::optional<ListFault> fault) {
  if (!first) first = std::move(fault);
}

std::optional<ListFault> read_list(const Parameters& parameters, RunOptions& options) {
  if (parameters.repeated[kList] || parameters.repeated[kTarget]) return std::nullopt;
  const std::optional<std::string_view>& list = parameters.raw[kList];
  const std::optional<std::string_view>& target = parameters.raw[kTarget];
  if (!list) {
    if (target) return ListFault{ListFault::Kind::TargetWithoutList, 0, ""};
    return std::nullopt;
  }
  if (list->find('+') != std::string_view::npos || (target && target->find('+') != std::string_view::npos)) {
    return ListFault{ListFault::Kind::PlusInLink, 0, ""};
  }
  PuzzleListReading reading =
      read_puzzle_list(decoded(*list), target ? decoded(*target) : std::string(kPuzzleTarget));
  options.puzzles = std::move(reading.puzzles);
  return reading.fault;
}

// Answers that cannot be read are kept back.
std::optional<ListFault> read_answers(const Parameters& parameters, RunOptions& options) {
  if (!parameters.given(kAnswers)) return std::nullopt;
  const std::string value = parameters.raw[kAnswers] ? typed_word(*parameters.raw[kAnswers]) : "";
  options.answers = value == kAnswersOn ? Answers::Shown : Answers::KeptBack;
  if (value == kAnswersOn || value == kAnswersOff || parameters.repeated[kAnswers]) return std::nullopt;
  return ListFault{ListFault::Kind::AnswersValue, 0, ""};
}

std::optional<ListFault> read_words(const Parameters& parameters, RunOptions& options) {
  if (!parameters.raw[kWords]) return std::nullopt;
  if (typed_word(*parameters.raw[kWords]) != kEasyWords) return ListFault{ListFault::Kind::WordsValue, 0, ""};
  options.words = WordSet::Easy;
  return std::nullopt;
}

}  // namespace

RunOptions read_link(std::string_view query) {
  const Parameters parameters = split_query(query);
  RunOptions options;
  note(options.link_fault, parameters.fault);
  note(options.link_fault, read_list(parameters, options));
  note(options.link_fault, read_answers(parameters, options));
  note(options.link_fault, read_words(parameters, options));
  // A link with a fault sets up no puzzle: the title says what is wrong.
  if (options.link_fault) options.puzzles.clear();
  return options;
}

std::string link_query(const RunOptions& options) {
  if (options.puzzles.empty()) return {};
  std::string query = "?" + std::string(kParameterNames[kList]) + "=";
  for (const char c : list_text(options.puzzles)) query += c == '+' ? std::string("%2B") : std::string(1, c);
  const auto add = [&query](Parameter p, std::string_view value) {
    query += "&" + std::string(kParameterNames[p]) + "=" + std::string(value);
  };
  if (options.answers == Answers::KeptBack) add(kAnswers, kAnswersOff);
  if (options.words == WordSet::Easy) add(kWords, kEasyWords);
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
    case Kind::PlusInLink:
      return std::string(texts.plus_in_link);
    case Kind::TargetWithoutList:
      return std::string(texts.target_without_list);
    case Kind::AnswersValue:
      return std::string(texts.answers_value);
    case Kind::WordsValue:
      return std::string(texts.words_value);
    case Kind::Repeated:
      return filled(texts.repeated, {fault.piece});
    case Kind::UnknownParameter:
      return filled(texts.unknown_parameter, {fault.piece});
  }
  return {};
}

}  // namespace tenarika
