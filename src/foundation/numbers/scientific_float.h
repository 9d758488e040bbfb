#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/core/observable_model.h"

namespace foundation {

/// A number far beyond the range of a float: prefix × 10^power, with a prefix from 1 up to 10 in magnitude, or 0.
/// Powers saturate.
class ScientificFloat : public IObservableModel {
 public:
  ScientificFloat() = default;
  /// Normalises. Throws `std::invalid_argument` for a prefix below 1 in magnitude that is no power of ten.
  ScientificFloat(float prefix, int power);

  /// Keeps seven significant digits. Throws `std::invalid_argument` for what is not finite.
  template <std::floating_point Real>
  ScientificFloat(Real value)
      : ScientificFloat(std::abs(value) <= std::numeric_limits<Real>::denorm_min() ? Zero() : FromReal(value)) {}
  template <std::integral Int>
  ScientificFloat(Int value) : ScientificFloat(static_cast<long double>(value)) {}

  static ScientificFloat Zero() { return {}; }
  static ScientificFloat MaxValue() { return {kLargestPrefix, std::numeric_limits<int>::max()}; }
  /// The smallest positive number, not a negative one.
  static ScientificFloat MinValue() { return {kLargestPrefix, std::numeric_limits<int>::min()}; }

  float Prefix() const { return _prefix; }
  int Power() const { return _power; }
  /// These two raise `PropertyChanged` if they change the number. Neither normalises.
  void SetPrefix(float prefix);
  void SetPower(int power);

  /// "1.5E+3", "2E-5".
  std::string ToString() const;

  explicit operator double() const;
  /// Drops the fraction and saturates. A negative number wraps as a signed one would.
  explicit operator uint64_t() const;

  ScientificFloat operator-() const;
  friend ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b);
  friend ScientificFloat operator-(const ScientificFloat& a, const ScientificFloat& b) { return a + -b; }
  friend ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b);
  /// Throws `std::domain_error` when anything but zero is divided by zero.
  friend ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b);
  friend ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b);

  friend std::partial_ordering operator<=>(const ScientificFloat& a, const ScientificFloat& b);
  friend bool operator==(const ScientificFloat& a, const ScientificFloat& b) { return std::is_eq(a <=> b); }

  static ScientificFloat Max(const ScientificFloat& a, const ScientificFloat& b) { return a > b ? a : b; }
  static ScientificFloat Min(const ScientificFloat& a, const ScientificFloat& b) { return a < b ? a : b; }

 private:
  static constexpr float kLargestPrefix = 9.99999f;

  static ScientificFloat FromReal(long double value);
  /// Takes a prefix of any size.
  static ScientificFloat Normalize(float prefix, int64_t power);

  float _prefix = 0;
  int _power = 0;
};

}  // namespace foundation
