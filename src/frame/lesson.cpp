#include "frame/lesson.h"

#include <algorithm>

namespace tenarika {

int Lesson::solved_count() const {
  return static_cast<int>(std::count(solved_.begin(), solved_.end(), true));
}

}  // namespace tenarika
