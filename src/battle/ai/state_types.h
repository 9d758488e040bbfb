#pragma once

#include <algorithm>
#include <string_view>

#include "battle/layer.h"
#include "game_data/value_sets.h"

namespace battle {

/// An opponent's policies. Each but the last also names one of its strategy states.
enum class StateTypes { Attack = 1, Expand = 2, Farm = 4, Flee = 8, Upgrade = 16, SuperAttack = 32 };

inline constexpr game_data::EnumNames<StateTypes, 6> kStateTypeNames{{
    {"Attack", StateTypes::Attack},
    {"Expand", StateTypes::Expand},
    {"Farm", StateTypes::Farm},
    {"Flee", StateTypes::Flee},
    {"Upgrade", StateTypes::Upgrade},
    {"SuperAttack", StateTypes::SuperAttack},
}};

constexpr std::string_view NameOf(StateTypes type) {
  return std::ranges::find(kStateTypeNames, type, [](const auto& named) { return named.second; })->first;
}

}  // namespace battle
