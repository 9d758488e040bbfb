#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Works out a formula such as "10*1.01+2": numbers (exponents included), + - * /, signs and brackets, in at most
/// 256 characters. Empty for any other text, and when the result is no finite float.
std::optional<float> EvaluateArithmetic(std::string_view formula);

}  // namespace engine
