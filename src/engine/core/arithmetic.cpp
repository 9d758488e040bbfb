#include "engine/core/arithmetic.h"

#include <cmath>
#include <limits>
#include <string>

#include <muParser.h>

namespace engine {

std::optional<float> EvaluateArithmetic(std::string_view formula) {
  constexpr size_t kMaxLength = 256;
  // The parser knows much more: functions, constants, comparisons and lists. None of them can be spelt with these.
  constexpr std::string_view kAlphabet = "0123456789.eE+-*/() \t\r\n";
  if (formula.size() > kMaxLength || formula.find_first_not_of(kAlphabet) != std::string_view::npos)
    return std::nullopt;

  try {
    mu::Parser parser;
    parser.SetExpr(std::string(formula));
    const double result = parser.Eval();
    if (std::abs(result) <= std::numeric_limits<float>::max()) return static_cast<float>(result);
    return std::nullopt;
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
}

}  // namespace engine
