/*
 * Reads scientific numbers from text, varies and rounds them, and writes them in short form for
 * the screen. Both parsers end in the `ScientificFloat` constructor, which normalises or throws.
 * Both rounding functions share `RoundPrefix` and differ in the rounding they pass in. `Beautify`
 * scales the prefix to its group of three powers and takes the letters from `PresentationPostFix`.
 */
#include "foundation/numbers/scientific_float_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/core/random.h"

namespace foundation {
namespace {

constexpr int kPowersPerPostFix = 3;

template <class Rounding>
ScientificFloat& RoundPrefix(ScientificFloat& value, int digits, Rounding round) {
  // More decimals than a float has would change nothing, or overflow.
  constexpr int64_t kMostDecimals = 9;
  // The power limits the decimals so that small numbers come out whole: 1.2345E+2 keeps two, and
  // so becomes 1.23E+2, or 123. The power is widened first, because the lowest int has no positive
  // counterpart.
  const int64_t decimals = std::min({int64_t{digits}, std::abs(int64_t{value.Power()}), kMostDecimals});
  const auto scale = static_cast<float>(std::pow(10.0, static_cast<double>(decimals)));
  // Goes through the setter, so observers hear of the rounding if it changes the prefix.
  value.SetPrefix(round(value.Prefix() * scale) / scale);
  return value;
}

}  // namespace

ScientificFloat ParseScientificFloat(std::string_view digits) {
  constexpr size_t kKeptDigits = 6;
  const std::string_view kept = digits.substr(0, kKeptDigits);
  const std::optional<float> number = ParseNumber<float>(kept);
  if (!number) return {};
  const auto scale = static_cast<float>(std::pow(10.0, static_cast<double>(kept.size() - 1)));
  // The power counts the dropped digits too: "1234567" is read as 123456, scaled to 1.23456 and
  // given power 6.
  return {*number / scale, static_cast<int>(digits.size() - 1)};
}

ScientificFloat ParseScientificFloatString(std::string_view text) {
  const size_t split = text.find_first_of("eE");
  const std::optional<float> prefix = ParseNumber<float>(text.substr(0, split));
  const std::optional<int> power =
      split != std::string_view::npos ? ParseNumber<int>(text.substr(split + 1)) : std::nullopt;
  // Text without an "e" ends here as well, since its power stays empty.
  if (!prefix || !power) throw std::invalid_argument(fmt::format("\"{}\" is not in scientific notation.", text));
  return {*prefix, *power};
}

ScientificFloat Random(const ScientificFloat& value, float min, float max) {
  return value * engine::Random().Range(1 - min, 1 + max);
}

ScientificFloat& Round(ScientificFloat& value, int digits) {
  return RoundPrefix(value, digits, [](float scaled) { return std::nearbyint(scaled); });
}

ScientificFloat& FloorToInt(ScientificFloat& value, int digits) {
  return RoundPrefix(value, digits, [](float scaled) { return std::floor(scaled); });
}

std::string Beautify(const ScientificFloat& value, int decimalPlaces) {
  if (value.Power() < kPowersPerPostFix) return GroupedText(ToDouble(value));
  // For 1.5E+4 the remainder is 1, so 15 is shown, and the whole part of 4 / 3 picks "k".
  const double shown = std::pow(10.0, value.Power() % kPowersPerPostFix) * value.Prefix();
  return TrimmedText(std::nearbyint(shown * 1000) / 1000, decimalPlaces) + PresentationPostFix(value.Power());
}

std::string PresentationPostFix(int power) {
  constexpr std::array<const char*, 5> kNamed = {"", "k", "m", "b", "t"};
  constexpr int kLetters = 26;
  const int group = std::max(power / kPowersPerPostFix, 0);
  if (group < std::ssize(kNamed)) return kNamed[group];
  std::string letters;
  // Counts in base 26 from the last letter, padded to two. Power 15 is group 5, which leaves 0 and
  // gives "aa"; power 93 is group 31, which leaves 26 and gives "ba".
  for (int rest = group - static_cast<int>(kNamed.size()); rest > 0 || letters.size() < 2; rest /= kLetters) {
    letters.insert(letters.begin(), static_cast<char>('a' + rest % kLetters));
  }
  return letters;
}

}  // namespace foundation
