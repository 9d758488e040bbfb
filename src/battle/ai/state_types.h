#pragma once

#include <string_view>

#include "battle/layer.h"
#include "game_data/value_sets.h"

namespace battle {

/// An opponent's policies. Each but the last also names one of its strategy states.
enum class StateTypes { Attack = 1, Expand = 2, Farm = 4, Flee = 8, Upgrade = 16, SuperAttack = 32 };

constexpr std::string_view NameOf(StateTypes type) {
  switch (type) {
    case StateTypes::Attack:
      return "Attack";
    case StateTypes::Expand:
      return "Expand";
    case StateTypes::Farm:
      return "Farm";
    case StateTypes::Flee:
      return "Flee";
    case StateTypes::Upgrade:
      return "Upgrade";
    case StateTypes::SuperAttack:
      return "SuperAttack";
  }
  return {};
}

inline constexpr auto kStateTypeNames = game_data::NamedMembers<StateTypes>();

}  // namespace battle
