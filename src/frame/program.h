#pragma once

#include "building/building_state.h"
#include "entry/entry_state.h"
#include "entry/exercise_data.h"
#include "evaluation/evaluation_state.h"
#include "frame/frame_state.h"
#include "frame/menu_selector.h"
#include "platform/device.h"
#include "platform/runtime.h"
#include "search/search_state.h"

namespace tenarika {

// The whole program: the runtime it draws through and the state of every
// subsystem, each in the struct of the subsystem that writes it.
struct Program {
  explicit Program(Device& device) : rt(device) {}

  Runtime rt;
  FrameState frame;
  MenuState menu;
  ExerciseData exercise;
  EntryState entry;
  BuildingState building;
  EvaluationState evaluation;
  SearchState search;
};

// Runs once when the program starts: version texts, function keys, stop key.
void STARTUP(Program& program);

// Runs the program from its start until the pupil chooses "終わり", the
// window is closed or the keys run out.
void run_program(Program& program);

}  // namespace tenarika
