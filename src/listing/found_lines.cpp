#include "listing/found_lines.h"

#include <algorithm>

namespace tenarika {

void keep_for(FoundLines& found, const std::array<Rational, 4>& numbers, Rational target) {
  if (found.numbers != numbers || found.target != target) found = {numbers, target, {}, {}};
}

void add_line(FoundLines& found, std::size_t line) {
  if (!has_found(found, line)) found.lines.push_back(line);
}

bool has_found(const FoundLines& found, std::size_t line) {
  return std::find(found.lines.begin(), found.lines.end(), line) != found.lines.end();
}

}  // namespace tenarika
