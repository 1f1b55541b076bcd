#include "frame/lesson.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/text.h"

namespace tenarika {
namespace {

constexpr std::string_view kKeptVersion = "1";
constexpr std::array<char, 4> kStageLetters = {'a', 'w', 's', 'd'};  // in the order of Lesson::Stage
// The most hints a result keeps: more than any puzzle gives before its
// whole line stands.
constexpr int kMostHints = 999;
constexpr std::size_t kMostDigits = 3;  // of kMostHints, and of the count of a list

// FNV-1a of the puzzles' numbers and targets as written: another list is
// another lesson.
std::string fingerprint(std::span<const Puzzle> puzzles) {
  std::uint32_t hash = 2166136261u;
  const auto add = [&hash](std::string_view text, char end) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    hash = (hash ^ static_cast<unsigned char>(end)) * 16777619u;
  };
  for (const Puzzle& puzzle : puzzles) {
    for (const TypedNumber& number : puzzle.numbers) add(number.text, ',');
    add(puzzle.target.text, ';');
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
  return text;
}

// Digits alone, of a value up to most.
std::optional<int> whole_number(std::string_view text, int most) {
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > most) return std::nullopt;
  return value;
}

std::optional<PuzzleResult> result_of(std::string_view text) {
  if (text.size() < 2 || (text[0] != 'o' && text[0] != 'x')) return std::nullopt;
  const std::optional<int> hints = whole_number(text.substr(1), kMostHints);
  if (!hints) return std::nullopt;
  return PuzzleResult{text[0] == 'o', *hints};
}

}  // namespace

void Lesson::took_hints(int hints) {
  results_[in_hand_].hints = std::clamp(hints, results_[in_hand_].hints, kMostHints);
}

void Lesson::away() {
  if (stage_ == Stage::AtPuzzle) stage_ = Stage::Away;
}

void Lesson::next() {
  ++in_hand_;
  if (!going_on()) stage_ = Stage::Summary;
}

int Lesson::solved_count() const {
  return static_cast<int>(
      std::count_if(results_.begin(), results_.end(), [](const PuzzleResult& r) { return r.solved; }));
}

std::string Lesson::kept_text() const {
  std::string text = std::string(kKeptVersion) + " " + fingerprint(puzzles_) + " " +
                     kStageLetters[static_cast<std::size_t>(stage_)] + " " +
                     decimal_text(static_cast<std::int64_t>(in_hand_)) + " ";
  for (std::size_t i = 0; i < results_.size(); ++i) {
    if (i > 0) text += ',';
    text += results_[i].solved ? 'o' : 'x';
    text += decimal_text(results_[i].hints);
  }
  return text;
}

bool Lesson::resume(std::string_view kept) {
  const std::vector<std::string_view> fields = split(kept, ' ');
  if (fields.size() != 5 || fields[0] != kKeptVersion || fields[1] != fingerprint(puzzles_) ||
      fields[2].size() != 1)
    return false;
  const auto letter = std::find(kStageLetters.begin(), kStageLetters.end(), fields[2][0]);
  const std::optional<int> in_hand = whole_number(fields[3], count());
  if (letter == kStageLetters.end() || !in_hand) return false;
  const auto stage = static_cast<Stage>(letter - kStageLetters.begin());
  const bool done = *in_hand == count();
  if (done != (stage == Stage::Summary || stage == Stage::Done)) return false;
  const std::vector<std::string_view> texts = split(fields[4], ',');
  if (texts.size() != results_.size()) return false;
  std::vector<PuzzleResult> results(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<PuzzleResult> result = result_of(texts[i]);
    if (!result) return false;
    results[i] = *result;
  }
  results_ = std::move(results);
  in_hand_ = static_cast<std::size_t>(*in_hand);
  stage_ = stage;
  return true;
}

}  // namespace tenarika
