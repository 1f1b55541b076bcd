#pragma once

#include <string>
#include <string_view>

#include "picture/screen.h"

// Whole screens kept as golden files: tests/golden/NAME.txt holds the link
// the program started with, where it had one, the keys that lead to the
// screen, the beeps they sounded, the hash of the picture,
// the text layer and the screen read out as text. A deliberate change of
// the screens is one run of `make golden`, which rewrites the files (with
// TENARIKA_REWRITE_GOLDEN=1), and a reviewed diff.
namespace tenarika::testing {

// The screen as its golden file keeps it.
std::string golden_record(std::string_view link, std::string_view keys, int beeps, const Screen& screen);

// Expects the golden file NAME to hold the record, or writes it when the
// golden files are rewritten. On a difference the actual record and its
// picture are written beside the test binary's run, as NAME.actual.txt and
// NAME.actual.png, and the golden file's picture, where it was made, can be
// drawn again with the link and the keys it names (tenarika_replay --link).
void expect_golden(std::string_view name, std::string_view link, std::string_view keys, int beeps,
                   const Screen& screen);

}  // namespace tenarika::testing
