#pragma once

#include <string>
#include <string_view>

#include "foundation/numbers/scientific_float.h"

namespace foundation {

/// The conversion from any built-in number, by name.
inline ScientificFloat Scientify(const ScientificFloat& value) { return value; }
inline double ToDouble(const ScientificFloat& value) { return static_cast<double>(value); }

/// Reads plain digits, of which it keeps six. Zero for what is no number; a sign or a leading zero throws
/// `std::invalid_argument`.
ScientificFloat ParseScientificFloat(std::string_view digits);
/// Reads "1.5e10". Throws `std::invalid_argument` for any other form.
ScientificFloat ParseScientificFloatString(std::string_view text);

/// The value times a factor from `1 - min` to `1 + max`, drawn from `engine::Random()`, which code that sees this
/// must name in full.
ScientificFloat Random(const ScientificFloat& value, float min, float max);

/// Rounds the prefix in place, halves to even, to `digits` decimals or as many as the power has if that is fewer.
ScientificFloat& Round(ScientificFloat& value, int digits = 3);
/// As `Round`, but downwards.
ScientificFloat& FloorToInt(ScientificFloat& value, int digits = 3);

/// For the screen: "999", "1.5k", "12.35m", "1aa".
std::string Beautify(const ScientificFloat& value, int decimalPlaces = 2);
/// For each three powers: "", "k", "m", "b", "t", then "aa", "ab" and so on.
std::string PresentationPostFix(int power);

}  // namespace foundation
