#include "frame/flow.h"

#include "frame/main_menu.h"
#include "frame/program.h"

namespace tenarika {
namespace {

ScreenId main_menu(Program& p) {
  MENUTEXT(p.frame);
  MAINMENU(p.rt, p.frame, p.menu);
  return p.frame.MENU == 2 ? ScreenId::Ended : ScreenId::Exercise;
}

ScreenId exercise(Program& p) {
  p.rt.PsCLS(ClsMode::All);
  return ScreenId::MainMenu;
}

}  // namespace

ScreenId run_screen(Program& program, ScreenId screen) {
  switch (screen) {
    case ScreenId::MainMenu:
      return main_menu(program);
    case ScreenId::Exercise:
      return exercise(program);
    case ScreenId::Numbers:
    case ScreenId::Target:
    case ScreenId::Setup:
    case ScreenId::Outcome:
      return ScreenId::MainMenu;  // until the entry and expression screens exist
    case ScreenId::Ended:
      break;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
