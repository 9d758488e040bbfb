/*
 * Does arithmetic on numbers held as a float prefix and an int power of ten. The prefixes that
 * sums, products and quotients yield go through `Normalize`, which brings them back to 1 up to 10
 * and moves the rest into the power; negation and the setters skip it. Subtraction and remainder
 * are built from the other operators, and equality from `<=>`. Real numbers come in by way of
 * text, through `ParseScientificFloatString`.
 */
#include "foundation/numbers/scientific_float.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "foundation/numbers/scientific_float_extensions.h"

namespace foundation {
namespace {

/// Beyond this gap between two powers, the smaller number no longer shows in a sum.
constexpr int64_t kWidestGap = 30;
/// The digits after the point that a prefix can be trusted with.
constexpr int kExactDecimals = 6;

double PowerOfTen(int64_t power) { return std::pow(10.0, static_cast<double>(power)); }

// Taken in 64 bits, because the difference of two int powers may not fit an int.
int64_t Gap(const ScientificFloat& a, const ScientificFloat& b) { return int64_t{a.Power()} - b.Power(); }

float ClampPrefix(float prefix) {
  constexpr float kOverflowed = 9.99f;
  return std::abs(prefix) >= std::numeric_limits<float>::max() ? std::copysign(kOverflowed, prefix) : prefix;
}

ScientificFloat Abs(const ScientificFloat& value) { return value.Prefix() < 0 ? -value : value; }

ScientificFloat Truncate(const ScientificFloat& value) {
  if (value.Power() >= kExactDecimals) return value;
  // Through the digits, or a prefix of 1.3, which is stored a shade lower, would make 12 of 13.
  const double digits = std::round(value.Prefix() * PowerOfTen(kExactDecimals));
  // For 1.3E+1 the digits are 1,300,000, and dividing by 10^5 gives exactly 13. A negative power
  // divides by more than 10^6, so 2E-1 gives 0.
  return std::trunc(digits / PowerOfTen(int64_t{kExactDecimals} - value.Power()));
}

}  // namespace

ScientificFloat::ScientificFloat(float prefix, int power) {
  const float magnitude = std::abs(prefix);
  if (!std::isfinite(magnitude)) throw std::invalid_argument("Prefix of a scientific expression should be finite!");
  if (magnitude == 0 || magnitude >= 1) {
    *this = Normalize(prefix, power);
    return;
  }
  // A prefix below 1 passes if its logarithm is whole: 0.01 with power 5 becomes 1 with power 3.
  const float exponent = std::log10(magnitude);
  if (exponent != std::trunc(exponent)) {
    throw std::invalid_argument("Prefix of a scientific expression should be higher than 1!");
  }
  *this = Normalize(std::copysign(1.0f, prefix), power + static_cast<int64_t>(exponent));
}

// The text form has one digit before the point and is already rounded, so 9.99999999 arrives as
// 1.000000e+01 and not as a prefix of 10.
ScientificFloat ScientificFloat::FromReal(long double value) {
  return ParseScientificFloatString(fmt::format("{:.{}e}", value, kExactDecimals));
}

ScientificFloat ScientificFloat::Normalize(float prefix, int64_t power) {
  if (prefix == 0) return {};
  prefix = ClampPrefix(prefix);
  // A prefix of 250 with power 3 has a shift of 2 and becomes 2.5 with power 5.
  auto shift = SaturatingCast<int64_t>(std::floor(std::log10(std::abs(double{prefix}))));
  ScientificFloat result;
  result._prefix = static_cast<float>(prefix / PowerOfTen(shift));
  if (std::abs(result._prefix) >= 10) {  // Rounded up to it.
    result._prefix /= 10;
    ++shift;
  }
  result._power = SaturatingCast(static_cast<double>(power + shift));
  return result;
}

void ScientificFloat::SetPrefix(float prefix) {
  if (std::exchange(_prefix, prefix) != prefix) RaisePropertyChanged();
}

void ScientificFloat::SetPower(int power) {
  if (std::exchange(_power, power) != power) RaisePropertyChanged();
}

std::string ScientificFloat::ToString() const { return fmt::format("{}E{:+}", GeneralText(_prefix), _power); }

// Without the test, zero with a huge power would be 0 times infinity, which is not a number.
ScientificFloat::operator double() const { return _prefix == 0 ? 0 : PowerOfTen(_power) * _prefix; }

ScientificFloat::operator uint64_t() const {
  const auto value = static_cast<double>(*this);
  // A negative double has no defined conversion to an unsigned type, so it goes through the signed
  // one.
  return value < 0 ? static_cast<uint64_t>(SaturatingCast<int64_t>(value)) : SaturatingCast<uint64_t>(value);
}

ScientificFloat ScientificFloat::operator-() const {
  ScientificFloat negated = *this;
  // Subtracted from 0 so that zero does not turn into negative zero.
  negated._prefix = 0 - _prefix;
  return negated;
}

ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b) {
  // Compares the values, not the powers: zero has power 0 and would otherwise win over 1E-40.
  if (std::abs(Gap(a, b)) > kWidestGap) return Abs(a) > Abs(b) ? a : b;
  const int lower = std::min(a._power, b._power);
  const auto aligned = [lower](const ScientificFloat& term) {
    return ClampPrefix(static_cast<float>(PowerOfTen(term._power - lower)) * term._prefix);
  };
  // 2E+3 plus 5E+1 is 200 plus 5 at power 1, and 205 normalises to 2.05E+3.
  return ScientificFloat::Normalize(aligned(a) + aligned(b), lower);
}

ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b) {
  return ScientificFloat::Normalize(a._prefix * b._prefix, int64_t{a._power} + b._power);
}

ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b) {
  if (a._prefix == 0) return {};
  if (b._prefix == 0) throw std::domain_error("Attempted to divide by zero.");
  // The tenfold prefix is paid back by the power: 6E+5 / 3E+2 gives about 20 at power 2, which is
  // 2E+3. Zero divided by zero has already returned zero.
  return ScientificFloat::Normalize(a._prefix * (10 / b._prefix), Gap(a, b) - 1);
}

ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b) { return a - b * Truncate(a / b); }

std::partial_ordering operator<=>(const ScientificFloat& a, const ScientificFloat& b) {
  // Wider than any two floats are apart, and narrow enough for a double.
  constexpr int64_t kDecisiveGap = 100;
  // Brings `a` to the power of `b`: 2E+5 against 9E+4 compares 20 with 9. The clamp also keeps a
  // tiny number from shrinking to 0 and so equalling zero.
  return a._prefix * PowerOfTen(std::clamp(Gap(a, b), -kDecisiveGap, kDecisiveGap)) <=> double{b._prefix};
}

}  // namespace foundation
