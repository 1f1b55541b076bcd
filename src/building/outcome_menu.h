#pragma once

#include "frame/flow.h"

namespace tenarika {

struct Program;

// The menu beside the judged expression: "もう一度行う" and, after the
// solutions, "同じ値でやり直す" lead to Setup; "計算結果の変更" to Target and
// "最初から行う" to Numbers, each after erasing what the next screen draws
// over; "メインメニューへ" to MainMenu.
ScreenId OUTCOMEMENU(Program& program);

}  // namespace tenarika
