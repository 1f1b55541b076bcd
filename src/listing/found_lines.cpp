#include "listing/found_lines.h"

#include <algorithm>

namespace tenarika {

void keep_for(FoundLines& found, const std::array<Rational, 4>& numbers, Rational target) {
  if (found.numbers != numbers || found.target != target) found = {numbers, target, {}, 0, {}};
}

void add_line(FoundLines& found, std::size_t line) {
  if (!has_found(found, line) && found.count < found.indices.size()) found.indices[found.count++] = line;
}

bool has_found(const FoundLines& found, std::size_t line) {
  const std::span<const std::size_t> lines = found.lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::span<const std::size_t> lines_found_for(const FoundLines& found, const std::array<Rational, 4>& numbers,
                                             Rational target) {
  if (found.numbers != numbers || found.target != target) return {};
  return found.lines();
}

}  // namespace tenarika
