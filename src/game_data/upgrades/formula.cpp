#include "game_data/upgrades/formula.h"

#include <algorithm>
#include <optional>

#include "engine/core/arithmetic.h"
#include "engine/core/number_text.h"

namespace game_data {

float ApplyFormula(float value, std::string_view formula, int times) {
  for (int step = 0; step < std::min(times, kMostCountedPurchases); ++step) {
    const std::optional<float> next = EvaluateArithmetic(GeneralText(value).append(formula));
    // Every later step would work out the same text.
    if (!next || *next < 0 || *next == value) break;
    value = *next;
  }
  return value;
}

}  // namespace game_data
