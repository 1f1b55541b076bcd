#include "evaluation/typed_number.h"

#include "text/text.h"

namespace tenarika {

Rational number_value(std::string_view typed) { return Rational(read_whole_number(to_half_width(typed))); }

std::array<Rational, 4> values_of(const TypedNumbers& numbers) {
  std::array<Rational, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = numbers[i].value;
  return values;
}

}  // namespace tenarika
