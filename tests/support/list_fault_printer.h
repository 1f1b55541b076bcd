#pragma once

#include <ostream>

#include "entry/puzzle_list.h"

namespace tenarika {

// Faults as a failing test shows them.
inline void PrintTo(const ListFault& fault, std::ostream* os) {
  *os << "{kind " << static_cast<int>(fault.kind) << ", entry " << fault.entry << ", \"" << fault.piece
      << "\"}";
}

}  // namespace tenarika
