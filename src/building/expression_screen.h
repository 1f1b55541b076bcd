#pragma once

#include "frame/flow.h"

namespace tenarika {

struct Program;

// The expression screen: the pupil builds the expression from the bare four
// numbers with the palette, inserting and deleting symbols, until it is
// completed or the pupil leaves. Returns Expression to start again after a
// syntax error, Outcome with the judged expression on the screen, or Title.
ScreenId expression_screen(Program& program);

}  // namespace tenarika
