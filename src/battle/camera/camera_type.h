#pragma once

#include "battle/layer.h"

namespace battle {

/// The named views of a battle.
enum class CameraType {
  /// The whole map.
  TopDownCamera = 0,
  /// The player's castle and its ring.
  CastleCamera = 1,
  /// The view that the player moves.
  InGameCamera = 2,
  /// A fight of the player's.
  CombatCamera = 3,
  /// The castle whose fall ended the battle.
  DestroyCamera = 4,
};

}  // namespace battle
