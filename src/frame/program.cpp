#include "frame/program.h"

#include <string>

#include "frame/flow.h"

namespace tenarika {

void STARTUP(Program& program) {
  program.frame.VER = "2.00";
  for (int key = 1; key <= 9; ++key) program.rt.PsKEY(key, std::to_string(key) + "\r");
  program.frame.HVER = "98年10月15日";
  program.rt.PsSTOP_ON_OFF(1);
}

void run_program(Program& program) {
  STARTUP(program);
  try {
    for (ScreenId screen = ScreenId::MainMenu; screen != ScreenId::Ended;) {
      screen = run_screen(program, screen);
    }
  } catch (const ProgramEnd&) {
    // The window was closed or the keys ran out: the program ends as by "終わり".
  }
}

}  // namespace tenarika
