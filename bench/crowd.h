#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "game_data/game_config.h"

/// The scene that the game, the engine's physics alone and bare Bullet all play: the largest ring that a side can start
/// with, whose north and south walls are each pushed by half of the units. Positions are relative to the castle.
namespace bench::crowd {

using engine::Vec3;

inline constexpr float kHalfExtent = game_data::GameConfig::kMaxCastleSize.x;
/// The most that a wall does.
inline constexpr float kWallSpeed = game_data::GameConfig::kDefaultMaxWallSpeed / 10;
/// Until the crowd has closed up behind the walls.
inline constexpr int kSettlingSeconds = 4;
/// The walls never stop, so a measurement cannot go on for as long as the library likes.
inline constexpr int kMeasuredSeconds = 20;

/// The way that a unit pushes.
inline Vec3 Heading(int64_t unit) { return unit % 2 == 0 ? engine::kForward : -engine::kForward; }

/// Where it starts: in staggered rows, from its wall inward.
inline Vec3 StartOf(int64_t unit) {
  constexpr int kAbreast = 34;
  constexpr float kSpacing = 1.1f;
  const int64_t row = unit / 2 / kAbreast;
  const float across = static_cast<float>(unit / 2 % kAbreast) - kAbreast / 2.0f + (row % 2 == 0 ? 0.25f : 0.75f);
  return engine::kRight * (across * kSpacing) + Heading(unit) * (kHalfExtent - 2 - static_cast<float>(row) * kSpacing);
}

/// Whether it is inside the ring and has kept up with its wall, after that many seconds of pushing.
inline bool HasKeptUp(int64_t unit, Vec3 position, float seconds) {
  constexpr float kDeepestCrowd = 10;
  const float behindWall = kHalfExtent + kWallSpeed * seconds - glm::dot(position, Heading(unit));
  return behindWall > 0 && behindWall < kDeepestCrowd && std::abs(position.x) < kHalfExtent;
}

}  // namespace bench::crowd
