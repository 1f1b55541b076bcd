// A developer's tool for a change that must leave every screen as it was:
// it plays key scripts headless and prints, for each, a digest of every
// screen the program waited on (its pixels, its text layer and its read-out)
// and of its beeps. The screen at each wait is the screen after that prefix
// of the keys, so one run of a script checks all of its prefixes.
//
//   tenarika_screen_digest --corpus        prints the scripts (a line each)
//   tenarika_screen_digest [--each] < SCRIPTS
//                                          a line of digests for each script;
//                                          --each: one digest a screen
//
// A script line is "SEED<tab>LINK<tab>KEYS": the puzzles' seed, the query of
// a link the run starts with (empty: none) and a key script. Run --corpus
// with one build, then both builds on the same scripts, and compare
// (scripts/compare-screens.sh does it all).
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/flow.h"
#include "frame/link.h"
#include "frame/program.h"
#include "kit/menu_script.h"
#include "picture/screen_text.h"
#include "platform/scripted_device.h"
#include "robustness/soak_rounds.h"
#include "robustness/storm_keys.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"

namespace tenarika::robustness {
namespace {

// 64-bit FNV-1a over bytes, folded over eight bytes at a time for the
// pixels, which are most of what is hashed.
struct Digest {
  std::uint64_t value = 0xcbf29ce484222325ULL;

  void add_word(std::uint64_t word) {
    value ^= word;
    value *= 0x100000001b3ULL;
  }
  void add_bytes(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
      std::uint64_t word = 0;
      for (int k = 0; k < 8; ++k) word |= static_cast<std::uint64_t>(bytes[i + k]) << (8 * k);
      add_word(word);
    }
    for (; i < count; ++i) add_word(bytes[i]);
  }
  void add_text(std::string_view text) {
    add_bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    add_word(0xFF);
  }
};

std::uint64_t screen_digest(const Screen& screen) {
  Digest digest;
  digest.add_bytes(screen.graphics.data(), screen.graphics.size());
  for (const TextCell& cell : screen.text) {
    digest.add_word(
        static_cast<std::uint64_t>(cell.ch) | static_cast<std::uint64_t>(cell.character_colour) << 32 |
        static_cast<std::uint64_t>(cell.cell_colour) << 40 | static_cast<std::uint64_t>(cell.part) << 48);
  }
  for (const std::string& line : screen_text(screen)) digest.add_text(line);
  return digest.value;
}

// The scripted keys, with the digest of every screen the program waited on.
class DigestingDevice : public Device {
 public:
  explicit DigestingDevice(std::string_view script) : script_(script) {}

  std::optional<Key> wait_key(const Screen& screen) override {
    digests.push_back(screen_digest(screen));
    return script_.next_key(screen);
  }
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::vector<std::uint64_t> digests;

 private:
  MenuScript script_;
};

// Roads into the screens that storms start from: the title, the numbers'
// entry, the target's, the expression screen, a judged expression, the
// listing, a puzzle of each level, and a teacher's lesson.
struct Road {
  std::string link;
  std::string keys;
};
std::vector<Road> roads() {
  using namespace testing;
  const std::string palette = numbers_keys() + target_keys("10");
  return {
      {"", ""},
      {"", kExerciseItem},
      {"", numbers_keys() + kAcceptItem},
      {"", palette},
      {"", numbers_keys("8", "3", "8", "3") + target_keys("24", Value::Shown) + completing_keys("#/(#-#/#)")},
      {"", palette + completing_keys("#+#+#+#")},
      {"", palette + completing_keys("#+#+#+#") + kSolutionsItem},
      {"", kPuzzleItem + kEasyItem},
      {"", kPuzzleItem + kMediumItem},
      {"", kPuzzleItem + kHardItem},
      {"?q=8,3,8,3=24;1,1,9,9;2,2,2,4&answers=off", ""},
      {"?q=1,2,3,4&words=easy", ""},
      {"?q=1,1,9,9;8,3,8,3=24", kAcceptItem + kAcceptItem + kHideValueItem},
  };
}

void print_corpus() {
  // Every kind of soak round, from the title, and the first rounds in a row.
  std::string rounds = soak_start();
  for (long round = 0; round < static_cast<long>(round_kinds()); ++round) {
    std::printf("1\t\t%s%s\n", soak_start().c_str(), round_keys(round).c_str());
    if (round < 12) rounds += round_keys(round);
  }
  std::printf("1\t\t%s\n", rounds.c_str());
  // Storms from every road, of each kind of key.
  std::uint32_t seed = 1;
  for (const Road& road : roads()) {
    for (const StormKeys kind : {StormKeys::Unknown, StormKeys::Beside, StormKeys::Every}) {
      const int storms = kind == StormKeys::Every ? 220 : 10;
      for (int storm = 0; storm < storms; ++storm, ++seed) {
        std::printf("%u\t%s\t%s%s\n", seed, road.link.c_str(), road.keys.c_str(),
                    script_of(storm_keys(kind, seed, 150)).c_str());
      }
    }
  }
}

struct ScriptLine {
  std::uint32_t seed = 1;
  std::string link;
  std::string keys;
};

std::optional<ScriptLine> read_script_line(const std::string& line) {
  const std::size_t first = line.find('\t');
  const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return ScriptLine{static_cast<std::uint32_t>(std::stoul(line.substr(0, first))),
                    line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

int digest_scripts(bool each) {
  std::string line;
  long number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    const std::optional<ScriptLine> script = read_script_line(line);
    if (!script) {
      std::fprintf(stderr, "tenarika_screen_digest: line %ld is not SEED<tab>LINK<tab>KEYS\n", number);
      return 2;
    }
    DigestingDevice device(script->keys);
    auto program = std::make_unique<Program>(device, script->seed,
                                             script->link.empty() ? RunOptions{} : read_link(script->link));
    run_program(*program);
    Digest all;
    for (const std::uint64_t digest : device.digests) all.add_word(digest);
    all.add_word(static_cast<std::uint64_t>(program->console.beep_count()));
    std::printf("%ld %zu screens, %d beeps, %016llx\n", number, device.digests.size(),
                program->console.beep_count(), static_cast<unsigned long long>(all.value));
    if (each) {
      for (const std::uint64_t digest : device.digests)
        std::printf("  %016llx\n", static_cast<unsigned long long>(digest));
    }
  }
  return 0;
}

}  // namespace
}  // namespace tenarika::robustness

int main(int argc, char** argv) {
  const std::string_view option = argc > 1 ? argv[1] : "";
  if (option == "--corpus") {
    tenarika::robustness::print_corpus();
    return 0;
  }
  if (argc > 2 || (argc == 2 && option != "--each")) {
    std::fprintf(stderr, "usage: tenarika_screen_digest --corpus | [--each] < SCRIPTS\n");
    return 2;
  }
  return tenarika::robustness::digest_scripts(option == "--each");
}
