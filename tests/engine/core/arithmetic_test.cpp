/*
 * Checks that EvaluateArithmetic gives a formula's value, or no result for anything it cannot read
 * or represent.
 */
#include "engine/core/arithmetic.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(ArithmeticTest, FormulasFollowTheUsualRules) {
  // Equal operators group from the left: 8-2-1 is 5 and 8/2/2 is 2.
  const std::pair<const char*, float> cases[] = {
      {"10*1.01+2", 12.1f}, {"2+3*4", 14},    {" ( 2 + 3 ) * 4 ", 20},     {"7/2", 3.5f}, {"8-2-1", 5},
      {"8/2/2", 2},         {"-3*-2", 6},     {"1.5E+07*2+1e-05", 3.0e7f}, {"5--3", 8},   {"+.5", 0.5f},
      {"-(1+1)", -2},       {"10\t*2\n", 20},
  };
  for (const auto& [formula, result] : cases) EXPECT_EQ(EvaluateArithmetic(formula), result) << formula;
}

TEST(ArithmeticTest, AnythingElseHasNoResult) {
  // 1e39 is beyond the range of a float, so it is refused like a division by zero.
  for (const char* formula : {"",   " ",   "10*", "(1",  "1)",  "()",     "1 2", "1.2.3", "2(3)", "e",
                              "1e", "1,2", "2^3", "1<2", "_pi", "sin(1)", "1/0", "0/0",   "1e39", "1e999"}) {
    EXPECT_FALSE(EvaluateArithmetic(formula)) << formula;
  }
  // The brackets match, but nesting this deep is refused.
  EXPECT_FALSE(EvaluateArithmetic(std::string(200, '(') + "1" + std::string(200, ')')));
}

}  // namespace
}  // namespace engine
