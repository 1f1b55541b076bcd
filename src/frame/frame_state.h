#pragma once

#include <array>
#include <string>

namespace tenarika {

// The program-wide texts and choices of the frame.
struct FrameState {
  std::string VER;                                    // version number
  std::string HVER;                                   // date of the version
  std::array<std::array<std::string, 11>, 11> MSG{};  // menu texts by menu level; row 0 is the main menu
  int MENU = 0;                                       // the main-menu choice: 1 the exercise, 2 end
  int MENUSU = 0;                                     // item count of the menu being built
  std::string MSGDATA;                                // title of the screen header
};

}  // namespace tenarika
