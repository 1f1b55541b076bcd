#pragma once

#include <cstddef>

// The heap as the program holds it: the bytes of every object it allocated
// through new and has not deleted yet, counted by the replacements of the
// global operator new and delete in counted_heap.cpp. The figure depends on
// what the program holds alone, not on how the C library's allocator keeps
// its free memory (its caches, its arenas, the slack of a chunk), so it is
// the same on every machine and in every run. A test binary that links
// counted_heap.cpp counts all its allocations so.
namespace tenarika::testing {

std::size_t heap_in_use();

}  // namespace tenarika::testing
