#pragma once

#include <optional>
#include <string_view>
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

  /// Only what the game writes: both fields, a level of at least 1, and no diamonds owed back.
  static std::optional<OwedWin> Read(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject() || !json->Has("Level") || !json->Has("Diamonds")) return std::nullopt;
    std::optional<OwedWin> win = FromJson<OwedWin>(*json, OnMismatch::Refuse);
    return win && win->level >= 1 && win->diamonds >= 0 ? win : std::nullopt;
  }
};

}  // namespace game_data
