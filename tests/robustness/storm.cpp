// A long storm of every key and tap, for as long as asked: bursts of keys,
// each from a seed of its own, from the places a pupil reaches (the title
// screen, a right answer's outcome menu with its hints and listings, a
// puzzle of a level) and a teacher's link reaches (a lesson in hand and
// judged, in both word sets), each program started again by "終わり". The
// storm device checks at every key read that the exercise changed only
// where a screen sets it.
//
//   tenarika_storm [SECONDS]    (600 when not given)
//
// Prints the keys read at each screen and the faults; the exit status is 0
// when there were none.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/link.h"
#include "platform/scripted_device.h"
#include "robustness/storm_keys.h"
#include "robustness/storm_run.h"
#include "support/key_scripts.h"

namespace tenarika::robustness {
namespace {

constexpr std::size_t kBurstKeys = 400;

// Where a burst starts: the link the program starts with and the keys
// that reach the place.
struct Start {
  const char* link;
  std::string keys;
};

std::vector<Start> starts() {
  using testing::completing_keys;
  const std::string judged =
      "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F1}" + completing_keys("#+#+#+#");
  const std::string lesson_judged = "{F1}{F1}{F1}" + completing_keys("#/(#-#/#)");
  return {
      {"", ""},
      {"", judged},
      {"", judged + "{F7}"},  // a hint
      {"", judged + "{F5}"},  // the solutions, and the plain listing after them
      {"", "{F3}{F1}"},       // a puzzle of a level
      {"?q=8,3,8,3=24;1,1,1,1;1,2,3,4", ""},
      {"?q=8,3,8,3=24;1,1,1,1;1,2,3,4", lesson_judged},
      {"?q=8,3,8,3=24;1,2,3,4&words=easy", lesson_judged + "{F8}"},
  };
}

// The screens by name, for the figures.
constexpr const char* kScreenNames[] = {
    "Title",         "Exercise",      "Numbers",    "Target",       "PuzzleLevel",   "Puzzle",
    "PuzzleNumbers", "DisplayChoice", "Order",      "LessonPuzzle", "LessonNumbers", "LessonTarget",
    "NextPuzzle",    "LessonSummary", "Expression", "Mend",         "Outcome",       "Ended",
};
static_assert(std::size(kScreenNames) == static_cast<std::size_t>(ScreenId::Ended) + 1);

int run(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  StormResult total;
  std::size_t keys = 0;
  std::uint32_t round = 0;
  const std::vector<Start> places = starts();
  while (elapsed() < seconds) {
    const Start& place = places[round % places.size()];
    std::vector<Key> burst = parse_keys(place.keys);
    const std::vector<Key> storm_part = storm_keys(StormKeys::Every, round, kBurstKeys);
    burst.insert(burst.end(), storm_part.begin(), storm_part.end());
    const StormResult result = storm(std::move(burst), read_link(place.link), round);
    for (const std::string& fault : result.faults) {
      if (total.faults.size() < 20) total.faults.push_back("round " + std::to_string(round) + ": " + fault);
    }
    total.fault_count += result.fault_count;
    for (std::size_t screen = 0; screen < total.keys_at.size(); ++screen) {
      total.keys_at[screen] += result.keys_at[screen];
    }
    keys += kBurstKeys;
    ++round;
  }
  std::printf("storm: %u bursts, %zu keys in %.0f s, %zu faults\n", round, keys, elapsed(),
              total.fault_count);
  for (std::size_t screen = 0; screen < total.keys_at.size(); ++screen) {
    if (total.keys_at[screen] > 0)
      std::printf("  %-14s %zu keys\n", kScreenNames[screen], total.keys_at[screen]);
  }
  for (const std::string& fault : total.faults) std::printf("FAIL %s\n", fault.c_str());
  return total.fault_count == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tenarika::robustness

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 600;
  return tenarika::robustness::run(seconds);
}
