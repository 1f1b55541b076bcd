#pragma once

#include <string>
#include <string_view>

#include "kit/screen_id.h"
#include "picture/screen.h"

// Whole screens kept as golden files: tests/golden/NAME.txt holds the link
// the program started with, where it had one, the keys that lead to the
// screen, the beeps they sounded, the hash of the picture, the text layer,
// the screen read out as text and the choices it offers. A deliberate
// change of the screens is one run of `make golden`, which rewrites the
// files (with TENARIKA_REWRITE_GOLDEN=1), and a reviewed diff.
namespace tenarika::testing {

// The screen as its golden file keeps it.
std::string golden_record(std::string_view link, std::string_view keys, int beeps, const Screen& screen);

// What a golden case states that it shows: the screen the program was in
// when its keys ran out, and a text that a line of the screen read out
// holds (none when empty). It is checked on every run, and a case whose
// statement fails is not rewritten, so that no rewrite turns a case into one
// that shows another screen.
struct Shows {
  Shows(ScreenId screen, std::string_view line = "") : screen(screen), line(line) {}

  ScreenId screen;
  std::string line;
};

// Expects the screen that the program ended on to show what the case
// states, and the golden file NAME to hold the record, or writes it when the
// golden files are rewritten. On a difference the actual record and its
// picture are written beside the test binary's run, as NAME.actual.txt and
// NAME.actual.png, and the golden file's picture, where it was made, can be
// drawn again with the link and the keys it names (tenarika_replay --link).
void expect_golden(std::string_view name, std::string_view link, std::string_view keys, int beeps,
                   const Screen& screen, const Shows& shows, ScreenId ended_on);

}  // namespace tenarika::testing
