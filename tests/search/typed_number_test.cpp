#include "evaluation/typed_number.h"

#include <gtest/gtest.h>

namespace tenarika {
namespace {

struct TypedCase {
  const char* typed;
  std::int64_t value;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.typed; }

class NumberValue : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NumberValue, ReadsHalfAndFullWidthAlike) {
  EXPECT_EQ(number_value(GetParam().typed), Rational(GetParam().value)) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Typed, NumberValue,
                         ::testing::Values(TypedCase{"10", 10}, TypedCase{"１０", 10}, TypedCase{"+5", 5},
                                           TypedCase{"＋５", 5}, TypedCase{"05", 5}, TypedCase{"０５", 5},
                                           TypedCase{"-8", -8}, TypedCase{"－８", -8}, TypedCase{"-99", -99},
                                           TypedCase{"999", 999}, TypedCase{"0", 0}, TypedCase{"-0", 0}));

}  // namespace
}  // namespace tenarika
