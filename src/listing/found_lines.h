#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "evaluation/rational.h"
#include "search/plain_form.h"
#include "search/solution_search.h"

namespace tenarika {

// A line that a hint shows the shape of, and how it is written.
struct HintedLine {
  std::size_t line = 0;
  Parentheses parentheses = Parentheses::ThatMatter;

  bool operator==(const HintedLine&) const = default;
};

// How far the hints for the numbers and the target have gone along the
// walk of their stages (listing/hint.h).
struct HintProgress {
  int shown = 0;    // the hints of the walk shown: 0 before the first
  HintedLine line;  // the line that the stages of a line show
  int taken = 0;    // the hints given, however far the walk
};

// The lines of the listing that the pupil's right answers were, for one
// set of numbers and target, and the hints given for them. They are kept
// from one judged expression to the next until the numbers or the target
// change.
// They stand in place, so that the program holds as much memory in every
// round.
struct FoundLines {
  std::array<Rational, 4> numbers{};
  Rational target;
  // Indices into the listing, each once, in the order found: a listing has
  // a line for a candidate at most.
  std::array<std::size_t, kCandidates> indices{};
  std::size_t count = 0;
  HintProgress hints;

  std::span<const std::size_t> lines() const { return std::span(indices).first(count); }
};

// Starts afresh unless the numbers and the target are those of what was
// found.
void keep_for(FoundLines& found, const std::array<Rational, 4>& numbers, Rational target);

void add_line(FoundLines& found, std::size_t line);

bool has_found(const FoundLines& found, std::size_t line);

// The lines found when they were found for the numbers and the target;
// none otherwise.
std::span<const std::size_t> lines_found_for(const FoundLines& found, const std::array<Rational, 4>& numbers,
                                             Rational target);

}  // namespace tenarika
