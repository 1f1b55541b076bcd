/*
 * Runs the program screen by screen, each returning its successor, until Ended or a thrown
 * ProgramEnd.
 */
#include "robustness/observed_run.h"

#include "kit/console.h"

namespace tenarika::robustness {

RunEnd run_observed(Program& program, const std::function<void(ScreenId)>& screen_started) {
  start_up(program);
  try {
    // Ended stops the loop without being announced or run.
    for (ScreenId screen = ScreenId::Title; screen != ScreenId::Ended;) {
      screen_started(screen);
      screen = run_screen(program, screen);
    }
  } catch (const ProgramEnd&) {
    return RunEnd::StoppedInKeyRead;
  }
  return RunEnd::Finished;
}

}  // namespace tenarika::robustness
