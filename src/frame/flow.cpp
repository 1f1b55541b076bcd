#include "frame/flow.h"

#include "building/outcome_menu.h"
#include "building/setup_screen.h"
#include "entry/number_screen.h"
#include "entry/target_screen.h"
#include "frame/main_menu.h"
#include "frame/program.h"

namespace tenarika {
namespace {

ScreenId main_menu(Program& p) {
  MENUTEXT(p.frame);
  MAINMENU(p.rt, p.frame, p.menu);
  return p.frame.MENU == 2 ? ScreenId::Ended : ScreenId::Exercise;
}

// EXERCISE: a new exercise starts on a cleared screen.
ScreenId exercise(Program& p) {
  p.rt.PsCLS(ClsMode::All);
  return ScreenId::Numbers;
}

ScreenId numbers(Program& p) {
  return SHOKISET(p) == NumbersChoice::Accepted ? ScreenId::Target : ScreenId::MainMenu;
}

ScreenId target(Program& p) {
  KATAISET(p);
  return ScreenId::Setup;
}

}  // namespace

ScreenId run_screen(Program& program, ScreenId screen) {
  switch (screen) {
    case ScreenId::MainMenu:
      return main_menu(program);
    case ScreenId::Exercise:
      return exercise(program);
    case ScreenId::Numbers:
      return numbers(program);
    case ScreenId::Target:
      return target(program);
    case ScreenId::Setup:
      return SHIKISET(program);
    case ScreenId::Outcome:
      return OUTCOMEMENU(program);
    case ScreenId::Ended:
      break;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
