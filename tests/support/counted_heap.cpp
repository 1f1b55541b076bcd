#include "support/counted_heap.h"

#include <cstdlib>
#include <new>

// Every block carries its size in front of it, in a header as large as the
// strictest alignment that new guarantees, so that the object after it is
// aligned as before. Over-aligned new and delete are left as the library
// has them: the program allocates no over-aligned objects.
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

std::size_t bytes_held = 0;

void* counted_new(std::size_t size) {
  void* block = std::malloc(kHeader + size);
  if (block == nullptr) return nullptr;
  *static_cast<std::size_t*>(block) = size;
  bytes_held += size;
  return static_cast<char*>(block) + kHeader;
}

void counted_delete(void* object) noexcept {
  if (object == nullptr) return;
  void* block = static_cast<char*>(object) - kHeader;
  bytes_held -= *static_cast<std::size_t*>(block);
  std::free(block);
}

void* counted_new_or_throw(std::size_t size) {
  void* object = counted_new(size);
  if (object == nullptr) throw std::bad_alloc();
  return object;
}

}  // namespace

namespace tenarika::testing {

std::size_t heap_in_use() { return bytes_held; }

}  // namespace tenarika::testing

void* operator new(std::size_t size) { return counted_new_or_throw(size); }
void* operator new[](std::size_t size) { return counted_new_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted_new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted_new(size); }
void operator delete(void* object) noexcept { counted_delete(object); }
void operator delete[](void* object) noexcept { counted_delete(object); }
void operator delete(void* object, std::size_t) noexcept { counted_delete(object); }
void operator delete[](void* object, std::size_t) noexcept { counted_delete(object); }
void operator delete(void* object, const std::nothrow_t&) noexcept { counted_delete(object); }
void operator delete[](void* object, const std::nothrow_t&) noexcept { counted_delete(object); }
