#pragma once

#include <vector>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

class WallDangerMark;

/// Warns of the player's walls that an enemy is about to push onto the castle: each is marked while the danger lasts,
/// and the alarm sounds as it begins.
class WallDangerController final : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    /// One for each wall of a ring.
    std::vector<Ref<WallDangerMark>> marks;
    Sound alarm;
  };

  explicit WallDangerController(Fields fields);

  /// Whether that wall is marked now.
  bool IsMarked(const battle::CityWall& wall) const;

 private:
  /// A wall of the player's ring, and whether it was in danger at the last frame.
  struct Watch {
    Ref<battle::CityWall> wall;
    bool inDanger = false;
  };

  void OnDisable() override;
  void OnUpdate() override;

  Fields _fields;
  /// For each mark.
  std::vector<Watch> _watches;
};

}  // namespace app_shell
