#include "evaluation/typed_number.h"

#include "platform/text.h"

namespace tenarika {

Rational number_value(std::string_view typed) { return Rational(read_whole_number(to_half_width(typed))); }

}  // namespace tenarika
