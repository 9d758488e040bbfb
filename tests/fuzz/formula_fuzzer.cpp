/*
 * Applies the input three times as a formula to each of four amounts, from zero to the largest
 * float, and aborts unless the result is finite and not negative.
 */
#include <cmath>
#include <limits>

#include "fuzz/headless_client.h"
#include "game_data/upgrades/formula.h"

/// The input is a formula for rewards or costs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
  using Limits = std::numeric_limits<float>;
  for (const float base : {0.0f, Limits::denorm_min(), 10.0f, Limits::max()}) {
    const float result = game_data::ApplyFormula(base, fuzz::TextOf(bytes, count), 3);
    fuzz::Require(std::isfinite(result) && result >= 0, "a formula gives an amount");
  }
  return 0;
}
