#pragma once

#include <cstdint>
#include <vector>

#include "battle/units/pusher_behaviour.h"
#include "engine/render/display.h"
#include "playtest/playtest.h"

namespace bench {

/// The whole game at 540x960, in a battle that was started from the menu, with the player's units as the settled
/// crowd of crowd.h and an opponent who plays as usual.
class CrowdedBattle {
 public:
  explicit CrowdedBattle(int64_t units);

  /// Every frame from now on is drawn there. It must outlive the battle.
  void ShowOn(engine::Display& display) { _game.Host().display.Attach(&display); }
  void RunFrames(int count);

  /// Throws unless the battle still runs, nothing has failed, and every unit has pushed all the time.
  void Verify();

 private:
  void SpawnCrowd(int64_t units);

  playtest::Playtest _game;
  std::vector<engine::Ref<battle::PusherBehaviour>> _units;
  engine::Vec3 _castlePosition;
  int _framesPushed = 0;
};

}  // namespace bench
