#pragma once

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/core/json_record.h"
#include "game_data/value_sets.h"

namespace game_data {

/// One step by which a number grows.
struct ValueModifier {
  /// Far beyond any stat that can be played with, and so far below the largest float that no battle overflows.
  static constexpr float kLimit = 1e9f;

  bool operator==(const ValueModifier&) const = default;

  /// A kind that is neither `Sum` nor `Multiply` changes nothing. The result stays within `kLimit`.
  void ApplyModifier(float& target) const {
    if (modifier == ValueModifierType::Sum) target += value;
    if (modifier == ValueModifierType::Multiply) target *= value;
    target = std::clamp(target, -kLimit, kLimit);
  }

  float value = 0;
  ValueModifierType modifier = ValueModifierType::Sum;

  static constexpr std::tuple kJsonFields{JsonField{"Value", &ValueModifier::value},
                                          JsonField{"Modifier", &ValueModifier::modifier}};
};

/// The value one level on: every modifier applied once, in order.
inline float Modified(float value, std::span<const ValueModifier> modifiers) {
  for (const ValueModifier& modifier : modifiers) modifier.ApplyModifier(value);
  return value;
}

}  // namespace game_data
