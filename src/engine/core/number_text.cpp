/*
 * Turns numbers into text and text into numbers, independent of the locale. Fixed decimals are
 * made by printing the value to 7 or 15 significant digits and then rounding that decimal text, so
 * that binary error beyond those digits has no say. `TrimmedText` and `GroupedText` edit the
 * result of `FixedText`. The parser also serves the formatter, which reads exponents and kept
 * digits through it.
 */
#include "engine/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/ascii.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string General(double value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
}

/// The digits of the magnitude times ten to the power of `decimals`, as a whole number; none for zero.
std::string ScaledDigits(double magnitude, int precision, int decimals) {
  // For 2.675f with 2 decimals this is "2.675000e+00": the digits become "2675000", 3 of them are
  // kept, and the 5 after "267" rounds it up to 268.
  std::string digits = fmt::format("{:.{}e}", magnitude, precision - 1);
  const int exponent = ParseNumber<int>(std::string_view(digits).substr(digits.find('e') + 1)).value();
  digits.resize(digits.find('e'));
  std::erase(digits, '.');

  const int kept = exponent + 1 + decimals;
  if (kept < 0 || magnitude == 0) return "";
  // Places beyond the precision are filled with zeros, so 1234567890 as a float reads
  // "1234568000".
  if (kept >= precision) return digits.append(kept - precision, '0');
  // `kept` may be 0, as for 0.5 without decimals: the empty text then counts as 0, and the first
  // digit alone decides, giving 1.
  const int64_t rounded = ParseNumber<int64_t>(digits.substr(0, kept)).value_or(0) + (digits[kept] >= '5' ? 1 : 0);
  return rounded == 0 ? "" : fmt::to_string(rounded);
}

std::string Fixed(double value, int precision, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  decimals = std::max(decimals, 0);
  const std::string digits = ScaledDigits(std::abs(value), precision, decimals);
  // Padding to `decimals + 1` leaves a digit before the point: 0.05 with 2 decimals goes from "5"
  // to "005" to "0.05". No digits means that the value rounded to zero, so -0.001 loses its sign.
  std::string text = fmt::format("{}{:0>{}}", value < 0 && !digits.empty() ? "-" : "", digits, decimals + 1);
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  return text;
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros at the end belong to the whole number, as in "100".
  if (text.find('.') == std::string::npos) return text;
  text.resize(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::string GeneralText(float value) { return General(value, kFloatDigits); }

std::string GeneralText(double value) { return General(value, kDoubleDigits); }

std::string FixedText(float value, int decimals) { return Fixed(value, kFloatDigits, decimals); }

std::string FixedText(double value, int decimals) { return Fixed(value, kDoubleDigits, decimals); }

std::string TrimmedText(float value, int maxDecimals) { return WithoutTrailingZeros(FixedText(value, maxDecimals)); }

std::string TrimmedText(double value, int maxDecimals) { return WithoutTrailingZeros(FixedText(value, maxDecimals)); }

std::string GroupedText(double value) {
  std::string text = FixedText(value);
  if (!std::isfinite(value)) return text;
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  // Stopping at `firstDigit` keeps a comma from following the sign: "-123" stays as it is.
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
  return text;
}

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // `std::from_chars` takes a minus but no plus. The plus of "+-5" is left in place, so that the
  // text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // `std::from_chars` also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
  for (const bool value : {false, true}) {
    if (EqualsIgnoringCase(TrimBlanks(text), BoolText(value))) return value;
  }
  return std::nullopt;
}

}  // namespace engine
