#include "search/typed_number.h"

#include "platform/text.h"

namespace tenarika {

Rational number_value(std::string_view typed) { return Rational(PfVAL(PfKACNV24(typed))); }

}  // namespace tenarika
