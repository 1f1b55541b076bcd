#include "listing/hint.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "kit/any_key.h"
#include "listing/listing_area.h"
#include "search/plain_form.h"
#include "search/plain_listing.h"
#include "text/text.h"

namespace tenarika {
namespace {

// What a stage shows under the count, at one of its steps.
struct HintContext {
  const std::vector<Solution>& lines;
  const PlainListing& listing;
  const FoundExpressions& found;
  const ListingTexts& texts;
  std::size_t expression;  // for a stage of a line: the hinted one, in the plain listing
};
using StageText = std::string (*)(const HintContext& context, int step);

std::string nothing(const HintContext&, int) { return {}; }

// The hinted expression with the operators at its first places shown and ○
// for the others.
std::string line_with_operators(const HintContext& context, int operators_shown) {
  const Solution& line = context.lines[context.listing.expressions[context.expression].shown_line];
  return FormTexts(context.found.numbers)
      .of(written_form(line, Parentheses::ThatMatter), operators_shown, context.texts.hidden_operator);
}

std::string shape(const HintContext& context, int) { return line_with_operators(context, 0); }
std::string operators(const HintContext& context, int step) { return line_with_operators(context, step + 1); }

// Whether a stage shows the hinted line, which it takes from the lines not
// yet found.
enum class About { TheLines, ALine };

struct Stage {
  HintStage stage;
  int steps;  // the hints it gives
  About about;
  StageText shows;
};

// The stages in the order the hints walk them. Another stage is a row here
// with what it shows, written beside the others, its name in HintStage
// (hint.h) and its text in listing/texts.h.
constexpr std::array kHintStages = {
    Stage{HintStage::Count, 1, About::TheLines, nothing},
    Stage{HintStage::Shape, 1, About::ALine, shape},
    Stage{HintStage::Operators, kOperatorPlaces, About::ALine, operators},
};

// Every hint of the walk, in order: its stage and its step there.
struct WalkStep {
  const Stage* stage = nullptr;
  int step = 0;
};
constexpr std::size_t kWalkLength = [] {
  std::size_t length = 0;
  for (const Stage& stage : kHintStages) length += static_cast<std::size_t>(stage.steps);
  return length;
}();
constexpr std::array<WalkStep, kWalkLength> kWalk = [] {
  std::array<WalkStep, kWalkLength> walk{};
  std::size_t next = 0;
  for (const Stage& stage : kHintStages)
    for (int step = 0; step < stage.steps; ++step) walk[next++] = {&stage, step};
  return walk;
}();

// The first hint of the walk that shows a line, where the walk starts again
// for another line.
constexpr std::size_t kFirstOfALine = [] {
  std::size_t at = 0;
  while (kWalk[at].stage->about != About::ALine) ++at;
  return at;
}();

// The expression to hint: of those not found, the first of whole steps at
// or above 0, else the first with fractions at or above 0, else the first
// with a step below 0.
std::optional<std::size_t> expression_to_hint(const PlainListing& listing, const FoundExpressions& found) {
  std::optional<std::size_t> easiest;
  for (std::size_t expression = 0; expression < listing.expressions.size(); ++expression) {
    if (has_found(found, expression)) continue;
    if (!easiest || listing.expressions[expression].arithmetic < listing.expressions[*easiest].arithmetic)
      easiest = expression;
  }
  return easiest;
}

}  // namespace

int hint_number(HintStage stage, int step) {
  int number = 1;
  for (const Stage& row : kHintStages) {
    if (row.stage == stage) return number + step;
    number += row.steps;
  }
  return number;
}

void show_hint(Console& console, const Hint& hint, const InputText& any_key) {
  print_listing_heading(console, hint.answers);
  if (!hint.row.empty()) print_listing_line(console, kListingFirstRow, hint.row);
  wait_for_any_key(console, any_key);
  blank_listing(console);
}

Hint next_hint(FoundExpressions& found, const std::vector<Solution>& lines, const TypedNumber& target,
               const ListingTexts& texts) {
  HintProgress& progress = found.hints;
  ++progress.taken;
  if (lines.empty()) {
    progress.shown = 1;
    return {filled(texts.no_answers, {to_full_width(target.text)}), {}};
  }
  Hint hint{filled(texts.answer_count, {full_width_count(lines.size())}), {}};
  const PlainListing listing = plain_listing(lines, found.numbers, found.rule);
  std::size_t at = std::min(static_cast<std::size_t>(progress.shown), kWalkLength - 1);
  HintContext context{lines, listing, found, texts, progress.expression};
  if (kWalk[at].stage->about == About::ALine) {
    const std::optional<std::size_t> expression = expression_to_hint(listing, found);
    if (!expression) {
      hint.row = filled(texts.found_count,
                        {full_width_count(listing.expressions.size()), full_width_count(found.count)});
      return hint;
    }
    const bool showed_a_line = progress.shown > 0 && kWalk[progress.shown - 1].stage->about == About::ALine;
    if (showed_a_line && progress.expression != *expression) at = kFirstOfALine;
    progress.expression = context.expression = *expression;
  }
  progress.shown = static_cast<int>(at) + 1;
  hint.row = kWalk[at].stage->shows(context, kWalk[at].step);
  return hint;
}

}  // namespace tenarika
