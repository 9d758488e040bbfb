#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"
#include "game_data/rewards/reward.h"

namespace app_shell {

/// Drops a crate, which stays until the player has opened it.
class LootBoxTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> camPosition;
    game_data::RewardData reward;
  };

  explicit LootBoxTutorial(Fields fields) : BaseTutorial(fields.step), _fields(std::move(fields)) {}

 private:
  Routine Execute() override;
  Routine PointAtCrate();

  Fields _fields;
  bool _isOpened = false;
};

}  // namespace app_shell
