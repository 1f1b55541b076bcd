#pragma once

#include <array>
#include <string>

#include "platform/runtime.h"

namespace tenarika {

// The inputs, result and working values of the menu selector.
struct MenuState {
  std::array<std::string, 21> MSGNEXT{};  // item texts, elements 1 to NSSU
  int NSSU = 0;                           // number of items, 1 to 9
  int NX = 0;          // column of the item texts; the number labels stand in the 7 columns before it
  int NY = 0;          // row base: item i stands on row NY + i * HYS
  int HYS = 1;         // row step between items
  int MENUNEXT = 0;    // the chosen item
  int MENU0NEXT = 0;   // the item last drawn as current
  int MENUSUNEXT = 0;  // the item count as the selector took it
  std::string IN;      // the key just read
};

// Shows the items and lets the pupil choose one with the arrow keys and
// Enter, or by its digit and Enter; MENUNEXT holds the choice. The list stays
// on the screen, the chosen item in the chosen look.
void MENUSELECT(Runtime& rt, MenuState& menu);

// Removes the ready mark of a digit choice.
void MARKERASE(Runtime& rt);

}  // namespace tenarika
