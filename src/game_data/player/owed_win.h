#pragma once

#include <tuple>

#include "engine/core/json_record.h"
#include "game_data/layer.h"

namespace game_data {

/// A won battle whose diamonds the game-over panel has not paid yet, kept from the moment of victory until the level
/// after it is saved.
struct OwedWin {
  /// `PlayerData::PlayerLevel` at the victory. It is owed only while the player is still at that level.
  int level = 0;
  int diamonds = 0;

  static constexpr std::tuple kJsonFields{JsonField{"Level", &OwedWin::level},
                                          JsonField{"Diamonds", &OwedWin::diamonds}};
};

}  // namespace game_data
