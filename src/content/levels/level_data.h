#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/ai_temperament.h"
#include "battle/territory/environment_controller.h"
#include "content/layer.h"
#include "engine/core/math.h"
#include "engine/storage/asset_field.h"
#include "game_data/models/identity_data.h"
#include "game_data/value_sets.h"

namespace content {

/// The half extent that a ring starts with after every "CastleExpand" on sale. Levels leave room for it.
inline constexpr float kLargestRingHalfExtent = 14;

struct SideData {
  int id = 0;
  game_data::EnemyData king;
  game_data::ColorData color;
  /// Of the castle, on the ground.
  Vec3 position;
  /// Of an opponent. The player's side has no such fields in the file.
  battle::AiTemperament temperament;
};

struct AreaData {
  game_data::AreaType type = game_data::AreaType::Gold;
  Vec3 position;
  float radius = 2.5f;
  /// How finely its rim is sampled: 0.5 gives 48 points.
  float resolution = 0.5f;
};

/// What a file of assets/levels/ says.
struct LevelData {
  battle::EnvironmentTypes environment = battle::EnvironmentTypes::Grass;
  /// The height only caps the camera.
  Vec3 mapSize;
  /// The player first, then the opponents by id.
  std::vector<SideData> sides;
  std::vector<AreaData> areas;
};

/// From [x, z].
Vec3 ReadGroundPoint(const AssetField& field);

/// Refuses a level that could not be played. The data assets must have been registered.
LevelData ReadLevel(const AssetField& root);

/// "assets/levels/<name>.json".
std::string LevelFile(std::string_view name);
/// Reads that file. Throws `AssetError`.
LevelData LoadLevel(std::string_view name);

}  // namespace content
