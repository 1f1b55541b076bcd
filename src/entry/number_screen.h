#pragma once

#include "frame/program.h"

namespace tenarika {

// How the pupil left the four-number screen.
enum class NumbersChoice {
  Accepted,  // "訂正しない": SHOKI 1 to 4 hold the numbers
  MainMenu,  // "メインメニューへ": the numbers are not to be used
};

// Asks for the four numbers one after the other, lists them at the right
// and lets the pupil correct any of them until they are accepted or the
// pupil leaves for the main menu.
NumbersChoice SHOKISET(Program& p);

}  // namespace tenarika
