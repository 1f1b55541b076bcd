#include "listing/hint.h"

#include <algorithm>
#include <optional>

#include "kit/any_key.h"
#include "listing/listing_area.h"
#include "search/plain_form.h"
#include "text/text.h"

namespace tenarika {
namespace {

constexpr int kShapeStage = 2;
constexpr int kWholeLineStage = kShapeStage + kOperatorPlaces;

std::string full_width_count(std::size_t count) {
  return to_full_width(decimal_text(static_cast<std::int64_t>(count)));
}

bool plain_form_found(const std::vector<Solution>& lines, const FoundLines& found, std::size_t line) {
  const WrittenForm form = written_form(lines[line], Parentheses::ThatMatter);
  const std::span<const std::size_t> found_lines = found.lines();
  return std::any_of(found_lines.begin(), found_lines.end(), [&](std::size_t other) {
    return written_form(lines[other], Parentheses::ThatMatter) == form;
  });
}

// The line to hint and how its shape is written: the first line not
// found whose plain form is new, in its plain form, else the first line not
// found with every parenthesis.
std::optional<HintedLine> line_to_hint(const std::vector<Solution>& lines, const FoundLines& found) {
  std::optional<HintedLine> first_not_found;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (has_found(found, line)) continue;
    if (!plain_form_found(lines, found, line)) return HintedLine{line, Parentheses::ThatMatter};
    if (!first_not_found) first_not_found = HintedLine{line, Parentheses::EveryOne};
  }
  return first_not_found;
}

}  // namespace

void show_hint(Console& console, const Hint& hint, std::string_view any_key) {
  print_listing_heading(console, hint.answers);
  if (!hint.shape.empty()) print_listing_line(console, kListingFirstRow, hint.shape);
  wait_for_any_key(console, any_key);
  blank_listing(console);
}

Hint next_hint(FoundLines& found, const std::vector<Solution>& lines, const TypedNumber& target,
               const ListingTexts& texts) {
  HintProgress& progress = found.hints;
  ++progress.taken;
  if (lines.empty()) {
    progress.stage = 1;
    return {filled(texts.no_answers, {to_full_width(target.text)}), {}};
  }
  Hint hint{filled(texts.answer_count, {full_width_count(lines.size())}), {}};
  if (progress.stage == 0) {
    progress.stage = 1;
    return hint;
  }
  const std::optional<HintedLine> line = line_to_hint(lines, found);
  if (!line) {
    hint.shape = filled(texts.found_count, {full_width_count(lines.size()), full_width_count(found.count)});
    return hint;
  }
  progress.stage = progress.stage >= kShapeStage && progress.line == *line
                       ? std::min(progress.stage + 1, kWholeLineStage)
                       : kShapeStage;
  progress.line = *line;
  hint.shape = FormTexts(found.numbers)
                   .of(written_form(lines[line->line], line->parentheses), progress.stage - kShapeStage,
                       texts.hidden_operator);
  return hint;
}

}  // namespace tenarika
